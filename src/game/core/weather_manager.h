#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "game/core/zq_physics_profile.h"

namespace brinehold {

class WindZone;

/// Eases a particle emitter towards a share of the rate that it was built with.
class ZQ_PS : public Component {
public:
    Ref<ParticleSystem> ref_PS;
    float VAR_emission = 0;      ///< The share to head for, 0..1.
    float VAR_emission_max = 0;  ///< The rate that it was built with.

    /// Notes that rate and silences the emitter.
    void load_metadata();
    /// Goes the share `t` of the way.
    void UPDATE_emission(float t);
    float GetEmission() const;
    void SetEmission(float rate);
};

/// Eases rain, snow, wind, cloud, fog and daylight towards what its profile asks for.
class WeatherManager : public Component {
public:
    float CONFIG_default_fog = 0.01f;  ///< The density on a clear day.
    Ref<WindZone> ref_WINDZONE;
    Ref<ZQ_PS> ref_PS_RAIN, ref_PS_RAIN_SHEET, ref_PS_SNOW, ref_PS_SNOW_SHEET, ref_PS_WIND;
    Ref<Sky> ref_SKY;
    Ref<Sky> ref_CLOUD_ANIMATION;  ///< The sky whose clouds the wind drives.
    float FadeTime = 10;           ///< Seconds.
    ZQ_PHYSICS_PROFILE VAR_physics;

    float cloudBrightnessMax = 0, atmosphereBrightnessMax = 0;  ///< As the sky was built.
    // What the sky is heading for
    float cloudOpacity = 0, cloudCoverage = 0, cloudBrightness = 0, atmosphereBrightness = 0;
    float rain_mix = 0, snow_mix = 0;  ///< The shares of what falls.

    /// Takes note of the sky and the emitters as they were built. Call it before the first frame.
    void load_metadata();
    void on_update() override;

private:
    std::array<Ref<ZQ_PS>, 5> emitters() const;
    void choose_targets();
    void ease_sky(float share);
    void turn_wind(float share);
};

}  // namespace brinehold
