/*
 * Controls how a boat appears: its name, lights, crew, rods and cargo. Lights are spread over the
 * boat's own beams and flares, the fitted rigs and the gear holder, and each switch passes through
 * all three. Several functions depend on whether this boat is the current one, so they have to run
 * again when that changes.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/world_text.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/cargo.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/save/data_boat.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/gear_holder.h"
#include "game/zones/rig.h"

namespace brinehold {

namespace {

constexpr float beam_opacity = 0.1618f;
/// The light setting that draws cones as well as flares.
constexpr int light_cones_setting = 1;

// Beam i and flare i belong together, so the boat needs at least as many flares as lights.
void set_own_lights(boat& lit, bool beams, bool flares) {
    for (std::size_t i = 0; i < lit.lights.size(); ++i) {
        LightBeam& beam = *lit.lights[i];
        beam.set_enabled(beams);
        beam.inner_opacity = beam.outer_opacity = beam_opacity;
        lit.lens_flare.at(i)->set_enabled(flares);
    }
}

// Takes the operation as a pointer to member, so that the checks for a fitted rig with machinery
// stand in one place for all three switches.
void switch_rig_lights(const boat& lit, void (rig::*operation)()) {
    if (lit.primary_rig_equipped && lit.primary_rig->rig) (*lit.primary_rig->rig.*operation)();
    if (lit.secondary_rig_equipped && lit.secondary_rig->rig) (*lit.secondary_rig->rig.*operation)();
}

}  // namespace

void boat::set_name(const std::string& name) {
    boat_name = name;
    for (Ref<WorldText> label : name_labels) label->set_text(name);
}

void boat::set_name_color(Color color) {
    boat_name_color = color;
    for (Ref<WorldText> label : name_labels) label->color = color;
}

void boat::set_name_font(int index) {
    const std::vector<Font>& fonts = ui_hud::instance->fonts;
    // An index outside the list falls back to 0, for example -1, or 4 with four fonts. The list
    // itself must not be empty, as font 0 is then fetched.
    boat_name_font_index = index >= 0 && index < std::ssize(fonts) ? index : 0;
    for (Ref<WorldText> label : name_labels) label->set_font(fonts.at(boat_name_font_index));
}

void boat::update_lights() {
    const weather_type weather = GameManager::instance->weather_type;
    // Depends on the order of the enum: night and everything from cloudy_night onwards count as
    // dark, so the place of a new weather type decides its lighting.
    const bool gloomy = weather == weather_type::night || weather >= weather_type::cloudy_night;
    gloomy ? force_lights_on() : force_lights_off();
}

void boat::force_lights_on() {
    // Flares go on in any case, while cones are drawn only at the one setting that asks for them.
    set_own_lights(*this, SaveManager::instance->light_settings_index == light_cones_setting, true);
    switch_rig_lights(*this, &rig::force_lights_on);
    if (gear_holder) gear_holder->turn_on_lights();
}

void boat::force_lights_off() {
    set_own_lights(*this, false, false);
    switch_rig_lights(*this, &rig::force_lights_off);
    if (gear_holder) gear_holder->turn_off_lights();
}

// The boat's own lights are set to a definite state, but the rigs and the gear holder are told to
// flip. They stay in step only if they agreed beforehand, which the two force functions arrange.
void boat::toggle_lights() {
    const bool on = !lights_on();
    set_own_lights(*this, on, on);
    switch_rig_lights(*this, &rig::toggle_lights);
    if (gear_holder) gear_holder->toggle_lights();
}

// The first flare answers for all. Beams would not do, since the light setting can keep them off
// while the lights are on. A boat without flares counts as dark.
bool boat::lights_on() const { return !lens_flare.empty() && lens_flare[0]->enabled(); }

// Only hides: the cargo of the current boat is left as it is.
void boat::load_cargo() {
    if (is_current()) return;
    for (Ref<cargo> stack : cargoes) stack->hide();
}

void boat::update_rod_holders() {
    for (const ProfilePtr& spot : fishing_spots) {
        if (!spot->rod_holder) continue;
        spot->rod_holder->set_shown(is_current() && !spot->locked);
        // A locked spot can still show its downrigger on the current boat. Nothing here hides it
        // again.
        if (is_current() && spot->locked && spot->downrigger_enabled && spot->downrigger) spot->downrigger->show();
    }
}

void boat::load_fishing_gear() {
    for (const ProfilePtr& spot : fishing_spots) spot->load();
}

void boat::load_crew() {
    for (Ref<avatar_point> point : avatar_points) point->load(*this);
}

// The crew is loaded first, so the choice made here for the player's avatar comes last. It is off
// in first person and on with every other camera.
void boat::update_avatar_position() {
    load_crew();
    const GameManager& game = *GameManager::instance;
    if (game.rig_camera->camera_index == camera_mode::first_person)
        game.player_avatar->turn_off();
    else
        game.player_avatar->turn_on();
}

void boat::save_visual_state() { VAR_data_temp->SAVE(*this); }

// Needs an earlier save_visual_state() to go back to. The material groups load last, so that they
// work from the state already put back.
void boat::revert_visual_state() {
    VAR_data_temp->REVERT_VISUAL_STATE(*this);
    for (material_group& group : material_groups) group.load();
}

}  // namespace brinehold
