#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/boat/material_group.h"
#include "game/boat/material_selection.h"

namespace brinehold {

struct fishing_gear_profile;

/// The parts of a tackle model that are painted alike.
struct prop_material_group {
    std::string name;
    brinehold::material_type material_type = brinehold::material_type::plastic;
    /// Into the shared paint list of that type.
    int material_index = 0;
    Refs<MeshRenderer> mesh_renderers;
    /// The rod's blank, which has two materials.
    Ref<MeshRenderer> skinned_mesh_renderer;
    /// This group's own copy of its paint.
    std::shared_ptr<Material> local_material;

    void load();
    void load(const material_selection& selection);
    void set_color(Color color);
    void load_material(const std::shared_ptr<Material>& material);
};

/// A pooled model of a piece of tackle.
class fishing_prop : public Component {
public:
    std::vector<prop_material_group> material_groups;
    /// On a hook, where the bait hangs.
    Ref<Object> bait_hook_point;

    /// Prepares a new copy, once.
    virtual void load_local_data();
    /// Paints the model in a tier's colours.
    virtual void load(const fishing_gear_profile& profile);
};

/// A rod's grip and reel seat.
class handle : public fishing_prop {
public:
    Ref<Object> reel_casting, reel_spinning;
};

class reel : public fishing_prop {
public:
    /// The crank, which turns about its x axis.
    Ref<Object> handle;
    /// The rotor, which turns about its y axis.
    Ref<Object> spinner;
    /// Lays the line on the spool.
    Ref<Animator> guide;
    /// The bail: "popped" and "lock".
    Ref<Animator> arc;
    Ref<Object> spool, drag, line_spool;
    /// Shown while the bail is open, when the line leaves from `cast_spin_line_pt`. A casting reel has neither.
    Ref<Object> cast_spin, cast_spin_line_pt;
    Refs<Object> line_pts;
    Ref<MeshRenderer> line_spool_renderer;
};

}  // namespace brinehold
