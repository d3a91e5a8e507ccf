/*
 * Runs the rod fishing rig, which is shared by the boat's spots and moves to whichever one is
 * current. open() and switch_fishing_spot set it up, and close() puts it away and lets trolling go
 * on. load_troll_lure and load_active_lure swap the lure between towed and hand-held tackle,
 * passing its position across. While a spot is fished by hand, on_update runs the bite clock, then
 * input and the rod's pose, and last the tension, flight and line that depend on them.
 */
#include "game/fishing/rig_fishing.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/widgets/text.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/fishing/drag_controller.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/lure_trolling.h"
#include "game/fishing/pole.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

using namespace angling;

namespace {

constexpr float shortest_bite_wait = 7.2f, longest_bite_wait = 14.4f;

void resume_trolling(boat& vessel) {
    // The flag is cleared first, so it stays false when no spot is trolling; otherwise troll() is
    // called for the whole boat.
    vessel.trolling = false;
    if (std::ranges::none_of(vessel.fishing_spots, [](const ProfilePtr& each) { return each->trolling; })) return;
    vessel.troll();
    if (vessel.gear_equipped(gear_type::turbo_trawler)) play("fx_turbo");
}

}  // namespace

void rig_fishing::open() {
    GameManager& game = *GameManager::instance;
    boat& vessel = *game.current_boat;
    // A boat without spots is turned away before anything changes: its engine keeps running and
    // the rig stays hidden.
    if (vessel.fishing_spots.empty())
        return ui_hud::instance->info_stripe->send_message("This vessel does not have any rod fishing capabilities");

    show();
    vessel.stop_engine();
    ui_hud::instance->boat_controls->force_throttle(0);
    switch_fishing_spot(vessel.fishing_spots.front());
    if (game.player_avatar) game.player_avatar->turn_off();
    bezier_line->hide();
    reset_rope();
    fish_pivot->hide();
    fish_results->hide();
    reset_gyro();
    manager().hide_current_fish();
}

void rig_fishing::close() {
    casting = reeling = false;
    fish_results->hide();
    GameManager::instance->rope_fishing->hide();
    rb_lure_static->hide();
    rb_lure_active->hide();
    hide();
    // The rig hangs from a spot's pivot, so it is detached to stop following that spot.
    object().set_parent(nullptr);
    manager().hide_current_fish();
    spot().free_props();
    SaveManager::instance->save_progress();
    // Last, because a bite on a trolled line opens the rig again at once.
    resume_trolling(*GameManager::instance->current_boat);
}

void rig_fishing::switch_fishing_spot(ProfilePtr profile) {
    ProfilePtr& current = GameManager::instance->current_fishing_profile;
    // The old spot lets go of its models before the new one loads, as both use the rig's lure
    // bodies and references.
    if (current) current->free_props();
    current = profile;
    // Needed before load_props, because the lure and line steps read isEmpty.
    profile->update_isEmpty();
    object().attach_to(*profile->fishing_pivot);
    watch_lure(false);
    ui_hud::instance->switch_menu(menu_state::fishing_cast);
    profile->load_props();
    controls().update_bait_window();
    update_rig_stats();
}

void rig_fishing::update_rig_stats() {
    const fishing_profile& tackle = spot();
    // An empty spot has no tackle to read, so the figures of the previous spot remain.
    if (tackle.isEmpty) return;
    line_total_length = tackle.line_length;
    casting_power = tackle.cast_power;
    line_break_tension = tackle.data_line->profile->max_tension;
    reel_break_tension = tackle.data_reel->profile->max_tension;
    rod_break_tension = tackle.data_rod->profile->max_tension;
    controls().cast_drag_controller->update_fill_value(true);
    controls().line_total->text = "/" + format_float(line_total_length) + "m";
}

void rig_fishing::load_troll_lure() {
    watch_lure(false);
    lure_trigger->hide();
    rb_lure_active->hide();
    manager().stop();

    fishing_profile& tackle = spot();
    // Set before load_props, since the flag decides where the rod is mounted and whether the rig's
    // rope is used.
    tackle.trolling = true;
    tackle.load_props();
    lure_trolling& towed = *tackle.lure_trolling;
    towed.load_metadata(tackle);
    // The towed lure takes over where the active one was, so the swap does not make it jump.
    // load_active_lure does the reverse.
    towed.object().set_position(rb_lure_active->object().position());
    towed.line_renderer->show();
    stop_sounds();
}

void rig_fishing::load_active_lure() {
    watch_lure(true);
    lure_trigger->show();

    fishing_profile& tackle = spot();
    tackle.trolling = false;
    tackle.load_props();
    rb_lure_active->show();
    rb_lure_active->stop();
    rb_lure_static->hide();
    GameManager::instance->rope_fishing->hide();
    fishing_line->show();
    bezier_line->show();
    // A spot without a towed lure has no position to hand over, and the active lure stays where it
    // is.
    if (!tackle.lure_trolling) return;
    rb_lure_active->object().set_position(tackle.lure_trolling->object().position());
    tackle.lure_trolling->line_renderer->hide();
}

void rig_fishing::watch_lure(bool watching) {
    vcam_lure->look_at = watching ? look_at : nullptr;
    vcam_lure->set_shown(watching);
    vcam_pov->set_shown(!watching);
}

void rig_fishing::stop_sounds() {
    for (const Ref<AudioSource>& sound : {audio_reel, audio_drag, audio_cast}) sound->stop();
}

void rig_fishing::enable_gaff() {
    for (const Ref<MeshRenderer>& tool : gaff_renderers) tool->set_enabled(true);
}

void rig_fishing::disable_gaff() {
    for (const Ref<MeshRenderer>& tool : gaff_renderers) tool->set_enabled(false);
}

// The trigger is shown by load_active_lure and hidden by load_troll_lure, so the menu alone is not
// enough to count as in the water.
bool rig_fishing::lure_in_water() const { return on_screen(menu_state::fishing_reel) && lure_trigger->shown(); }

void rig_fishing::on_update() {
    face_lure();
    // A trolling spot only turns the rig; it uses neither this bite clock nor the rod's input.
    if (spot().trolling) return;
    run_bite_clock();
    filter_input();
    pose_rod();
    if (spot().isEmpty) return;

    aim_cast();
    tension_target = manager().fish_on ? 1 : 0;
    // Tension answers ten times as fast with a fish on as without.
    tension_accel = manager().fish_on ? 16.18f : 1.618f;
    if (lure_in_water()) work_lure();
    // Something may just have broken, and taken its model with it.
    if (spot().pole) spot().pole->update_deflection();
    if (casting) follow_flight();
    follow_rod_tip();
}

void rig_fishing::face_lure() {
    Object& self = object();
    const Quat target_rotation = lure_in_water() ? look_rotation(rb_lure_active->object().position() - self.position())
                                                 : self.parent()->rotation();
    // The turn eases in: a frame of 0.02 seconds covers about 2% of what is left.
    self.set_rotation(lerp(self.rotation(), target_rotation, GameManager::deltaTime));
    const Vec3 angles = self.local_euler();
    // The pitch is dropped, so the rig turns towards the lure without tipping down to it.
    self.set_local_euler({0, angles.y, angles.z});
}

void rig_fishing::run_bite_clock() {
    fish_check_timer -= GameManager::deltaTime;
    if (fish_check_timer > 0) return;
    // The wait restarts even if no bite can be asked for. A clock that runs out in mid-cast asks
    // nothing, and the next chance comes 7.2 to 14.4 seconds later.
    fish_check_timer = rng().range(shortest_bite_wait, longest_bite_wait);
    const bool waiting = on_screen(menu_state::fishing_cast) || lure_in_water();
    if (waiting && !casting && !manager().fish_on && !manager().fish_biting) manager().ping_fish_query();
}

}  // namespace brinehold
