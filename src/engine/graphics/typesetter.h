#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace brinehold {

/// `display` is the rounded sign-painter's face for titles, `script` the brush hand for boat names.
enum class Font { regular, medium, bold, display, display_light, display_outline, script, icons };

/// One character, white with its shape in the alpha.
struct Glyph {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's bottom left corner, in pixels.
    Vec2 offset{0};
};

/// Measures and draws characters. Measures are in ems, so that text lays out alike at every resolution.
class Typesetter {
public:
    virtual ~Typesetter() = default;
    /// How far the pen moves for `character`, with the kerning against `next` (0 for none).
    virtual float advance(Font font, char32_t character, char32_t next) = 0;
    virtual float cap_height(Font font) = 0;
    /// `pixels` is the size of the em.
    virtual Glyph glyph(Font font, int pixels, char32_t character) = 0;
    /// One line of UTF-8 in white, as tall as the font's line and as wide as it needs.
    virtual Bitmap render(Font font, int pixels, std::string_view text) = 0;
};

}  // namespace brinehold
