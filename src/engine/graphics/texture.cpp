/*
 * Stores pixels and tracks which of them have changed, so that a copy elsewhere can be brought up
 * to date in part. A texture either holds a given bitmap or calls its maker when the pixels are
 * first needed, and may drop and remake them until it is edited. Edits raise a version number,
 * recorded for the whole picture or row by row, and `rows_changed_since` compares a copy's version
 * with those records.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <array>

namespace brinehold {

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), bytes(std::size_t(columns) * rows * 4) {
    // An empty bitmap has no first pixel to set, and the bytes already start at zero.
    if (bytes.empty() || fill == Color::clear) return;
    set(0, 0, fill);
    // Each byte repeats the one four places back, which spreads the first pixel over the rest.
    for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i - 4];
}

Bitmap Bitmap::white(int columns, int rows) {
    Bitmap bitmap;
    bitmap.width = columns, bitmap.height = rows, bitmap.channels = 1;
    bitmap.bytes.resize(std::size_t(columns) * rows);
    return bitmap;
}

Bitmap Bitmap::generate(int columns, int rows, const std::function<Color(Vec2)>& shade) {
    Bitmap bitmap(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) bitmap.set(x, y, shade((Vec2(x, y) + 0.5f) / Vec2(columns, rows)));
    return bitmap;
}

Color Bitmap::get(int x, int y) const {
    const std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * channels];
    if (channels == 1) return Color::white.with_alpha(float(pixel[0]) / 255);
    return {float(pixel[0]) / 255, float(pixel[1]) / 255, float(pixel[2]) / 255, float(pixel[3]) / 255};
}

void Bitmap::set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * channels];
    // Adding a half rounds to the nearest step instead of down: 0.5 becomes 128.
    const auto byte = [](float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); };
    if (channels == 1)
        *pixel = byte(color.a);
    else
        for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = byte(channel);
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    // Clips the columns to both bitmaps. Pasting 10 columns at x = -3 into a width of 5 gives 3 to
    // 8, so source columns 3 to 7 land in 0 to 4. Without overlap, `first` is not below `last` and
    // nothing is copied.
    const int first = std::max(0, -x), last = std::min(source.width, width - x);
    for (int row = std::max(0, -y); first < last && row < std::min(source.height, height - y); ++row) {
        const std::uint8_t* from = &source.bytes[(std::size_t(row) * source.width + first) * source.channels];
        std::uint8_t* to = &bytes[(std::size_t(row + y) * width + x + first) * channels];
        const int count = last - first;
        if (channels == source.channels)
            std::copy_n(from, count * channels, to);
        else if (channels == 1)
            for (int i = 0; i < count; ++i) to[i] = from[i * 4 + 3];
        else
            for (int i = 0; i < count; ++i)
                std::ranges::copy(std::array<std::uint8_t, 4>{255, 255, 255, from[i]}, to + i * 4);
    }
}

Texture::Texture(int width, int height, std::function<Bitmap()> make) : size_(width, height), make_(std::move(make)) {}

Texture::Texture(Bitmap bitmap) : size_(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)) {}

const Bitmap& Texture::bitmap() const {
    if (!bitmap_) bitmap_ = make_();
    return *bitmap_;
}

void Texture::let_go() const {
    if (make_ && version_ == 0 && !keeps_pixels) bitmap_.reset();
}

// The version rises on the call, not on the writing, so call this again for later changes instead
// of keeping the reference.
Bitmap& Texture::edit() {
    bitmap();
    whole_version_ = ++version_;
    row_versions_.clear();
    return *bitmap_;
}

Bitmap& Texture::edit_rows(int first, int end) {
    bitmap();
    // Rows start from the last whole edit, so that a copy older than that still counts them as
    // changed.
    if (row_versions_.empty()) row_versions_.assign(std::size_t(bitmap_->height), whole_version_);
    ++version_;
    // An `end` before `first` becomes an empty range; the version rises even so.
    first = std::clamp(first, 0, bitmap_->height), end = std::clamp(end, first, bitmap_->height);
    std::fill(row_versions_.begin() + first, row_versions_.begin() + end, version_);
    return *bitmap_;
}

// Say rows 2 and 3 change at version 1 and row 7 at version 2. A copy at version 0 gets {2, 8},
// one at 1 gets {7, 8} and one at 2 gets {0, 0}.
std::pair<int, int> Texture::rows_changed_since(std::uint32_t version) const {
    const int height = int(size_.y);
    if (version < whole_version_) return {0, height};
    const auto newer = [version](std::uint32_t row) { return row > version; };
    const auto first = std::ranges::find_if(row_versions_, newer);
    if (first == row_versions_.end()) return {0, 0};
    const auto last = std::find_if(row_versions_.rbegin(), row_versions_.rend(), newer);
    return {int(first - row_versions_.begin()), int(row_versions_.rend() - last)};
}

TexturePtr make_texture(int width, int height, std::function<Color(Vec2)> shade) {
    // The maker captures by value because it runs after this function has returned, and perhaps
    // more than once.
    return std::make_shared<Texture>(width, height, [=] { return Bitmap::generate(width, height, shade); });
}

TexturePtr svg_texture(int width, int height, std::function<std::string()> svg) {
    return std::make_shared<Texture>(width, height, [=] { return Bitmap::from_svg(svg(), width, height); });
}

}  // namespace brinehold
