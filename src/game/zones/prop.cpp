/*
 * Shows, hides and tints a gear model; hiding takes the copy with it, while scale and colour must
 * be given to the copy separately.
 */
#include "game/zones/prop.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace brinehold {

namespace {

/// Keeps the tier's colour readable under water and at night.
constexpr float glow = 0.25f;

}  // namespace

void prop::load(Object& parent, float scale) {
    show();
    object().attach_to(parent);
    object().set_local_scale(scale);
}

void prop::unload() {
    hide();
    if (secondary) secondary->hide();
}

void prop::generate_secondary() {
    // A second call keeps the existing copy, and a prop without `make_copy` stays without one.
    if (!secondary && make_copy) secondary = make_copy();
}

void prop::set_color(Color color) {
    for (const auto& renderer : mesh_renderers) {
        Material& material = renderer->own_material();
        material.color = color;
        material.emission = color * Color{glow, glow, glow, glow};
    }
}

}  // namespace brinehold
