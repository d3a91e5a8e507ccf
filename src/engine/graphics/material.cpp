/*
 * Builds materials for the usual kinds of surface, each a new object except the plain one. The
 * makers stack: each starts from the lit or the unlit one and overrides a few fields, so a change
 * to those two reaches the rest.
 */
#include "engine/graphics/material.h"

namespace brinehold {

MaterialPtr lit_material(Color color, float gloss, float metal) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->gloss = gloss;
    material->metal = metal;
    return material;
}

MaterialPtr unlit_material(Color color, TexturePtr texture) {
    MaterialPtr material = lit_material(color);
    material->lit = false;
    material->texture = std::move(texture);
    if (color.a < 1) material->blend = Blend::transparent;
    return material;
}

MaterialPtr transparent_material(Color color) {
    MaterialPtr material = lit_material(color, 0.9f);
    material->blend = Blend::transparent;
    return material;
}

MaterialPtr additive_material(Color color, TexturePtr texture) {
    MaterialPtr material = unlit_material(color, std::move(texture));
    // Replaces the transparent blend that a colour with alpha below 1 has just been given.
    material->blend = Blend::additive;
    material->two_sided = true;
    return material;
}

MaterialPtr emissive_material(Color color, bool only_at_night) {
    MaterialPtr material = lit_material(color);
    material->emission = color;
    material->glows_at_night = only_at_night;
    return material;
}

MaterialPtr water_mask_material() {
    MaterialPtr material = unlit_material();
    material->blend = Blend::water_mask;
    material->two_sided = true;
    return material;
}

const MaterialPtr& plain_material() {
    // Made on the first call and shared by all callers, so changing it changes every mesh that
    // uses it.
    static const MaterialPtr material = lit_material();
    return material;
}

}  // namespace brinehold
