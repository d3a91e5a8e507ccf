#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class pin;

/// Collects the boat's own gear, and any chest, that is within reach of its deck.
class pickup_sensor : public Component {
public:
    Ref<brinehold::boat> boat;
    /// In the order in which they came into reach.
    Refs<pin> pin_list;
    /// The sphere on this object.
    Ref<Collider> trigger;

    void on_enable() override;
    void on_disable() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    /// Shows the first pin in reach on the helm, or hides the helm's gear panel.
    void queue_next_pin();
    bool reaches(Ref<pin> candidate) const;
    void forget(Ref<pin> gone);

private:
    Routine rescan();
};

/// The drone's trigger, which finds chests.
class pickup_sensor_drone : public Component {
public:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace brinehold
