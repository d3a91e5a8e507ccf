/*
 * Eases a two-layer bar towards a target and chooses which stat of a part or a rig it displays.
 * The loaders turn a parameter name into a title, a fill and a text, and pass them through
 * show_stat to set_target. From there on_update moves current_ratio a little each frame until
 * snap_target ends the change. The text changes at once, while the bar catches up.
 */
#include "game/ui/guage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/core/game_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/fishing_profile.h"
#include "game/ui/guage_fish_size.h"

namespace brinehold {

namespace {

constexpr float easing_rate = 6.18f, near_enough = 0.01f;

// What fills a gauge.
constexpr float full_durability = 3, full_tension = 1000, full_action = 3, full_gear_ratio = 9.1f;
constexpr float full_line_length = 150, full_segments = 8;
constexpr float full_luck = 0.25f, full_trophy_chance = 0.1f, full_legendary_chance = 0.01f;

}  // namespace

// Rounds to a millionth, which is four decimals of a percent: 0.0125 becomes 12500 millionths and
// reads "1.25%".
std::string chance_text(float chance) { return format_trimmed(std::nearbyint(chance * 1e6f) / 1e6f * 100, 5) + "%"; }

// A finite value is stored as it is, even above 1.
void guage::set_target(float value) {
    // An empty hold of no size is 0 in 0.
    target_ratio = std::isfinite(value) ? value : clamp01(value);
    // If an earlier change is still running, guage_lerp stays set, and the next on_update finds a
    // gap of 0 and snaps.
    if (current_ratio == target_ratio) return;
    bar_secondary->show();
    bar_secondary->color = target_ratio < current_ratio ? Color::red : Color::green;
    // The back bar reaches to the larger ratio and the front bar to the smaller, so the difference
    // stays visible. Going from 0.8 to 0.5 puts the front bar at 0.5 with red up to 0.8.
    bar_secondary->set_fill(std::max(current_ratio, target_ratio));
    bar->set_fill(std::min(current_ratio, target_ratio));
    guage_lerp = true;
}

void guage::snap_target(float value) {
    current_ratio = std::isfinite(value) ? value : clamp01(value);
    bar->set_fill(current_ratio);
    bar_secondary->hide();
    guage_lerp = false;
}

void guage::flash() { flash_red->show(); }

void guage::on_update() {
    if (!guage_lerp) return;
    // Covers a share of the remaining gap: with a deltaTime of 0.02 the step is 0.1236 of it, so
    // the bar slows as it nears the target.
    current_ratio = lerp(current_ratio, target_ratio, GameManager::deltaTime * easing_rate);
    delta = std::abs(target_ratio - current_ratio);
    // Steps that are shares of the gap would not land on the target, so the last hundredth is
    // jumped. Until then a fall shrinks the back bar and a rise grows the front one.
    if (delta <= near_enough)
        snap_target(target_ratio);
    else
        (target_ratio < current_ratio ? bar_secondary : bar)->set_fill(current_ratio);
}

void guage::show_stat(const char* name, float fill, const std::string& value) {
    title->text = name;
    set_target(fill);
    guage_ratio->text = value;
}

void guage::load_fishing_gear_data(const fishing_gear_data& data, std::string_view parameter) {
    static const fishing_gear_profile empty_slot;
    // A part without a profile is read as a default one, which spares the branches below a null
    // check.
    const fishing_gear_profile& tier = data.profile ? *data.profile : empty_slot;
    const auto show_tension = [this](float pounds) {
        // The fill stops at 1 but the text does not: 1500 pounds fills the bar and still prints
        // 1500.
        show_stat("MAX TENSION", std::min(pounds / full_tension, 1.0f), format_float(pounds) + " lbs");
    };
    const auto value = float(tier.value);

    if (parameter == "max_health") {
        show_stat("DURABILITY", tier.max_health / full_durability);
    } else if (parameter == "health") {
        // The check avoids dividing by zero. A health of 1.5 out of 2 gives 0.75, shown as 75%.
        const float share = tier.max_health > 0 ? data.health / tier.max_health : 0;
        show_stat("HEALTH", share, std::to_string(floor_whole(share * 100)) + "%");
    } else if (parameter == "max_tension") {
        show_tension(tier.max_tension);
    } else if (parameter == "max_tension_lure") {
        show_tension(data.profile ? legendary_weight(tier.fish_size) : 0);
    } else if (parameter == "action") {
        show_stat("ACTION", tier.action / full_action);
    } else if (parameter == "cast_power") {
        show_stat("CAST POWER", tier.cast_power);
    } else if (parameter == "gear_ratio") {
        show_stat("GEAR RATIO", tier.gear_ratio / full_gear_ratio, format_fixed(tier.gear_ratio, 1) + ":1");
    } else if (parameter == "line_length") {
        show_stat("LINE LENGTH", std::min(value / full_line_length, 1.0f), format_float(value) + "m");
    } else if (parameter == "gear_segments") {
        // A value of 1 stands for a custom part and fills the bar; 4 segments fill half of it.
        const bool custom = tier.value == 1;
        show_stat("GEAR SEGMENTS", custom ? 1 : value / full_segments, custom ? "CUSTOM" : format_float(value));
    } else {
        show_chance(parameter, tier.luck, tier.trophy_chance, tier.legendary_chance);
    }
}

void guage::load_fishing_profile(const fishing_profile& profile, std::string_view parameter) {
    show_chance(parameter, profile.large_chance, profile.trophy_chance, profile.legendary_chance);
}

// A name that matches none of the three leaves the gauge as it was. A luck of 0.0125 fills 0.05 of
// the bar.
void guage::show_chance(std::string_view parameter, float luck, float trophy, float legendary) {
    if (parameter == "luck") show_stat("BIG BOY CHANCE", luck / full_luck, chance_text(luck));
    if (parameter == "trophy_chance") show_stat("TROPHY CHANCE", trophy / full_trophy_chance, chance_text(trophy));
    if (parameter == "legendary_chance")
        show_stat("LEGENDARY CHANCE", legendary / full_legendary_chance, chance_text(legendary));
}

}  // namespace brinehold
