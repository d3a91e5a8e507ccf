#include "engine/widgets/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brinehold {

namespace {
constexpr int page_pixels = 1024;
constexpr int gutter = 2;
constexpr std::size_t spare_pages = 3;

/// Small letters are drawn so many times too large, and keep that many columns to a pixel.
constexpr int oversampling = 3;
constexpr float largest_oversampled = 60;

enum class Kind : std::uint64_t { solid, disc, glyph, letter };

std::uint64_t key_of(Kind kind, int a = 0, int b = 0, int c = 0) {
    return std::uint64_t(kind) << 60 | std::uint64_t(a) << 44 | std::uint64_t(b) << 28 | std::uint64_t(c);
}

/// Each texel is the ink in a whole pixel round it. The offset comes out in pixels.
Glyph filtered(const Glyph& large) {
    constexpr int reach = oversampling / 2;
    // Light strokes on a dark ground look thinner than they are.
    constexpr float weight = 0.8f;
    const Bitmap& ink = large.bitmap;
    if (ink.width == 0) return {};
    const float bottom = std::floor(large.offset.y / oversampling);
    const int rows_below = int(large.offset.y - bottom * oversampling);
    Glyph small{Bitmap::white(ink.width + 2 * reach, (rows_below + ink.height + oversampling - 1) / oversampling),
                {(large.offset.x - reach) / oversampling, bottom}};
    for (int y = 0; y < small.bitmap.height; ++y) {
        const int low = y * oversampling - rows_below;
        for (int x = 0; x < small.bitmap.width; ++x) {
            float sum = 0;
            for (int row = std::max(low, 0); row < std::min(low + oversampling, ink.height); ++row)
                for (int column = std::max(x - 2 * reach, 0); column < std::min(x + 1, ink.width); ++column)
                    sum += ink.get(column, row).a;
            small.bitmap.set(x, y, Color::white.with_alpha(std::pow(sum / (oversampling * oversampling), weight)));
        }
    }
    return small;
}
}  // namespace

const Atlas::Piece& Atlas::letter(Font font, float pixels, char32_t character) {
    if (pixels > largest_oversampled) return glyph(font, int(std::lround(pixels)), character);
    const int large_pixels = std::max(1, int(std::lround(pixels * oversampling)));
    const std::uint64_t key = key_of(Kind::letter, int(font), large_pixels, int(character));
    if (const auto found = pieces_.find(key); found != pieces_.end()) return found->second;
    const Glyph drawn = filtered(typesetter_.glyph(font, large_pixels, character));
    Piece piece = pack(drawn.bitmap, drawn.offset);
    piece.box.max.x = piece.box.min.x + piece.box.size().x / oversampling;
    return pieces_[key] = piece;
}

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
    // One frame of a very large screen may fill several pages, which must not be thrown away frame after frame.
    if (first_frame_pages_ == 0) first_frame_pages_ = pages_.size();
    if (pages_.size() <= first_frame_pages_ + spare_pages) return;
    first_frame_pages_ = 0;
    pieces_.clear();
    pages_.clear();
}

Atlas::Piece Atlas::pack(const Bitmap& bitmap, Vec2 offset) {
    if (cursor_.x + bitmap.width + gutter > page_pixels)
        cursor_ = {gutter, cursor_.y + std::exchange(shelf_height_, 0)};
    if (pages_.empty() || cursor_.y + bitmap.height + gutter > page_pixels) {
        // White, so that filtering does not darken the edges, and so one channel, the alpha, is enough.
        pages_.push_back(std::make_shared<Texture>(Bitmap::white(page_pixels, page_pixels)));
        pages_.back()->mipmaps = false;
        cursor_ = {gutter, gutter};
        shelf_height_ = 0;
    }
    pages_.back()->edit_rows(cursor_.y, cursor_.y + bitmap.height).paste(bitmap, cursor_.x, cursor_.y);
    const Vec2 corner = cursor_, size(bitmap.width, bitmap.height);
    cursor_.x += bitmap.width + gutter;
    shelf_height_ = std::max(shelf_height_, bitmap.height + gutter);
    return {
        pages_.back(), {corner / float(page_pixels), (corner + size) / float(page_pixels)}, {offset, offset + size}};
}

}  // namespace brinehold
