#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class boat;
class rig;

/// The open working deck of a boat, in the boat's own coordinates with the bow towards +z. Rigs are sized from it.
struct WorkDeck {
    /// The deck's height above the boat's origin.
    float height = 0.6f;
    /// Where it ends at the stern, and where it begins behind the cabin.
    float aft_z = -4, fore_z = -1;
    /// From rail to rail.
    float beam = 3;
};

/// Builds the hidden deck machinery for a slot of that type under the boat's object, for `gear_data::rig`.
/// None for a type that shows nothing on deck. A davit comes complete with its `davit` component.
Ref<rig> build_gear_rig(boat& owner, gear_type type, const WorkDeck& deck);

/// The pool's template for the four ropes that every rig shares.
Object& build_rope_rig(Object& parent);

}  // namespace brinehold
