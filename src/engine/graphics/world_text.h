#pragma once

#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/typesetter.h"

namespace brinehold {

/// One line of lettering in the world, centred on its object: a name on a hull, a sign. It reads left to right along
/// the object's +x for someone looking along its +z. The text is never parsed for markup.
class WorldText : public MeshRenderer {
public:
    /// Metres. A longer line shrinks to fit `max_width`.
    explicit WorldText(float line_height = 0.4f, float max_width = 3, Font font = Font::script);

    Color color;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void set_font(Font font) {
        font_ = font;
        mesh = nullptr;
    }

    Bounds bounds() const override;
    MeshPtr mesh_to_draw(float distance) override;

private:
    void typeset();

    std::string text_;
    Vec2 room_;
    Font font_;
};

}  // namespace brinehold
