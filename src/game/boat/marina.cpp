/*
 * Runs one marina: its market, berths, culling, music, chest and dock sensors. `load_data` appends
 * to the species lists, so a second call would list each species twice. `load_metadata` may be
 * repeated, and must run before anything relies on a berth's `index` or `marina`. `locked` hides a
 * port and keeps dock sensors from being turned on.
 */
#include "game/boat/marina.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/boat/boat_point.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/sensor_dock.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

/// `SaveManager::music_index`.
enum class MusicSetting { by_weather, day, night, off };

}  // namespace

void marina::load_data() {
    for (metadata* species : DataManager::instance->fish_list) {
        // Species name their marinas by object name, so renaming the object without changing those
        // lists would empty its market.
        if (std::ranges::count(species->marina_ids, object().name) == 0) continue;
        switch (species->type) {
            case fish_type::fish: fish.push_back(species); break;
            case fish_type::crustaceans: crustaceans.push_back(species); break;
            case fish_type::shellfish: shellfish.push_back(species); break;
        }
        generate_market_price(*species);
    }
    for (Ref<MeshRenderer> sign : logos) sign->own_material().texture = logo.texture;
    // Under a separate holder the sensor does not vanish along with the marina when
    // `update_culling` hides it.
    if (cull_sensor) cull_sensor->set_parent(GameManager::instance->cull_sensors);
    if (marker) marker->set_parent(GameManager::instance->locations);
}

void marina::load_metadata() {
    for (int i = 0; Ref<boat_point> berth : boat_points) {
        berth->marina = this;
        berth->index = i++;
        berth->load_metadata();
    }
    update_culling();
}

void marina::update_culling() {
    if (!port) return;
    if (!cull_sensor) return log_error("update_culling error: " + title + " does not have a cull sensor assigned");
    // Only hiding is done here: an unlocked port gets its sensor shown, but is not itself shown by
    // this method.
    if (locked) hide();
    cull_sensor->set_shown(!locked);
}

void marina::update_music(weather_type weather) {
    const auto setting = MusicSetting(SaveManager::instance->music_index);
    const bool by_weather = setting == MusicSetting::by_weather;
    // Weather counts only under `by_weather`; with a fixed day or night setting the music also
    // plays under cloud.
    const bool silent = setting == MusicSetting::off || (by_weather && weather >= weather_type::cloudy_day);
    speakers->set_enabled(!silent);
    if (silent) return;

    const AudioManager& audio = *AudioManager::instance;
    const bool night = setting == MusicSetting::night || (by_weather && weather == weather_type::night);
    // Tested before `port`, so a derrick that is also marked as a port gets the rig's music.
    if (oil_derrick)
        speakers->clip = night ? audio.music_oil_rig_night : audio.music_oil_rig_day;
    else if (port)
        speakers->clip = night ? audio.music_port_night : audio.music_port_day;
    else
        speakers->clip = night ? audio.music_marina_night : audio.music_marina_day;
    // Compares with what is sounding, so a repeated call with the same choice does not start the
    // track over.
    if (speakers->sounding() != speakers->clip) speakers->play();
}

void marina::spawn_chest() {
    Object& chest = *GameManager::instance->chest;
    // There is one shared chest, so spawning it here takes it away from wherever it was before.
    chest.set_position(rng().pick(chest_points->children())->position());
    chest.set_parent(GameManager::instance->pins);
    chest.show();
}

void marina::show_info() { ui_hud::instance->info_stripe->send_message(logo, description); }

void marina::enable_dock_sensors() {
    if (locked) return;
    // Taken or unbuilt berths are skipped, not turned off.
    for (Ref<boat_point> berth : boat_points)
        if (berth->is_free()) berth->sensor_dock->turn_on();
}

void marina::disable_dock_sensors() {
    // Tests neither `locked` nor the berth's state, so sensors turned on earlier go off even if
    // their berth has been taken since.
    for (Ref<boat_point> berth : boat_points) berth->sensor_dock->turn_off();
}

Ref<boat_point> marina::free_berth() const {
    const auto found = std::ranges::find_if(boat_points, [](Ref<boat_point> berth) { return berth->is_free(); });
    return found == boat_points.end() ? nullptr : *found;
}

}  // namespace brinehold
