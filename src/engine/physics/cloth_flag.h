#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brinehold {

/// A flag that streams in the wind and in the rush of its own travel. Its object is the top of the hoist, and is
/// meant to stay unrotated. Enabling it starts it afresh, hanging limp.
class ClothFlag : public Component {
public:
    static constexpr int columns = 9, rows = 4;

    /// Local metres along the fly and down the hoist.
    Vec2 size{0.75f, 0.48f};
    /// Metres a second, in world space.
    Vec3 wind{2.5f, 0, -3};
    /// If set, it is given the cloth's mesh, and must start without one.
    Ref<MeshRenderer> renderer;

    /// The cloth in local space, row by row from the top, each from the hoist outwards.
    std::vector<Vec3> points() const;

    void on_enable() override;
    void on_late_update() override;

private:
    void draw();

    /// The wind that the flag feels, smoothed.
    Vec3 breeze_{0};
    Vec3 last_position_{0};
    float ripple_ = 0;
};

}  // namespace brinehold
