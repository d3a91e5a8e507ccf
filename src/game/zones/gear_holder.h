#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// A boat's mast, with its navigation lights and the mounts for the radar and the aerials.
class gear_holder : public Component {
public:
    Refs<MeshRenderer> renderers;
    Ref<Object> radar_spawnpoint, antenna_spawnpoint_left, antenna_spawnpoint_right;
    Ref<MeshRenderer> light_left, light_right;
    Ref<LensFlare> flare_left, flare_right;

    void toggle_lights();
    void turn_on_lights() { set_lights(true); }
    void turn_off_lights() { set_lights(false); }

private:
    void set_lights(bool on);
};

}  // namespace brinehold
