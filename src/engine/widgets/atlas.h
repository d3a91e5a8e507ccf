#pragma once

#include <unordered_map>
#include <vector>

#include "engine/graphics/typesetter.h"

namespace brinehold {

/// Glyphs and rounded corners, drawn at the size in which they are shown and packed into a few textures.
class Atlas {
public:
    /// Larger things are drawn at this size and stretched.
    static constexpr float largest_pixels = 240;

    struct Piece {
        TexturePtr page;
        Area uv;
        /// Pixels; for a glyph, from the pen.
        Area box;
    };

    explicit Atlas(Typesetter& typesetter) : typesetter_(typesetter) {}

    /// To be placed on the pixel grid.
    const Piece& glyph(Font font, int pixels, char32_t character);
    /// For running text. Its baseline goes on the grid, but it may lie anywhere along it, which keeps the gaps even.
    const Piece& letter(Font font, float pixels, char32_t character);
    /// A disc or a ring that fills the piece, its blur included. Its quarters are the corners of a rounded rectangle.
    const Piece& disc(int radius, float rim, int softness);
    /// Plain white.
    const Piece& solid();
    /// Starts afresh if it has grown large with sizes that are no longer used. Call between frames.
    void tidy();

private:
    Piece pack(const Bitmap& bitmap, Vec2 offset);

    Typesetter& typesetter_;
    std::unordered_map<std::uint64_t, Piece> pieces_;
    std::vector<TexturePtr> pages_;
    /// How many the first frame after a fresh start filled.
    std::size_t first_frame_pages_ = 0;
    glm::ivec2 cursor_{0};
    int shelf_height_ = 0;
};

}  // namespace brinehold
