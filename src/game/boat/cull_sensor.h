#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;

/// A trigger that shows a stretch of land, a port or a parked boat only while someone is near.
class cull_sensor : public Component {
public:
    /// The boat that it belongs to, if any.
    Ref<brinehold::boat> boat;
    /// What it shows.
    Ref<Object> terrain;

    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    /// Hides `terrain`, unless that is the current boat or a dinghy on a davit.
    void deactivate();
};

}  // namespace brinehold
