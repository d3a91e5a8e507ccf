#pragma once

#include "engine/scene/component.h"
#include "game/fishing/fishing_profile.h"

namespace brinehold {

/// One fishing spot in the rod selector.
class rod_slot : public Component {
public:
    /// Marks the spot in use.
    Ref<Object> arrow;
    Ref<Image> icon;
    ProfilePtr fishing_profile;

    void load_metadata(ProfilePtr spot);
    /// Moves the rod to the spot, or offers a locked one for sale.
    void toggle();
};

/// The rod selector, with a layout for boats of 2, 4 and 6 spots.
class rod_holder : public Component {
public:
    Ref<Object> slots_2_root, slots_4_root, slots_6_root;
    Refs<rod_slot> slots_2, slots_4, slots_6;

    void load_metadata();
};

}  // namespace brinehold
