/*
 * Lights a row of five bars for a range of size classes and writes the range out beside it. A lure
 * brings its own overflow, while a species lights a single bar. Both go through show_range, which
 * dims the whole row before lighting the bars that apply.
 */
#include "game/ui/guage_fish_size.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/widgets/widgets.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/fishing_manager.h"

namespace brinehold {

namespace {

constexpr Color dimmed{0.25f, 0.25f, 0.25f, 0.5f};
// Indexed by the number of the size class, in the same order as bars().
constexpr std::array size_names{"very small", "small", "medium", "large", "very large"};

bool is_size_class(int size) { return size >= 0 && size < std::ssize(size_names); }

}  // namespace

float legendary_weight(fish_size size) {
    return is_size_class(int(size)) ? FishingManager::instance->size_table(size).weight_legendary : 0;
}

void guage_fish_size::load(const fishing_gear_data& lure) {
    title->text = "FISH SIZE RANGE";
    if (lure.profile) return show_range(lure.profile->fish_size, lure.profile->fish_size_overflow);
    for (Ref<Image>* bar : bars()) (*bar)->color = dimmed;
    value->text.clear();
}

void guage_fish_size::load(const metadata& species) { show_range(species.size, 0); }

void guage_fish_size::turn_on(int size) {
    // Sizes outside the row are ignored, so show_range may count down past the smallest.
    if (is_size_class(size)) (*bars()[std::size_t(size)])->color = Color::white;
}

void guage_fish_size::show_range(fish_size size, int overflow) {
    for (Ref<Image>* bar : bars()) (*bar)->color = dimmed;
    if (!is_size_class(int(size))) return;
    // Overflow reaches towards smaller fish: size 2 with an overflow of 1 lights bars 2 and 1, and
    // with 3 it stops having an effect after bar 0.
    for (int below = 0; below <= std::max(overflow, 0); ++below) turn_on(int(size) - below);

    value->text = size_names[std::size_t(size)];
    if (overflow != 0) value->text += "+" + std::to_string(overflow);
    value->text += ", <" + format_float(legendary_weight(size)) + " lbs";
}

}  // namespace brinehold
