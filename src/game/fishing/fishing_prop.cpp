/*
 * Gives each paint group of a model its own material and later recolours it. load_local_data comes
 * first, because it makes the copies that load() then colours through set_color.
 */
#include "game/fishing/fishing_prop.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void prop_material_group::load() {
    const ui_hud& hud = *ui_hud::instance;
    switch (material_type) {
        case material_type::wood: return load(hud.woods.at(material_index));
        case material_type::metal: return load(hud.metals.at(material_index));
        case material_type::fabric: return load(hud.fabrics.at(material_index));
        case material_type::plastic: return load(hud.plastics.at(material_index));
        default: return;
    }
}

void prop_material_group::load(const material_selection& selection) {
    // A copy, so that set_color on one model leaves the shared paint list as it was.
    local_material = selection.material_basic->copy();
    load_material(local_material);
    if (!skinned_mesh_renderer) return;
    // Each slot gets a separate copy, which set_color does not reach; pole::load paints these two
    // itself.
    for (std::size_t slot : {0, 1}) skinned_mesh_renderer->set_material(selection.material_basic->copy(), slot);
}

void prop_material_group::set_color(Color color) { local_material->color = color; }

void prop_material_group::load_material(const MaterialPtr& material) {
    for (const Ref<MeshRenderer>& renderer : mesh_renderers) renderer->set_material(material);
}

void fishing_prop::load_local_data() {
    for (prop_material_group& group : material_groups) group.load();
}

void fishing_prop::load(const fishing_gear_profile& profile) {
    // Colours go by group index, and a custom group uses up its index too: with three colours and
    // group 1 custom, groups 0 and 2 take colours 0 and 2.
    for (std::size_t i = 0; i < material_groups.size(); ++i) {
        prop_material_group& group = material_groups[i];
        if (group.material_type == material_type::custom) {
            if (profile.custom_material) group.load_material(profile.custom_material);
        } else if (i < profile.colors.size()) {
            group.set_color(profile.colors[i]);
        } else {
            break;
        }
    }
}

}  // namespace brinehold
