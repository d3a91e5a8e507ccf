#include "engine/backend/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/installed_assets.h"
#include "engine/backend/surface.h"

namespace brinehold {

namespace {
/// Measures are taken once, so large that rounding to pixels does not show.
constexpr int measuring_pixels = 1000;
/// In ems. The heavy faces' own blanks let words run together.
constexpr float narrowest_blank = 0.28f;
constexpr SDL_Color ink{255, 255, 255, 255};

std::string file_of(Font font) {
    const std::string inter = installed::inter_folder, national_park = installed::national_park_folder;
    switch (font) {
        case Font::regular: return inter + "/Inter-Regular.otf";
        case Font::medium: return inter + "/Inter-SemiBold.otf";
        case Font::bold: return inter + "/Inter-Bold.otf";
        case Font::display: return national_park + "/NationalPark-Heavy.otf";
        case Font::display_light: return national_park + "/NationalPark-Regular.otf";
        case Font::display_outline: return national_park + "/NationalPark-Outline.otf";
        case Font::script: return installed::lobster_font;
        case Font::icons: break;
    }
    return installed::icon_font;
}

/// The part of `cell` that has ink, and where its bottom left corner lies in the cell.
Glyph trimmed(const Bitmap& cell) {
    glm::ivec2 low{cell.width, cell.height}, high{0};
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (cell.get(x, y).a > 0) low = glm::min(low, {x, y}), high = glm::max(high, {x + 1, y + 1});
    if (high.x == 0) return {};
    Glyph glyph{Bitmap(high.x - low.x, high.y - low.y), low};
    glyph.bitmap.paste(cell, -low.x, -low.y);
    return glyph;
}

/// From whole lines, because only those are shaped with the font's pair tables. The stems on either side keep
/// overhanging ink out of the widths.
int kerning(TTF_Font* face, char32_t first, char32_t second) {
    const auto width_of = [face](std::initializer_list<char32_t> characters) {
        std::vector<Uint16> line{'H'};
        line.insert(line.end(), characters.begin(), characters.end());
        line.insert(line.end(), {'H', 0});
        int width = 0;
        TTF_SizeUNICODE(face, line.data(), &width, nullptr);
        return width;
    };
    return width_of({first, second}) - width_of({first}) - width_of({second}) + width_of({});
}

class InstalledFonts final : public Typesetter {
public:
    InstalledFonts() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot read fonts: ") + TTF_GetError());
    }
    ~InstalledFonts() override {
        for (const auto& [font, face] : faces_) TTF_CloseFont(face.handle);
        TTF_Quit();
    }

    float advance(Font font, char32_t character, char32_t next) override {
        const std::uint64_t pair = std::uint64_t(font) << 48 | std::uint64_t(character) << 24 | next;
        const auto [entry, is_new] = advances_.try_emplace(pair);
        if (is_new) {
            const Font source = having(font, character);
            TTF_Font* face = sized(source, measuring_pixels);
            int width = 0;
            TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &width);
            // The brush hand would answer for its ligatures, which are not drawn.
            if (next && character != U' ' && next != U' ' && source != Font::script)
                width += kerning(face, character, next);
            entry->second = std::max(float(width) / measuring_pixels, character == U' ' ? narrowest_blank : 0);
        }
        return entry->second;
    }

    float cap_height(Font font) override { return open(font).cap_height; }

    Glyph glyph(Font font, int pixels, char32_t character) override {
        TTF_Font* face = sized(having(font, character), pixels);
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr);
        if (right <= left || top <= bottom) return {};
        const Bitmap cell = take_surface(TTF_RenderGlyph32_Blended(face, character, ink));
        Glyph glyph = trimmed(cell);
        // The cell grows to hold ink that reaches behind the pen or above the line.
        glyph.offset += Vec2(std::min(left, 0), std::max(TTF_FontAscent(face), top) - cell.height);
        return glyph;
    }

    Bitmap render(Font font, int pixels, std::string_view text) override {
        SDL_Surface* line = TTF_RenderUTF8_Blended(sized(font, pixels), std::string(text).c_str(), ink);
        return line ? take_surface(line) : Bitmap(1, pixels);
    }

private:
    struct Face {
        TTF_Font* handle;
        int pixels;
        float cap_height;
    };

    Face& open(Font font) {
        if (const auto found = faces_.find(font); found != faces_.end()) return found->second;
        TTF_Font* handle = TTF_OpenFont(file_of(font).c_str(), measuring_pixels);
        if (!handle) throw std::runtime_error("cannot open the font " + file_of(font));
        TTF_SetFontHinting(handle, TTF_HINTING_NONE);
        int top = 0;
        TTF_GlyphMetrics32(handle, U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return faces_[font] = {handle, measuring_pixels, float(top) / measuring_pixels};
    }

    TTF_Font* sized(Font font, int pixels) {
        Face& face = open(font);
        if (std::exchange(face.pixels, pixels) != pixels) TTF_SetFontSize(face.handle, pixels);
        return face.handle;
    }

    /// The display faces have few characters; the text face stands in for the rest.
    Font having(Font font, char32_t character) {
        return TTF_GlyphIsProvided32(open(font).handle, character) ? font : Font::bold;
    }

    std::map<Font, Face> faces_;
    std::unordered_map<std::uint64_t, float> advances_;
};
}  // namespace

Typesetter& installed_fonts() {
    static InstalledFonts fonts;
    return fonts;
}

}  // namespace brinehold
