#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

/// The model of a species, shared by the fight, the results and the aquarium. It faces +z and is 36 inches long.
class fish : public Component {
public:
    /// Swims; its speed is how hard.
    Ref<Animator> anim;
    Ref<MeshRenderer> mesh_renderer;
    /// Where each landing tool takes hold, with y along the tool towards the hand. The side point may be absent.
    Ref<Object> gaff_hook_point, gaff_side_hook_point, gripper_hook_point;
    /// What the aquarium's camera aims at.
    Ref<Object> center_bone;

    /// Puts the model on the line, at the hooked fish's size.
    void attach_fish_pivot();
    /// Hangs the model from the landing tool for its size.
    void gaff();
    void load_aquarium();
    /// White shows the species' own colours, black its silhouette.
    void set_tint(Color tint);
};

}  // namespace brinehold
