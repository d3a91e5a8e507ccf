/*
 * Applies a weather to the scene at once and moves the sea towards a chosen state over time.
 * Weather takes one profile and writes it to the lights, sky, sound, fog, loot scene and water
 * colours. A wave change only stores a target and raises wave_lerping; ease_waves must then be
 * called repeatedly with the elapsed time to move the live ocean numbers. The two are independent
 * here: weather picks no wave state. Both reach the ocean through GameManager::instance, so it
 * must be set up first.
 */
#include <array>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/graphics/light.h"
#include "engine/graphics/ocean.h"
#include "engine/physics/waves.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/career/loot_scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

/// How far each wave number moves in a second, and how close all four must be for the sea to settle.
constexpr float wave_rate = 0.1618f, wave_tolerance = 0.05f;
// Indexed by the saved draw distance setting, so the order matters: setting 1 gives 3000.
constexpr std::array draw_distances{1750.0f, 3000.0f, 4500.0f};

void play_weather_sound(const ClipPtr& sound) {
    AudioSource& source = *AudioManager::instance->weather;
    // A weather without a sound has to stop the source, or the previous weather would still be
    // heard.
    source.clip = sound;
    if (sound)
        source.play();
    else
        source.stop();
}

}  // namespace

void rig_camera::waves(waves_type type) {
    // The calm zone overrides the request, which is not remembered. After calm_zone changes, this
    // must be called again for the sea to follow.
    switch (calm_zone ? waves_type::flat : type) {
        case waves_type::flat: waves_target = flat; break;
        case waves_type::gentle: waves_target = gentle; break;
        case waves_type::rough: waves_target = rough; break;
        case waves_type::perfect_storm: waves_target = perfect_storm; break;
    }
    wave_lerping = true;
}

// Each call starts from the ocean's live numbers, so a new target in mid-change carries on from
// there without a jump. A number going from 0 to 1 takes about 5.9 seconds to come within 0.05.
void rig_camera::ease_waves(float dt) {
    if (!wave_lerping) return;
    Waves& sea = GameManager::instance->ocean->waves();
    const std::array<std::pair<float&, float>, 4> numbers{{{sea.scale, waves_target.scale},
                                                           {sea.choppiness, waves_target.wave_chopiness},
                                                           {sea.speed, waves_target.wave_speed},
                                                           {sea.distance, waves_target.wave_density}}};
    // Cleared first and raised again by any number still too far off, so the slowest of the four
    // decides when the easing ends.
    wave_lerping = false;
    for (const auto& [number, goal] : numbers) {
        number = move_towards(number, goal, wave_rate * dt);
        if (std::abs(goal - number) >= wave_tolerance) wave_lerping = true;
    }
    // Closes the last gap, less than 0.05 for each number, so the sea rests exactly on its target.
    if (!wave_lerping)
        for (const auto& [number, goal] : numbers) number = goal;
}

const weather_profile& rig_camera::profile_of(weather_type type) const {
    switch (type) {
        case weather_type::dawn: return dawn;
        case weather_type::day: return day;
        case weather_type::evening: return evening;
        case weather_type::night: return night;
        case weather_type::cloudy_day: return cloudy_day;
        case weather_type::cloudy_night: return cloudy_night;
        case weather_type::cloudy_rain_day: return cloudy_rain_day;
        case weather_type::cloudy_rain_night: return cloudy_rain_night;
        case weather_type::cloudy_snow_day: return cloudy_snow_day;
        case weather_type::cloudy_snow_night: return cloudy_snow_night;
    }
    // Reached only by a value outside the cases above.
    return day;
}

void rig_camera::weather(weather_type type) {
    const weather_profile& profile = profile_of(type);
    GameManager& game = *GameManager::instance;

    // The chart's sun takes the weather's colour; the world's keeps its own and only moves.
    game.map->sun->color = profile.sun_color;
    // Only x is replaced; y and z are read and written back, so the sun keeps its heading.
    Vec3 sun_angles = sun->object().local_euler();
    sun_angles.x = profile.sun_rotation;
    sun->object().set_local_euler(sun_angles);
    skybox->set_look(profile.skybox_material);
    game.map->sky_dome->set_look(profile.skybox_material);
    lighting().ambient = profile.ambient_color;
    lighting().reflection = profile.cubemap;

    lens_flare->set_enabled(profile.lens_flare);
    rain->set_shown(profile.rain);
    snow->set_shown(profile.snow);
    play_weather_sound(profile.sound);
    // Without fog, the texture, fog colour and camera background stay as they were.
    if (profile.fog_enabled) {
        fog_renderer->texture = profile.fog_texture;
        lighting().fog_color = root_cam->background = profile.fog_color;
    }
    game.loot_scene->spot_light->set_shown(profile.loot_spotlight_enabled);
    set_water_color(profile.wave_color);
    set_surface_color(profile.wave_surface_color);
}

void rig_camera::set_water_color(Color color) { GameManager::instance->ocean->water_color = color; }

void rig_camera::set_surface_color(Color color) { GameManager::instance->ocean->surface_color = color; }

void rig_camera::enable_sky() {
    lighting().fog = false;
    skybox->set_enabled(true);
}

void rig_camera::disable_sky() {
    lighting().fog = false;
    skybox->set_enabled(false);
}

void rig_camera::update_draw_distance() {
    const auto setting = std::size_t(SaveManager::instance->draw_distance_index);
    // An index outside the table leaves the layer's distance alone. A negative one becomes a huge
    // size_t in the cast and fails the same test.
    if (setting < draw_distances.size()) culling->distances[std::size_t(draw_distance_layer)] = draw_distances[setting];
    culling->apply();
}

}  // namespace brinehold
