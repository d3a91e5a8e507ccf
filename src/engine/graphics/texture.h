#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace brinehold {

/// RGBA with 8 bits a channel and straight alpha, or white with only its alpha kept, in a quarter of the room. Row 0
/// is the bottom, like v = 0 and like the screen.
struct Bitmap {
    int width = 0, height = 0;
    /// 4, or 1 for white.
    int channels = 4;
    /// Row after row, `channels` bytes to a pixel.
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = Color::clear);
    /// White throughout, clear to begin with. Setting a colour keeps only its alpha.
    static Bitmap white(int columns, int rows);
    /// Asks `shade` for the colour at the centre of each pixel, given as 0..1.
    static Bitmap generate(int columns, int rows, const std::function<Color(Vec2 uv)>& shade);
    /// Draws an SVG document (shapes, paths, strokes and gradients; no text) to fit the size. Throws if it cannot.
    static Bitmap from_svg(const std::string& svg, int columns, int rows);

    Color get(int x, int y) const;
    void set(int x, int y, Color color);
    /// Copies `source` with its bottom left corner at (x, y). Into a white bitmap, only its alpha is copied.
    void paste(const Bitmap& source, int x, int y);
    /// The bytes of a PNG file.
    std::string to_png() const;
};

/// A picture that is made the first time that someone draws it, so a headless run never pays for it. Once the
/// renderer has its own copy, a picture that can be made again lets go of its pixels (see `let_go`).
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> make);
    explicit Texture(Bitmap bitmap);

    Vec2 size() const { return size_; }
    const Bitmap& bitmap() const;
    /// For changing the pixels in place.
    Bitmap& edit();
    /// For changing only the rows from `first` to before `end`, so that a copy need not be made again in whole.
    Bitmap& edit_rows(int first, int end);
    /// Changes with each edit.
    std::uint32_t version() const { return version_; }
    /// The first row and the row after the last that changed after `version`, none if `version` is current: as a
    /// band, so that it takes in rows between that did not change.
    std::pair<int, int> rows_changed_since(std::uint32_t version) const;
    /// Frees the pixels if `bitmap` can make the same ones again: not if they were given or edited, nor if the
    /// texture `keeps_pixels`.
    void let_go() const;

    bool repeats = false;
    bool mipmaps = true;
    /// For a picture that takes longer to make than a frame can spare.
    bool keeps_pixels = false;

private:
    Vec2 size_;
    std::function<Bitmap()> make_;
    mutable std::optional<Bitmap> bitmap_;
    std::uint32_t version_ = 0;
    /// When each row last changed, once a few have; before then, or after a whole `edit`, all rows did at this.
    std::vector<std::uint32_t> row_versions_;
    std::uint32_t whole_version_ = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

TexturePtr make_texture(int width, int height, std::function<Color(Vec2 uv)> shade);
/// `svg` is asked for the document on first use.
TexturePtr svg_texture(int width, int height, std::function<std::string()> svg);
/// A country's flag by its two-letter code in lower case, 4:3.
TexturePtr country_flag_texture(const std::string& code);

/// A symbol of the icon font; `engine/widgets/icons.h` names them all.
enum class Icon : char32_t {};

/// What an image shows: a texture, an icon, or nothing.
struct Sprite {
    TexturePtr texture;
    Icon icon{};

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    Sprite(TexturePtr picture) : texture(std::move(picture)) {}
    Sprite(Icon symbol) : icon(symbol) {}

    explicit operator bool() const { return texture || icon != Icon{}; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace brinehold
