/*
 * Draws a line of text as a textured quad that is typeset late: a new text or font drops the mesh,
 * and the next `mesh_to_draw` builds it again.
 */
#include "engine/graphics/world_text.h"

#include <algorithm>

#include "engine/graphics/mesh_builder.h"
#include "engine/scene/scene.h"

namespace brinehold {

WorldText::WorldText(float line_height, float max_width, Font font)
    : MeshRenderer(nullptr, lit_material()), room_(max_width, line_height), font_(font) {
    own_material().blend = Blend::transparent;
}

void WorldText::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    mesh = nullptr;
}

Bounds WorldText::bounds() const {
    // The whole room rather than the lettering, so it is known before anything is typeset.
    const Vec3 half{room_ * 0.5f, 0};
    return Bounds{-half, half}.transformed(object().world_matrix());
}

MeshPtr WorldText::mesh_to_draw(float /*distance*/) {
    if (!mesh && !text_.empty()) typeset();
    own_material().color = color;
    return mesh;
}

void WorldText::typeset() {
    constexpr int pixels_per_em = 64;
    Bitmap line = scene().platform().typesetter->render(font_, pixels_per_em, text_);
    if (line.width == 0 || line.height == 0) return;
    const Vec2 pixels{line.width, line.height};
    // The tighter side sets one scale for both, which keeps the proportions: 640 by 80 pixels in a
    // room of 3 by 0.4 m are scaled by 0.0046875 to 3 by 0.375 m.
    const Vec2 half = pixels * std::min(room_.x / pixels.x, room_.y / pixels.y) * 0.5f;
    own_material().texture = std::make_shared<Texture>(std::move(line));
    mesh = MeshBuilder().quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}).build();
}

}  // namespace brinehold
