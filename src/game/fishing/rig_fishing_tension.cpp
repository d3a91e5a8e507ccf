/*
 * Turns the state of the fight into tensions, wears the reel, rod and line with them, and ends the
 * cast. While the lure is worked, measure_tensions runs first and wear_tackle then uses its ratios
 * and distance. A part that gives way goes through check_gear_health, which removes it with what
 * hangs on it, and capture_lure(true) then closes the cast. cut_line forces the same path, whereas
 * capture_lure(false) lands the fish or brings back an empty lure.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/graphics/line_renderer.h"
#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"
#include "game/fishing/lure_trolling.h"
#include "game/online/ads_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"

namespace brinehold {

using namespace angling;

namespace {

/// The chance that a hook which comes back without a fish has lost its bait.
constexpr float bait_loss_chance = 0.1f;

/// If `part` has no health left, announces that and loses it with the parts that hang on it.
void break_if_worn_out(const TacklePtr& part, const std::string& notice, std::initializer_list<TacklePtr> hanging) {
    if (part->isEmpty || part->health > 0) return;
    part->health = 0;
    ui_hud::instance->overlay->fade(notice);
    if (manager().fish_on) AudioManager::instance->vo("break");
    // remove_bait asks the mounted lure whether it holds a hook, so it has to run before the lure
    // is uninstalled.
    rod_rig().remove_bait();
    spot().uninstall_gear(*part);
    for (const TacklePtr& lost : hanging)
        if (!lost->isEmpty) spot().uninstall_gear(*lost);
}

/// Wears one part for this frame and shows it on its gauges. True if it has given way.
bool strain(fishing_gear_data& part, float ratio, Image& tension_gauge, Image& health_gauge) {
    // An empty part takes no wear, so it cannot give way below, whatever its health.
    const float wear = part.isEmpty ? 0 : overload_wear(ratio, GameManager::deltaTime);
    part.health -= wear;
    tension_gauge.color = ratio > 1 ? Color::red : Color::white;
    tension_gauge.set_fill(ratio);
    health_gauge.set_fill(part.health);
    if (wear == 0 || part.health >= 0) return false;
    rod_rig().check_gear_health();
    return true;
}

}  // namespace

void rig_fishing::measure_tensions() {
    const float prev_distance = distance;
    distance = glm::distance(lure_trigger->position(), lure_pt->position());
    // Positive when line came in: from 20 to 19.5 metres gives 0.5. A negative value means that
    // line is running out, which play_reel_sounds listens for.
    distance_delta = prev_distance - distance;

    const Tensions tensions = tensions_under({.fish_on = manager().fish_on,
                                              .fish_weight = spot().fish_data.weight,
                                              .reeling = reeling,
                                              .reel_speed = controls().slider->value(),
                                              .drag = drag,
                                              .deflection = rod_deflection(forward_tilt, side_tilt),
                                              .spooled = distance > line_total_length,
                                              .line_strength = line_break_tension});
    reel_tension = tensions.reel;
    rod_tension = tensions.rod;
    line_tension = tensions.line;
    reel_tension_ratio = reel_tension / reel_break_tension;
    rod_tension_ratio = rod_tension / rod_break_tension;
    line_tension_ratio = line_tension / line_break_tension;
}

void rig_fishing::show_line_out() {
    // The lure can be a little beyond the end of the line, so 102 metres out on a 100 metre reel
    // reads as 100.
    controls().line_out->text = format_fixed(std::min(distance, line_total_length), 0);
}

void rig_fishing::wear_tackle() {
    fishing_controls& panel = controls();
    show_line_out();
    // The results are joined with |= and not ||, so all three parts are worn and their gauges
    // refreshed even when the first has broken. The cast is then ended once, however many broke.
    bool broken = strain(*spot().data_reel, reel_tension_ratio, *panel.reel_tension, *panel.reel_health);
    broken |= strain(*spot().data_rod, rod_tension_ratio, *panel.rod_tension, *panel.rod_health);
    broken |= strain(*spot().data_line, line_tension_ratio, *panel.line_tension, *panel.line_health);
    if (broken) capture_lure(true);
}

void rig_fishing::check_gear_health() {
    const fishing_profile& tackle = spot();
    // A broken reel or rod takes the line and the lure but leaves the other of the two in place.
    // The line takes only the lure.
    break_if_worn_out(tackle.data_reel, "REEL BROKEN", {tackle.data_line, tackle.data_lure});
    break_if_worn_out(tackle.data_rod, "ROD BROKEN", {tackle.data_line, tackle.data_lure});
    break_if_worn_out(tackle.data_line, "LINE BROKEN", {tackle.data_lure});
    break_if_worn_out(tackle.data_lure, "LURE BROKEN", {});
}

void rig_fishing::cut_line() {
    play("fx_cut");
    // With its health at zero the line breaks by the usual route and takes the lure along. If a
    // fish is on, it is lost, not landed.
    spot().data_line->health = 0;
    check_gear_health();
    capture_lure(true);
}

void rig_fishing::remove_bait() {
    if (spot().data_lure->holds(fishing_gear_type::hook)) manager().remove_bait(spot().bait_key, 1);
}

void rig_fishing::capture_lure(bool setup_broken) {
    spot().stop_reel();
    controls().exclamation->hide();
    if (spot().lure_trolling) spot().lure_trolling->line_renderer->hide();
    fish_pivot->hide();
    reeling = false;
    lure_trigger->hide();
    bezier_line->hide();
    watch_lure(false);
    reset_rope();
    stop_sounds();

    if (!setup_broken && manager().fish_on) {
        land_fish();
    } else {
        // Broken tackle has already cost the bait in break_if_worn_out, so the chance of losing it
        // is rolled only when the rig came back whole.
        if (setup_broken) {
            play("fx_snap");
        } else if (rng().value() <= bait_loss_chance && spot().data_lure->holds(fishing_gear_type::hook)) {
            remove_bait();
            ui_hud::instance->overlay->fade("BAIT LOST");
        }
        ui_hud::instance->switch_menu(menu_state::fishing_cast);
        SaveManager::instance->save_progress();
    }
    // This comes last because the branches above still need to know whether a fish is on.
    manager().stop();
}

void rig_fishing::land_fish() {
    remove_bait();
    // An advert that does show opens the results when it ends.
    if (!GameManager::instance->ads->SHOW("INTERSTITIAL_ROD")) manager().load_results();
}

}  // namespace brinehold
