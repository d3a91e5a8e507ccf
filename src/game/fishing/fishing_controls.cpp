/*
 * Fills and runs the HUD for casting, reeling and the landed fish. `load_metadata` rebuilds it:
 * the panels are hidden, the control mode is applied, and then the panel for the current menu
 * state is shown. The button handlers change the rig, the spot or the player's settings, and
 * several then switch menu, while the bait and depth handlers redraw just their own part. Tackle
 * is read through `spot()`, which throws until a rod has been taken up, so a spot must be in use
 * before the reel or cast panel loads.
 */
#include "game/fishing/fishing_controls.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/body.h"
#include "engine/scene/animator.h"
#include "engine/scene/bind.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/core/metadata.h"
#include "game/fishing/drag_controller.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/rod_holder.h"
#include "game/fishing/tacklebox.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/zones/zone.h"

namespace brinehold {

using namespace angling;

namespace {

/// The rod's angle at rest, in degrees from upright: in the middle of its slider, and how far either end is from that.
constexpr float middle_angle = 40, angle_range = 20;
/// From the rig's pivot to the reel seat.
constexpr float arm_length = 0.75f;

}  // namespace

void fishing_controls::load_metadata() {
    show();
    // The loaders below mostly show their own parts and leave other screens' parts alone, so
    // everything has to be hidden first.
    hide_panels();
    // Has to come before `load_cast_panel`, which hides some of the casting controls that this
    // shows.
    load_control_mode();
    rod_rig().update_rig_stats();
    if (on_screen(menu_state::fishing_results)) results->show();
    if (on_screen(menu_state::fishing_reel)) load_reel_panel();
    if (on_screen(menu_state::fishing_cast)) load_cast_panel();
    load_settings();
}

void fishing_controls::hide_panels() {
    for (const Ref<Object>& part : {results, cast, reel, bait_window_left, bait_window_right, bait_window_empty})
        part->hide();
    bait_window_icon->hide();
}

void fishing_controls::load_control_mode() {
    const bool by_tilt = SaveManager::instance->gyro_enabled;
    controls_label->text = by_tilt ? "TILT" : "TOUCH";
    for (const Ref<Object>& part : {cast_hitbox, instructions_cast_gyro}) part->set_shown(by_tilt);
    for (const Ref<Object>& part : {instructions_cast_touch, joystick_tilt_base, joystick_cast_base})
        part->set_shown(!by_tilt);
    button_recalibrate->interactable = by_tilt;
    cast_warning->set_shown(by_tilt && !input().has_tilt_sensor());
}

void fishing_controls::load_reel_panel() {
    reel_drag_controller->load_metadata();
    // Before the first frame is drawn, rather than after the rig's next step.
    rod_rig().show_line_out();
    reel->show();
    bob->show();
    fish_compass->hide();
    button_troll->set_shown(spot().troll_enabled);
}

void fishing_controls::load_cast_panel() {
    const fishing_profile& tackle = spot();
    const bool ready = !tackle.isEmpty;
    cast->show();
    rod_holder->load_metadata();
    instructions_tacklebox->set_shown(!ready);
    instructions_cast->set_shown(ready);
    button_fishing_gear_info->interactable = ready;
    // Locked only while a rigged rod is trolling; an empty spot keeps it open so that tackle can
    // be chosen.
    button_tacklebox->interactable = !ready || !tackle.trolling;
    button_reel_in->set_shown(tackle.trolling);
    if (tackle.trolling) {
        // Overrides what `load_control_mode` and the lines above have just shown: with a lure
        // already trolling, there is nothing to cast.
        for (const Ref<Object>& part : {joystick_cast_base, cast_hitbox, instructions_cast}) part->hide();
    }
    cast_drag_controller->set_shown(ready);
    // The dial reads the installed reel's profile, so it is loaded only for a rigged spot.
    if (ready) cast_drag_controller->load_metadata();

    // Bait goes on hooks only. `ready` is tested first, so the lure of an empty spot is not looked
    // at.
    bait_window->set_shown(ready && !tackle.trolling && tackle.data_lure->holds(fishing_gear_type::hook));
    if (bait_window->shown()) {
        update_depth();
        update_bait_window();
    }
    take_rod_in_hand();
    joystick_cast->set_value(Vec2{0});
}

void fishing_controls::take_rod_in_hand() {
    rig_fishing& rig = rod_rig();
    rig.fishing_pole->attach_to(*rig.pivot);
    rig.fishing_pole->set_local_position({0, arm_length, 0});
    rig.fishing_pole->set_local_euler({0, -90, 0});

    Body& hanging = *rig.rb_lure_static;
    // Takes the old flag while clearing it. The rope is reset below only if the lure was kinematic
    // until now, so reloading the panel does not reset it each time.
    const bool was_on_display = std::exchange(hanging.kinematic, false);
    hanging.object().set_parent(nullptr);
    if (spot().isEmpty) hanging.hide();
    if (was_on_display) rig.reset_rope();
}

void fishing_controls::load_settings() {
    SaveManager& player = *SaveManager::instance;
    // Keeps the angle at 20 degrees or more, which is -1 on the slider.
    player.starting_angle = std::max(player.starting_angle, middle_angle - angle_range);
    if (player.sensitivity == 0) player.sensitivity = 1;
    // The inverse of `set_angle`: 50 degrees is (50 - 40) / 20 = 0.5. The two must change
    // together.
    slider_starting_angle->set_value_silently((player.starting_angle - middle_angle) / angle_range);
    slider_sensitivity->set_value_silently(player.sensitivity - 1);
}

// Rebuilds the two parallel lists from the stock, brings `bait_index` back into range and puts the
// chosen bait on the spot. The arrows rely on this, since they step the index without checking it.
void fishing_controls::update_bait_window() {
    bait_keys.clear();
    bait_quantities.clear();
    for (const auto& [key, count] : manager().bait_inventory) {
        // The catalogue enters each bait tier with a count of 0, so a key alone does not mean that
        // there is stock.
        if (count <= 0) continue;
        bait_keys.push_back(key);
        bait_quantities.push_back(count);
    }
    const int last = int(bait_keys.size()) - 1;
    // Wraps at both ends: with three baits, 3 becomes 0 and -1 becomes 2. With no baits `last` is
    // -1 and the index may stay at -1, which the early return below keeps from being used.
    if (bait_index > last) bait_index = 0;
    if (bait_index < 0) bait_index = last;
    if (bait_keys.empty()) {
        bait_window_empty->show();
        return spot().free_baits();
    }

    const std::string& key = bait_keys[bait_index];
    // The last underscore is the one that `tackle_key` added; the asset name may have others.
    // "reel_minnow_2" splits into "reel_minnow" and tier 2.
    const std::size_t split = key.rfind('_');
    const metadata_fishing_gear& bait = *manager().gear_dictionary.at(key.substr(0, split));
    const int tier = std::stoi(key.substr(split + 1));
    bait_window_left->show();
    bait_window_right->show();
    bait_window_icon->show();
    bait_window_icon->sprite = bait.icon;
    bait_window_icon->color = bait.tier_list.at(tier).colors.at(0);
    bait_quantity->text = std::to_string(bait_quantities[bait_index]);
    spot().assign_bait(bait, tier);
}

void fishing_controls::toggle_bait_left() {
    --bait_index;
    update_bait_window();
}

void fishing_controls::toggle_bait_right() {
    ++bait_index;
    update_bait_window();
}

void fishing_controls::toggle_depth() {
    // Steps 0, 1, 2 and back to 0. The 3 has to match the number of labels in `update_depth`,
    // whose order follows the enum's values.
    depth_type = depth_profile((int(depth_type) + 1) % 3);
    update_depth();
}

void fishing_controls::update_depth() {
    depth->text = std::array{"TOP", "MID", "BOTTOM"}.at(std::size_t(depth_type));
    spot().depth_type = depth_type;
    spot().update_depth();
}

// A shark is refused before anything changes, and the results stay open for the player to release
// it.
void fishing_controls::toggle_keep() {
    const handline_fishing_data& caught = spot().fish_data;
    if (caught.metadata->is_shark)
        return ui_hud::instance->info_stripe->send_message("You cannot sell sharks, please release the catch.");

    play("fx_cash_register");
    // Drops the fraction, so 12.9 pounds count as 12. The boat and the zone are given the same
    // whole number.
    const int pounds = int(caught.weight);
    GameManager::instance->current_boat->add_fish(*caught.metadata, pounds, true);
    if (caught.zone) caught.zone->extract_fish(pounds);
    leave_results(true);
}

void fishing_controls::toggle_release() { leave_results(false); }

// The shared end of keeping and releasing. The rig's flag is set before the menu switch, so
// whatever the switch runs sees the new choice, and the save comes last, after a kept fish has
// gone aboard.
void fishing_controls::leave_results(bool keep) {
    rod_rig().keep_fish = keep;
    ui_hud::instance->switch_menu(menu_state::fishing_cast);
    // A species without a model leaves `current_fish` null, and then there is nothing to animate.
    if (manager().current_fish) rod_rig().fish_results_anim->play("close");
    SaveManager::instance->save_progress();
}

void fishing_controls::toggle_cut() { rod_rig().cut_line(); }

void fishing_controls::toggle_reel_in() {
    rod_rig().load_active_lure();
    ui_hud::instance->switch_menu(menu_state::fishing_reel);
}

void fishing_controls::toggle_troll() {
    rod_rig().load_troll_lure();
    ui_hud::instance->switch_menu(menu_state::fishing_cast);
}

void fishing_controls::toggle_controls() {
    SaveManager::instance->gyro_enabled = !SaveManager::instance->gyro_enabled;
    load_metadata();
}

void fishing_controls::toggle_recalibrate() {
    ui_hud::instance->info_stripe->send_message(ui_hud::instance->icon_tablet, message_calibration,
                                                BIND(rod_rig(), recalibrate), true);
}

void fishing_controls::toggle_tacklebox() {
    ui_hud::instance->tacklebox->load_spawnpoints();
    ui_hud::instance->switch_menu(menu_state::tacklebox);
}

void fishing_controls::toggle_fishing_gear_info() { ui_hud::instance->info_stripe->open_fishing_gear_info(); }

void fishing_controls::toggle_settings() {
    settings_window->set_shown(!settings_window->shown());
    // The sliders only change the values in memory; closing the window is what saves them.
    if (!settings_window->shown()) SaveManager::instance->save_user_data();
}

// Maps -1..1 to 20..60 degrees.
void fishing_controls::set_angle(float value) {
    SaveManager::instance->starting_angle = angle_range * value + middle_angle;
}

void fishing_controls::set_sensitivity(float value) { SaveManager::instance->sensitivity = value + 1; }

}  // namespace brinehold
