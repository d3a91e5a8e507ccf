#pragma once

#include <functional>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

/// A model of a piece of gear: a float, a net on a rig's rope, an item in the upgrade viewer.
class prop : public Component {
public:
    /// Left alone when the catalogue hides its props.
    bool independent = false;
    /// The copy for a rig's second arm.
    Ref<prop> secondary;
    /// The parts that take the tier's colour.
    Refs<MeshRenderer> mesh_renderers;
    /// Builds another of this prop. Only those that hang from a rig need one.
    std::function<prop&()> make_copy;

    /// Shows it at `parent`.
    void load(Object& parent, float scale);
    /// Hides it and its copy.
    void unload();
    void generate_secondary();
    void set_color(Color color);
};

}  // namespace brinehold
