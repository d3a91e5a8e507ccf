#pragma once

#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "game/boat/material_selection.h"

namespace brinehold {

class ui_hud;

BOOST_DEFINE_ENUM_CLASS(material_type, wood, metal, fabric, plastic, custom)

/// One paintable part of a boat. It owns its materials, so painting it changes no other boat.
struct material_group {
    std::string name;
    /// Which shared list its finish comes from. A custom group is given its two local materials by its builder.
    brinehold::material_type material_type = brinehold::material_type::plastic;
    int material_index = 0, default_material_index = 0;
    Color color;
    /// Tiling of the finish.
    Vec2 scale{1};
    Refs<MeshRenderer> mesh_renderers, mesh_renderers_no_decal;

    bool decal_enabled = false;
    /// Into `ui_hud::decals`; 0 is none.
    int decal_index_A = 0, decal_index_B = 0;
    Color decal_color_A, decal_color_B;
    Vec2 decal_scale_A{1}, decal_scale_B{1}, decal_offset_A{0}, decal_offset_B{0};

    bool materials_unlocked = false, decal_layer_A_unlocked = false, decal_layer_B_unlocked = false;
    std::shared_ptr<Material> local_material, local_material_no_decal;

    /// Takes the finish at `material_index`, then updates.
    void load();
    void load(const material_selection& selection);
    /// Writes colour, tiling and decals into its materials.
    void update();
    void set_color(Color paint);
    /// For editing a template: returns to the default finish and puts the shared materials themselves on it.
    void load_shared_materials(const ui_hud& hud);
    void save_data() {}
    void load_data() {}
};

}  // namespace brinehold
