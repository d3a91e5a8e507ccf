#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Throws spray from the bow and the propeller by the ship's speed, and turns its paddle wheel if it has one.
class BoatMotion : public Component {
public:
    Ref<Ship> ship;
    Refs<ParticleSystem> bow_spray;
    Ref<ParticleSystem> propeller_wash;
    Ref<Object> paddle_wheel;

    void on_update() override;
};

class HullLines;

/// Gives a boat its wake and its spray.
BoatMotion& add_boat_motion(Ship& ship, const HullLines& lines);

}  // namespace brinehold
