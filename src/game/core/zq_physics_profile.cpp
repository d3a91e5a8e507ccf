/*
 * Turns the wind settings into a vector for cloth, and hands gravity and pace to the engine.
 */
#include "game/core/zq_physics_profile.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/zq.h"

namespace brinehold {

ZQ_PHYSICS_PROFILE::ZQ_PHYSICS_PROFILE(const ZQ_PHYSICS_PROFILE& other) {
    *this = other;
    // The assignment copied this too, so a copy has no cloth wind until UPDATE_WEATHER runs.
    VAR_cloth_direction = Vec3{0};
}

void ZQ_PHYSICS_PROFILE::RESET() {
    const Vec3 cloth_direction = VAR_cloth_direction;
    *this = {};
    VAR_cloth_direction = cloth_direction;
}

void ZQ_PHYSICS_PROFILE::UPDATE() {
    UPDATE_WEATHER();
    UPDATE_PHYSICS();
}

void ZQ_PHYSICS_PROFILE::UPDATE_WEATHER() {
    constexpr float cloth_wind_per_intensity = 12.5f, least_cloth_wind = 50;
    // The floor applies below intensity 4: 0.25 gives 3.125 and is raised to 50, while 6 gives 75.
    const float strength = std::max(cloth_wind_per_intensity * WEA_wind_intensity, least_cloth_wind);
    const Vec2 wind = ZQ::DegreesToVector2(WEA_wind_direction) * strength;
    VAR_cloth_direction = {wind.x, 0, wind.y};
}

void ZQ_PHYSICS_PROFILE::UPDATE_PHYSICS() const {
    physics().gravity = {0, -9.8f * PHY_gravity, 0};
    Scene::current().time_scale = PHY_timestep;
}

}  // namespace brinehold
