#pragma once

#include <array>

#include "engine/scene/object.h"

namespace brinehold {

class marina;
class touchbox;

/// The most berths that a screen shows of one marina.
inline constexpr int most_berths = 7;
/// A screen's fields that stand for one berth each, in berth order.
using BerthImages = std::array<Ref<Image>*, most_berths>;

/// Shows the state of each of the marina's berths, and hides the circles that are left over.
void show_berth_states(const marina& place, const BerthImages& circles);

/// The strip of berths on the berth screen. Its arrows swap over as the camera goes round the pier.
class dock_navigation : public Component {
public:
    Ref<Object> hud;
    /// For each berth, its state and the mark that it is the one in view. The general one is berth 0.
    Ref<Image> circle_general, circle_A, circle_B, circle_C, circle_D, circle_E, circle_F;
    Ref<Image> ring_general, ring_A, ring_B, ring_C, ring_D, ring_E, ring_F;
    Ref<Object> button_left, button_right;
    Ref<brinehold::touchbox> touchbox;
    bool front_side_facing = false;

    BerthImages circles() {
        return {&circle_general, &circle_A, &circle_B, &circle_C, &circle_D, &circle_E, &circle_F};
    }
    BerthImages rings() { return {&ring_general, &ring_A, &ring_B, &ring_C, &ring_D, &ring_E, &ring_F}; }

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
