/*
 * Builds the lookups for flags and paints, and turns names, ratings and gear into the shared art.
 * on_create has to run first: it sets the instance through which other screens reach this object
 * and fills the dictionary that get_flag searches. The getters change nothing, and a value without
 * a picture gives an empty sprite.
 */
#include "game/ui/ui_hud.h"

#include <array>

#include "engine/base/log.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_selection.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/metadata_gear.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

// Defined here because the header only declares material_flag and material_selection, and their
// vectors need the complete types to be built and destroyed.
ui_hud::ui_hud() = default;
ui_hud::~ui_hud() = default;

void ui_hud::on_create() {
    instance = this;

    for (int index = 0; material_flag & flag : flags) {
        flag.index = index++;
        // The dictionary and the three lists keep pointers into flags, so flags must not grow or
        // be reordered after this loop.
        flag_dictionary.add(flag.name, &flag);
        // The type's number picks the list: 0 country, 1 state, 2 novelty. Any other number makes
        // at() throw.
        std::array{&flags_country, &flags_state, &flags_novelty}.at(std::size_t(flag.type))->push_back(&flag);
    }
    // Numbering restarts at 0 for each material, so an index identifies a paint only together with
    // its list.
    for (auto* paints : {&woods, &metals, &plastics, &fabrics})
        for (int index = 0; material_selection & paint : *paints) paint.index = index++;
}

material_flag* ui_hud::get_flag(std::string_view name) const {
    material_flag* flag = flag_dictionary.get(name);
    if (!flag) log_info(std::string(name) + " flag DNE.");
    return flag;
}

void ui_hud::show_flag(Image& image, std::string_view name) const {
    // An empty name means no flag was chosen, so it skips the lookup and its log line.
    const material_flag* flag = name.empty() ? nullptr : get_flag(name);
    image.set_shown(flag != nullptr);
    if (flag) image.sprite = flag->texture;
}

Sprite ui_hud::get_star(int rating) const {
    if (rating < 1 || rating > 5) return {};
    // Ratings start at 1 and the array at 0: rating 3 reads element 2, icon_stars_3.
    return *std::array{&icon_stars_1, &icon_stars_2, &icon_stars_3, &icon_stars_4, &icon_stars_5}[rating - 1];
}

Sprite ui_hud::get_brand(fishing_gear_brand brand) const {
    switch (brand) {
        case fishing_gear_brand::baitmaster: return icon_baitmaster;
        case fishing_gear_brand::superjig: return icon_superjig;
        case fishing_gear_brand::seaking: return icon_seaking;
        case fishing_gear_brand::redline: return icon_redline;
        case fishing_gear_brand::excelsior: return icon_excelsior;
        default: return {};
    }
}

Sprite ui_hud::get_icon(const metadata_gear& gear) const {
    if (gear.type == gear_type::long_line) return icon_longline;
    return gear.type == gear_type::trap ? icon_trap : Sprite{};
}

Sprite ui_hud::get_icon(const fishing_gear_data& tackle) const {
    if (!tackle.metadata) return {};
    switch (tackle.metadata->type) {
        case fishing_gear_type::reel:
        case fishing_gear_type::rod: return icon_rod;
        case fishing_gear_type::line: return icon_line;
        case fishing_gear_type::bait: return icon_bait;
        // Every remaining type shares the lure picture.
        default: return icon_lure;
    }
}

void ui_hud::TOGGLE_CUSTOMIZE() { current_boat().save_visual_state(); }

void ui_hud::toggle_free_money() {
    constexpr int gift = 6000;
    // Paid before the flag is read, so a repeat call pays again; the flag decides the message.
    player().apply_gold_profit(gift, true);
    if (player().is_beta_player) return info_stripe->send_message("Ok, here's some more... don't be greedy :(");
    // Set before saving, so that the save includes it.
    player().is_beta_player = true;
    player().save_user_data();
    info_stripe->send_message("Welcome to beta testing! Here's 6000 gold!");
}

}  // namespace brinehold
