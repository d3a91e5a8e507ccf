#pragma once

#include <array>

#include "engine/scene/object.h"

namespace brinehold {

class touchbox;

/// The most berths that a screen shows of one marina.
inline constexpr int most_berths = 7;

/// The strip of berths on the berth screen. Its arrows swap over as the camera goes round the pier.
class dock_navigation : public Component {
public:
    Ref<Object> hud;
    /// For each berth, its state and the mark that it is the one in view.
    std::array<Ref<Image>, most_berths> circles, rings;
    Ref<Object> button_left, button_right;
    Ref<brinehold::touchbox> touchbox;
    bool front_side_facing = false;

    void on_update() override;
    void load_metadata();
    void move_left() { step(-1); }
    void move_right() { step(1); }

private:
    void face_camera();
    /// The berth that lies to the left (-1) or right (1) on the screen; it may not exist.
    int neighbour(int side) const;
    void step(int side);
};

}  // namespace brinehold
