/*
 * Writes one experience track into its widgets. The values come from exp_manager's shown, not from
 * the save, so a refresh in the middle of a fill agrees with the animation. During a fill
 * exp_manager calls the single update methods; flush redraws the level, bar and ratio and hides
 * the level-up effects.
 */
#include "game/career/exp_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/career/exp_manager.h"

namespace brinehold {
namespace {

constexpr int levels_per_star = 100;

void write(Ref<Text> label, std::string text) {
    if (label) label->text = std::move(text);
}

void set_shown_if_present(Ref<Object> object, bool shown) {
    if (object) object->set_shown(shown);
}

}  // namespace

void exp_bar::flush() {
    const exp_manager::Shown shown = exp_manager::instance->shown(sport_fishing);
    update_labels();
    update_bar(shown.exp / float(shown.cap));
    update_exp_ratio(int(shown.exp));
    set_shown_if_present(bar_explode, false);
    set_shown_if_present(level_up, false);
}

void exp_bar::update_labels() {
    const int level = exp_manager::instance->shown(sport_fishing).level;
    write(level_current, format_padded(level));
    write(title, exp_manager::instance->tier_at(sport_fishing, level).title);
    write(level_lower, std::to_string(level));
    write(level_upper, std::to_string(level + 1));
    if (stars_1) update_stars(level);
}

// Shows just the star object of the highest hundred completed, and the level within that hundred.
// Level 100 has no star and reads 100, level 101 has the first star and reads 1, and level 250 has
// the second and reads 50. With the fifth star, level 599 reads 99 and 600 reads MAX.
void exp_bar::update_stars(int level) {
    const std::array stars{stars_1, stars_2, stars_3, stars_4, stars_5};
    const int most = int(stars.size());
    const int earned = std::clamp((level - 1) / levels_per_star, 0, most);
    for (int i = 0; i < most; ++i) stars[i]->set_shown(i + 1 == earned);

    const int beyond = level - earned * levels_per_star;
    write(level_current, earned == most && beyond >= levels_per_star ? "MAX" : std::to_string(beyond));
}

void exp_bar::explode() {
    set_shown_if_present(bar_explode, true);
    set_shown_if_present(level_up, true);
}

void exp_bar::update_bar(float fill) { bar->set_fill(fill); }

void exp_bar::update_exp_total(int exp) { write(exp_total, fmt::format("+{} xp", exp)); }

void exp_bar::update_exp_ratio(int exp) {
    write(ratio, fmt::format("{}/{}", exp, exp_manager::instance->shown(sport_fishing).cap));
}

}  // namespace brinehold
