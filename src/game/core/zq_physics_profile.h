#pragma once

#include "engine/base/maths.h"

namespace brinehold {

/// The handful of numbers from which continuous weather is mixed, and the scene's gravity and pace.
struct ZQ_PHYSICS_PROFILE {
    float TOD_timestep = 1;
    float TOD_sun = 1;
    float WEA_wind_direction = 0;  ///< Degrees about the vertical.
    float WEA_wind_intensity = 0.25f;
    float WEA_fog = 0;
    float WEA_temperature = 20;   ///< Below 0 it only snows, above 5 it only rains.
    float WEA_precipitation = 0;  ///< 0..1.
    float WEA_cloud = 0.25f;      ///< 0..1.
    float PHY_timestep = 1;       ///< The time scale.
    float PHY_gravity = 1;        ///< In g.
    float PHY_bounce = 1;
    Vec3 VAR_cloth_direction{0};  ///< The wind for cloth, from `UPDATE_WEATHER`.

    ZQ_PHYSICS_PROFILE() = default;
    /// Takes the settings, and not what was worked out from them.
    ZQ_PHYSICS_PROFILE(const ZQ_PHYSICS_PROFILE& other);
    ZQ_PHYSICS_PROFILE& operator=(const ZQ_PHYSICS_PROFILE&) = default;

    /// Returns the settings to their defaults.
    void RESET();
    void UPDATE();
    void UPDATE_WEATHER();
    /// Applies gravity and time scale to the current scene.
    void UPDATE_PHYSICS() const;
};

}  // namespace brinehold
