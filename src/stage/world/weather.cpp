/*
 * Reads a weather file into the profile that the camera uses, and builds the particle systems for
 * rain and snow. A file is first read as a WeatherRecord, whose extra fields are then turned into
 * the profile's sound and fog texture.
 */
#include "stage/world/weather.h"

#include <boost/describe.hpp>

#include <cmath>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/storage/content.h"

namespace brinehold {

/// A weather as its file has it.
struct WeatherRecord : weather_profile {
    /// One of the "loops".
    std::optional<std::string> sound_loop;
    /// How much the haze hides at `fog_distance`, 0..1.
    float fog_amount = 1;
};

// These lists are what the reader can fill from a file. The profile's sound and fog_texture are
// left out because read_weather makes them itself.
BOOST_DESCRIBE_STRUCT(Cubemap, (), (above, around, below))
BOOST_DESCRIBE_STRUCT(SkyLook, (), (zenith, horizon, glow, disc, cloud_light, cloud_shade, cloud_cover, stars, moon))
BOOST_DESCRIBE_STRUCT(weather_profile, (),
                      (sun_color, sun_rotation, ambient_color, cubemap, skybox_material, rain, snow, lens_flare,
                       fog_enabled, fog_color, fog_distance, loot_spotlight_enabled, wave_color, wave_surface_color))
BOOST_DESCRIBE_STRUCT(WeatherRecord, (weather_profile), (sound_loop, fog_amount))

namespace {

TexturePtr haze_ramp(Color color, float distance, float amount) {
    return make_texture(65, 1, [=](Vec2 uv) {
        // Columns are spaced by the square root of distance, which spends more of the 65 on what
        // is near. Halfway to `distance` the clearness is 0.5, so the alpha is 0.75 of `amount`;
        // from `distance` onwards it is all of it. `distance` divides here and must be above 0.
        const float clearness = 1 - clamp01(uv.x * uv.x * Lens{}.far_clip / distance);
        return color.with_alpha(amount * (1 - clearness * clearness));
    });
}

/// `count` particles that are there from the first frame and never run out.
ParticleSystem& add_downfall(Object& parent, const char* name, int count, Vec3 box) {
    auto& fall = parent.add_child(name).add<ParticleSystem>();
    fall.surrounds_camera = fall.play_on_enable = fall.loop = true;
    fall.box = box;
    fall.direction = -axis::up;
    fall.lifetime = {4, 12};
    fall.burst_count = count;
    fall.max_particles = std::size_t(count);
    // Reckoned from the shortest life, so that new particles keep up even if each lasted only that
    // long: 1500 over 4 seconds is 375 a second. max_particles holds back the surplus.
    fall.rate = float(count) / fall.lifetime.low;
    return fall;
}

}  // namespace

weather_profile read_weather(Scene& scene, const std::string& name) {
    const auto record = scene.platform().content->read<WeatherRecord>("weather/" + name);
    // Copies only the profile part of the record; the loop's name and the fog amount stay behind
    // and are used below.
    weather_profile profile = record;
    if (record.sound_loop) profile.sound = scene.resources().load<AudioClip>("loops", *record.sound_loop);
    profile.fog_texture = haze_ramp(record.fog_color, record.fog_distance, record.fog_amount);
    return profile;
}

ParticleSystem& add_rain(Object& parent) {
    ParticleSystem& rain = add_downfall(parent, "rain", 1500, {16, 12, 16});
    rain.carried_velocity = {-2.5f, 0, -1};
    rain.cone_angle = 2;
    rain.speed = {11, 15};
    rain.size = {0.016f, 0.026f};
    rain.streak = 0.055f;
    rain.start_color = rain.end_color = Color::hex(0xdfeaf5, 0.6f);
    return rain;
}

ParticleSystem& add_snow(Object& parent) {
    ParticleSystem& snow = add_downfall(parent, "snow", 1800, {18, 12, 18});
    snow.carried_velocity = {-0.6f, 0, -0.3f};
    snow.cone_angle = 14;
    snow.speed = {1, 1.9f};
    snow.size = {0.05f, 0.11f};
    snow.flutter = 0.3f;
    snow.end_color = Color::white.with_alpha(0.8f);
    return snow;
}

}  // namespace brinehold
