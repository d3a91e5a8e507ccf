#pragma once

#include <string>

#include "game/boat/camera_profiles.h"

namespace brinehold {

/// The look in `content/weather/<name>.json`, with its sound and its ramp of haze.
weather_profile read_weather(Scene& scene, const std::string& name);

/// Both fall all round the camera while they are shown.
ParticleSystem& add_rain(Object& parent);
ParticleSystem& add_snow(Object& parent);

}  // namespace brinehold
