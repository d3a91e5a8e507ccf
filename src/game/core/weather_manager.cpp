/*
 * Turns a weather profile into sky, particle and wind settings. Each update first picks targets
 * from `VAR_physics`, then moves sky, clouds and emitters the same share of the way there.
 * `load_metadata` has to come first, since the brightness and emission rates that it notes are
 * what later targets are scaled from.
 */
#include "game/core/weather_manager.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sky.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

// The temperatures above zero over which snow gives way to rain: 2 gives 0.4 rain and 0.6 snow, 5
// or more is all rain, 0 or less all snow.
constexpr float sleet_temperature_range = 5;
constexpr float thickest_added_fog = 0.02f;
/// Metres a second at an intensity of 1.
constexpr float cloud_wind_speed = 50, ground_wind_speed = 16.18f;

void ease(float& value, float target, float share) { value = lerp(value, target, share); }

}  // namespace

void ZQ_PS::load_metadata() {
    // The rate is read before it is zeroed; a second call would note whatever the rate had eased
    // to by then.
    VAR_emission_max = GetEmission();
    VAR_emission = 0;
    SetEmission(0);
}

void ZQ_PS::UPDATE_emission(float t) { ease(ref_PS->rate, VAR_emission * VAR_emission_max, t); }

float ZQ_PS::GetEmission() const { return ref_PS->rate; }

void ZQ_PS::SetEmission(float rate) { ref_PS->rate = rate; }

void WeatherManager::load_metadata() {
    cloudOpacity = ref_SKY->cloud_opacity;
    cloudCoverage = ref_SKY->cloud_coverage;
    cloudBrightnessMax = cloudBrightness = ref_SKY->cloud_brightness;
    atmosphereBrightnessMax = atmosphereBrightness = ref_SKY->atmosphere_brightness;
    for (const auto& emitter : emitters()) emitter->load_metadata();
}

void WeatherManager::on_update() {
    choose_targets();
    // A share of what is left, so the approach slows down and is not complete after `FadeTime`:
    // with 10 seconds and a frame of 0.02, each frame covers 0.002 of the gap. A time of 0 or less
    // jumps straight to the target.
    const float share = FadeTime > 0 ? clamp01(frame_time() / FadeTime) : 1;
    ease_sky(share);
    turn_wind(share);
    for (const auto& emitter : emitters()) emitter->UPDATE_emission(share);
}

std::array<Ref<ZQ_PS>, 5> WeatherManager::emitters() const {
    return {ref_PS_RAIN, ref_PS_RAIN_SHEET, ref_PS_SNOW, ref_PS_SNOW_SHEET, ref_PS_WIND};
}

void WeatherManager::choose_targets() {
    const float falling = VAR_physics.WEA_precipitation;
    rain_mix = clamp01(VAR_physics.WEA_temperature / sleet_temperature_range);
    snow_mix = 1 - rain_mix;
    ref_PS_RAIN->VAR_emission = falling * rain_mix;
    ref_PS_SNOW->VAR_emission = falling * snow_mix;
    // The sheets are only for a full downpour of one kind.
    ref_PS_RAIN_SHEET->VAR_emission = falling == 1 && rain_mix == 1 ? 1 : 0;
    ref_PS_SNOW_SHEET->VAR_emission = falling == 1 && snow_mix == 1 ? 1 : 0;
    ref_PS_WIND->VAR_emission = VAR_physics.WEA_wind_intensity;

    // Any cloud makes the layer opaque; coverage alone says how much there is.
    cloudOpacity = VAR_physics.WEA_cloud == 0 ? 0 : 1;
    cloudCoverage = VAR_physics.WEA_cloud;
    const float dryness = 1 - falling;
    // A full downpour keeps 30% of the built brightness, and half of one 0.3 + 0.7 * 0.5 = 65%.
    cloudBrightness = cloudBrightnessMax * (0.3f + 0.7f * dryness);
    atmosphereBrightness = atmosphereBrightnessMax * (0.5f + 0.5f * dryness);
}

void WeatherManager::ease_sky(float share) {
    Sky& sky = *ref_SKY;
    ease(sky.cloud_opacity, cloudOpacity, share);
    ease(sky.cloud_coverage, cloudCoverage, share);
    ease(sky.cloud_brightness, cloudBrightness, share);
    ease(sky.fogginess, VAR_physics.WEA_fog, share);
    ease(sky.atmosphere_brightness, atmosphereBrightness, share);
    ease(sky.daylight_intensity, Sky::full_daylight * VAR_physics.TOD_sun * (1 - VAR_physics.WEA_cloud), share);
    ease(lighting().fog_density, CONFIG_default_fog + thickest_added_fog * VAR_physics.WEA_fog, share);
}

void WeatherManager::turn_wind(float share) {
    Sky& clouds = *ref_CLOUD_ANIMATION;
    ease(clouds.wind_direction, VAR_physics.WEA_wind_direction, share);
    ease(clouds.wind_speed, cloud_wind_speed * VAR_physics.WEA_wind_intensity, share);
    // Uses the eased direction, so that particles and wind zone turn together with the clouds.
    ref_PS_WIND->object().set_local_euler({0, clouds.wind_direction, 0});
    ref_WINDZONE->object().set_local_euler({0, clouds.wind_direction, 0});
    ref_WINDZONE->main_strength = ground_wind_speed * VAR_physics.WEA_wind_intensity;
}

}  // namespace brinehold
