#pragma once

#include "engine/widgets/controls.h"

namespace brinehold {

/// The chart itself, or something that lies on it: a drag pans the map, and only a finger that stays put is a tap.
class ChartArea : public PointerArea {
public:
    /// Where the finger came down, in pixels.
    Event<Vec2> on_tap;

    void press(const Pointer& pointer) override { pressed_at_ = pointer.position; }
    void lift(const Pointer& pointer, bool tapped) override;
    void enter() override;
    void leave() override;

protected:
    std::string bound_name() const override { return on_tap.name(); }

private:
    Vec2 pressed_at_{0};
};

}  // namespace brinehold
