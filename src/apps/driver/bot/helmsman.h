#pragma once

#include <functional>

#include "apps/driver/driver.h"

namespace brinehold {

/// Drives the boat with the lever and the steering arrows. Places are chart x and z, with clear water between them.
class Helmsman {
public:
    explicit Helmsman(Driver& player) : player_(player) {}

    /// Drags the lever to -1..1.
    void set_lever(float value);
    /// Heads for `target` at the lever's speed until `arrived`, mending the engine if it breaks down on the way.
    void steer_for(Vec2 target, const std::function<bool()>& arrived);
    /// Until the boat is about to pass it.
    void steer_to(Vec2 target);
    /// Closes the throttle and waits until the boat has lost way.
    void stop();

    /// Deploys the docked boat and runs out until it is clear of the harbour.
    void leave_harbour();
    /// Back to the berth that it left. Ends at the fish market, or at the berth if the hold is empty.
    void return_to_harbour();

    /// Plays the timing wheel of a repair or a haul to its end.
    void work_the_wheel();

private:
    Driver& player_;
    float lever_ = 0;
    Vec2 berth_{0};
};

}  // namespace brinehold
