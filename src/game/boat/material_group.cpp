/*
 * Gives a boat part its finish: picks an entry from the shared list for its material type, copies
 * that entry's materials, puts the copies on the part's renderers and writes colour, tiling and
 * decals into them. load() ends in update(), which serves alone when only the paint changes.
 * load_shared_materials() skips the copying and colours the shared materials themselves.
 */
#include "game/boat/material_group.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

/// None for a custom group.
const std::vector<material_selection>* finishes(const ui_hud& hud, material_type type) {
    switch (type) {
        case material_type::wood: return &hud.woods;
        case material_type::metal: return &hud.metals;
        case material_type::fabric: return &hud.fabrics;
        case material_type::plastic: return &hud.plastics;
        default: return nullptr;
    }
}

void dress(const Refs<MeshRenderer>& parts, const MaterialPtr& material) {
    for (Ref<MeshRenderer> part : parts) part->set_material(material);
}

Decal decal_layer(int picture, Color color, Vec2 tiling, Vec2 offset) {
    const std::vector<TexturePtr>& pictures = ui_hud::instance->decals;
    // The first picture is blank, and need not be drawn.
    return {picture > 0 && picture < std::ssize(pictures) ? pictures[picture] : nullptr, color, tiling, offset};
}

}  // namespace

void material_group::load() {
    if (const auto* list = finishes(*ui_hud::instance, material_type)) {
        // An index outside the list, such as 12 in a list of 10, is replaced for good by the
        // default. The default itself must be valid, because at() throws otherwise.
        if (material_index < 0 || material_index >= std::ssize(*list)) material_index = default_material_index;
        load(list->at(material_index));
    }
    update();
}

// Tiling, decals and the colour of the copy without decals are left to update(), which has to
// follow.
void material_group::load(const material_selection& selection) {
    local_material = (decal_enabled ? selection.material_decal : selection.material_basic)->copy();
    local_material_no_decal = selection.material_basic->copy();
    local_material->color = color;
    dress(mesh_renderers, local_material);
    dress(mesh_renderers_no_decal, local_material_no_decal);
}

void material_group::update() {
    // Either material may be null, as a custom group can arrive here without them.
    for (Material* material : {local_material.get(), local_material_no_decal.get()}) {
        if (!material) continue;
        material->color = color;
        material->tiling = scale;
    }
    if (local_material)
        local_material->decals = {decal_layer(decal_index_A, decal_color_A, decal_scale_A, decal_offset_A),
                                  decal_layer(decal_index_B, decal_color_B, decal_scale_B, decal_offset_B)};
}

void material_group::set_color(Color paint) {
    color = paint;
    update();
}

void material_group::load_shared_materials(const ui_hud& hud) {
    material_index = default_material_index;
    const auto* list = finishes(hud, material_type);
    if (!list) return;
    const material_selection& selection = list->at(material_index);
    const MaterialPtr& front = decal_enabled ? selection.material_decal : selection.material_basic;
    front->color = selection.material_basic->color = color;
    dress(mesh_renderers, front);
    dress(mesh_renderers_no_decal, selection.material_basic);
}

}  // namespace brinehold
