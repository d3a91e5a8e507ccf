#pragma once

#include <memory>

#include "engine/fwd.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sky.h"
#include "engine/graphics/texture.h"

namespace brinehold {

/// The three rings of a free-look camera, in metres.
struct vcam_orbit {
    float top_rig_height = 0, top_rig_radius = 0;
    float middle_rig_height = 0, middle_rig_radius = 0;
    float bottom_rig_height = 0, bottom_rig_radius = 0;

    void load(OrbitCamera& vcam) const;
    /// Goes by the top ring's radius alone.
    bool match(const OrbitCamera& vcam) const;
};

/// A sea state: the four numbers of `Waves`.
struct wave_profile {
    float scale = 0, wave_speed = 1, wave_chopiness = 0, wave_density = 1;
};

/// How one kind of weather looks and sounds.
struct weather_profile {
    std::shared_ptr<AudioClip> sound;
    Color sun_color;
    float sun_rotation = 45;  ///< Degrees above the horizon.
    Color ambient_color = Color::grey;
    Cubemap cubemap;
    SkyLook skybox_material;
    bool rain = false, snow = false, lens_flare = false, fog_enabled = false;
    Color fog_color;
    TexturePtr fog_texture;
    float fog_distance = 0;  ///< Metres at which the haze of `fog_texture` is at its thickest.
    bool loot_spotlight_enabled = false;
    Color wave_color, wave_surface_color;
};

}  // namespace brinehold
