#pragma once

#include <array>
#include <memory>

#include "engine/graphics/texture.h"

namespace brinehold {

enum class Blend {
    opaque,
    /// Opaque, with holes where the alpha is below a half: netting and lettering.
    cutout,
    transparent,
    additive,
    /// Unseen, but the sea is not drawn behind it. Lay one over an open boat's cockpit to keep the water out.
    water_mask,
};

/// A picture laid over the paint by its alpha. Outside 0..1 it shows only if its texture repeats.
struct Decal {
    TexturePtr texture;
    Color color;
    Vec2 tiling{1}, offset{0};
};

/// How a surface looks: vertex colour x `color` x `texture`, under the decals, in the light.
/// Materials are shared; `copy` one before tinting it for a single object.
class Material {
public:
    Color color;
    TexturePtr texture;
    Vec2 tiling{1}, offset{0};
    /// Added to `offset` for each second of game time.
    Vec2 scroll{0};
    std::array<Decal, 2> decals;

    bool lit = true;
    /// 0 is chalk; 1 has a tight highlight and mirrors the sky at its edges.
    float gloss = 0.2f;
    /// 1 mirrors the surroundings in its own colour.
    float metal = 0;
    /// Light of its own, times the vertex colour.
    Color emission = Color::black;
    /// The emission shows only as it gets dark: windows and street lamps.
    bool glows_at_night = false;

    Blend blend = Blend::opaque;
    bool two_sided = false;
    bool fogged = true;
    /// Drawn over whatever is in front of it.
    bool on_top = false;
    /// Among things that are seen through, a higher order is drawn later; equals go from far to near.
    int order = 0;

    std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }
};
using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr lit_material(Color color = Color::white, float gloss = 0.2f, float metal = 0);
/// Transparent if the colour's alpha is below 1.
MaterialPtr unlit_material(Color color = Color::white, TexturePtr texture = nullptr);
/// Lit and glossy, like glass.
MaterialPtr transparent_material(Color color);
/// Unlit, two-sided light that is added to what lies behind.
MaterialPtr additive_material(Color color, TexturePtr texture = nullptr);
/// Lit in `color`, and shining in it.
MaterialPtr emissive_material(Color color, bool only_at_night = false);
MaterialPtr water_mask_material();
/// The one shared white, matt material, which shows a mesh in its vertex colours.
const MaterialPtr& plain_material();

}  // namespace brinehold
