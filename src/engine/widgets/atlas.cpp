#include "engine/widgets/atlas.h"

#include <algorithm>

namespace brinehold {

namespace {
constexpr int page_pixels = 1024;
constexpr int gutter = 2;
constexpr std::size_t most_pages = 4;

enum class Kind : std::uint64_t { solid, disc, glyph };

std::uint64_t key_of(Kind kind, int a = 0, int b = 0, int c = 0) {
    return std::uint64_t(kind) << 60 | std::uint64_t(a) << 44 | std::uint64_t(b) << 28 | std::uint64_t(c);
}
}  // namespace

const Atlas::Piece& Atlas::glyph(Font font, int pixels, char32_t character) {
    const std::uint64_t key = key_of(Kind::glyph, int(font), pixels, int(character));
    if (const auto found = pieces_.find(key); found != pieces_.end()) return found->second;
    const Glyph drawn = typesetter_.glyph(font, pixels, character);
    return pieces_[key] = pack(drawn.bitmap, drawn.offset);
}

const Atlas::Piece& Atlas::disc(int radius, float rim, int softness) {
    const std::uint64_t key = key_of(Kind::disc, radius, softness, int(rim * 4));
    if (const auto found = pieces_.find(key); found != pieces_.end()) return found->second;
    // Two more pixels in the middle give the straight edges something even to stretch.
    const int side = 2 * (radius + softness) + 2;
    const auto shade = [&](Vec2 uv) {
        const Vec2 beyond_middle = glm::max(glm::abs(uv - 0.5f) * float(side) - 1.0f, 0.0f);
        const float outside = glm::length(beyond_middle) - float(radius);
        const float fade = 1 - inverse_lerp(0, float(softness), outside);
        const float outer = softness > 0 ? fade * fade : clamp01(0.5f - outside);
        return Color::white.with_alpha(outer * (rim > 0 ? clamp01(0.5f + outside + rim) : 1));
    };
    return pieces_[key] = pack(Bitmap::generate(side, side, shade), Vec2{0});
}

const Atlas::Piece& Atlas::solid() {
    Piece& piece = pieces_[key_of(Kind::solid)];
    if (!piece.page) {
        piece = pack(Bitmap(4, 4, Color::white), Vec2{0});
        piece.uv = {piece.uv.centre(), piece.uv.centre()};
    }
    return piece;
}

void Atlas::tidy() {
    if (pages_.size() <= most_pages) return;
    pieces_.clear();
    pages_.clear();
}

Atlas::Piece Atlas::pack(const Bitmap& bitmap, Vec2 offset) {
    if (cursor_.x + bitmap.width + gutter > page_pixels)
        cursor_ = {gutter, cursor_.y + std::exchange(shelf_height_, 0)};
    if (pages_.empty() || cursor_.y + bitmap.height + gutter > page_pixels) {
        // Clear but white, so that filtering does not darken the edges.
        pages_.push_back(std::make_shared<Texture>(Bitmap(page_pixels, page_pixels, Color::white.with_alpha(0))));
        pages_.back()->mipmaps = false;
        cursor_ = {gutter, gutter};
        shelf_height_ = 0;
    }
    pages_.back()->edit().paste(bitmap, cursor_.x, cursor_.y);
    const Vec2 corner = cursor_, size(bitmap.width, bitmap.height);
    cursor_.x += bitmap.width + gutter;
    shelf_height_ = std::max(shelf_height_, bitmap.height + gutter);
    return {
        pages_.back(), {corner / float(page_pixels), (corner + size) / float(page_pixels)}, {offset, offset + size}};
}

}  // namespace brinehold
