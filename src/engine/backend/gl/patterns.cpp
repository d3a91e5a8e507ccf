#include "engine/backend/gl/patterns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"

namespace brinehold::gl {
namespace {

constexpr int side = 512;

/// A square of numbers that wraps round at its edges.
class Field {
public:
    float& at(int x, int y) { return values_[(y & (side - 1)) * side + (x & (side - 1))]; }
    Vec2 slope(int x, int y, int step) {
        return {at(x + step, y) - at(x - step, y), at(x, y + step) - at(x, y - step)};
    }

    void add(const std::function<float(int, int)>& value) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) at(x, y) += value(x, y);
    }
    /// Shifts and scales it to a mean of 0 and a deviation of 1.
    void standardise() {
        float sum = 0, squares = 0;
        for (const float value : values_) sum += value, squares += value * value;
        const float mean = sum / float(values_.size());
        const float deviation = std::sqrt(squares / float(values_.size()) - mean * mean);
        for (float& value : values_) value = (value - mean) / deviation;
    }

private:
    std::vector<float> values_ = std::vector<float>(side * side);
};

/// Waves of whole numbers of crests across the square, from `fewest` to `most`, the finer ones the weaker.
/// `spread` is how far in radians they stray from running along x; `peaked` sharpens their crests.
Field sum_of_waves(RandomSource& random, int count, float fewest, float most, float falloff, float spread,
                   bool peaked) {
    std::array<float, side> shape{};
    for (int i = 0; i < side; ++i) {
        const float sine = std::sin(2 * pi * float(i) / side);
        shape[std::size_t(i)] = peaked ? std::exp(sine * 1.1f) : sine;
    }
    Field field;
    for (int wave = 0; wave < count; ++wave) {
        const float crests = fewest * std::pow(most / fewest, float(wave) / float(count - 1));
        const float angle = random.range(-spread, spread), strength = std::pow(crests, -falloff);
        const int along_x = int(std::round(crests * std::cos(angle))),
                  along_y = int(std::round(crests * std::sin(angle)));
        const int phase = random.range(0, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                field.at(x, y) += strength * shape[std::size_t((along_x * x + along_y * y + phase) & (side - 1))];
    }
    field.standardise();
    return field;
}

/// The distance, in cells, to the nearest of some scattered points: round hollows with ridges between them.
Field bubbles(RandomSource& random, int cells) {
    std::vector<Vec2> seeds;
    for (int i = 0; i < cells * cells; ++i) seeds.push_back({random.value(), random.value()});
    Field field;
    field.add([&](int x, int y) {
        const Vec2 here = Vec2{x, y} * (float(cells) / side);
        float nearest = 4;
        for (int row = int(here.y) - 1; row <= int(here.y) + 1; ++row) {
            for (int column = int(here.x) - 1; column <= int(here.x) + 1; ++column) {
                const Vec2 seed = seeds[(row + cells) % cells * cells + (column + cells) % cells];
                const Vec2 offset = Vec2{column, row} + seed - here;
                nearest = std::min(nearest, glm::dot(offset, offset));
            }
        }
        return std::sqrt(nearest);
    });
    field.standardise();
    return field;
}

Bitmap to_bitmap(const std::function<Color(int, int)>& pixel) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) bitmap.set(x, y, pixel(x, y));
    return bitmap;
}

float about_a_half(float value) { return clamp01(0.5f + value); }

}  // namespace

Bitmap ripple_pattern() {
    RandomSource random(7);
    Field height = sum_of_waves(random, 110, 3, 54, 1.2f, 1.25f, true);
    Field large = bubbles(random, 19), small = bubbles(random, 53),
          mottle = sum_of_waves(random, 50, 3, 110, 0.3f, pi, false);
    return to_bitmap([&](int x, int y) {
        const Vec2 slope = height.slope(x, y, 1) * 0.72f;
        // Bent by the wavelets, so that the holes in the foam are not round.
        const int bent_x = x + int(height.at(x, y) * 6), bent_y = y + int(mottle.at(y, x) * 3);
        const float lace = large.at(bent_x, bent_y) * 0.11f + small.at(bent_x, bent_y) * 0.09f + mottle.at(x, y) * 0.1f;
        return Color{about_a_half(slope.x), about_a_half(slope.y), about_a_half(lace),
                     about_a_half(height.at(x, y) / 6)};
    });
}

Bitmap cloud_pattern() {
    RandomSource random(21);
    Field thickness = sum_of_waves(random, 110, 4, 90, 0.85f, pi, false);
    Field puffs = bubbles(random, 30), tufts = bubbles(random, 75);
    thickness.add([&](int x, int y) { return -0.3f * puffs.at(x, y) - 0.13f * tufts.at(x, y); });
    return to_bitmap([&](int x, int y) {
        const Vec2 slope = thickness.slope(x, y, 4) * 0.17f;
        return Color{about_a_half(thickness.at(x, y) / 6), about_a_half(slope.x), about_a_half(slope.y), 1};
    });
}

}  // namespace brinehold::gl
