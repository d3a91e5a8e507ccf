#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace brinehold {

class boat;

/// The boat that a sensor or a ray has met, or none if it met something else.
Ref<boat> boat_of(const Collider& collider);
/// It is the hull of the boat in play.
bool is_current_hull(const Collider& collider);

}  // namespace brinehold
