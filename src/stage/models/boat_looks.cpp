/*
 * Turns the content's lists of finishes, decals and flags into textures and materials for the
 * boat-dressing screens. Finishes are computed point by point: `brightness` gives a grey value for
 * a pattern, and `make_finishes` bakes it into a repeating texture on a white material. Decals and
 * non-country flags are drawn from SVG elements instead.
 */
#include "stage/models/boat_looks.h"

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/graphics/material.h"
#include "engine/storage/content.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_selection.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

BOOST_DEFINE_ENUM_CLASS(FinishPattern, plain, planks, boards, grain, parquet, brushed, tread, rivets, rust, weave,
                        stripes, quilted, carbon, flake, camouflage)

struct FinishEntry {
    std::string name;
    FinishPattern pattern = FinishPattern::plain;
    float gloss = 0, metal = 0;
};
// The reader finds fields through this description, so a new field must be listed here too.
BOOST_DESCRIBE_STRUCT(FinishEntry, (), (name, pattern, gloss, metal))

struct FinishLists {
    std::vector<FinishEntry> woods, metals, fabrics, plastics;
};
BOOST_DESCRIBE_STRUCT(FinishLists, (), (woods, metals, fabrics, plastics))

struct FlagEntry {
    std::string name;
    flag_type type = flag_type::country;
    /// A country's two-letter code, or else SVG elements on a grid of 120 by 90.
    std::string picture;
    // Counts as locked when left out.
    std::optional<bool> unlocked;
};
BOOST_DESCRIBE_STRUCT(FlagEntry, (), (name, type, picture, unlocked))

namespace {

constexpr int finish_pixels = 128;

/// 0..1 across each of `count` bands.
float band(float at, float count) { return repeat(at * count, 1); }

/// 1 on a line between two of `count` bands, and 0 elsewhere.
float seam(float at, float count, float width) { return band(at, count) < width ? 1 : 0; }

/// Noise of -1..1 that repeats with the texture.
float blotches(Vec2 uv, Vec2 count) { return fractal_noise(glm::abs(uv - 0.5f) * count, 3); }

// Picks alternate squares of a chequerboard: {0.6, 0.1} with a count of 2 gives 1 + 0, which is
// odd. The count must be even for the squares to alternate across the texture's edge.
bool odd_square(Vec2 uv, float count) { return (int(uv.x * count) + int(uv.y * count)) % 2 == 1; }

float planking(Vec2 uv, float planks) {
    // Rounding down gives a whole plank one tone, and the factor keeps neighbouring planks apart
    // in the noise.
    const float tone = noise({std::floor(uv.y * planks) * 7.3f, 0.5f});
    // The seam's width grows with the count, so a gap is 1/90 of the texture for 3 planks as for
    // 8.
    return 0.92f + 0.05f * tone + 0.04f * blotches(uv, {4, 70}) - 0.3f * seam(uv.y, planks, planks / 90);
}

/// How bright a finish is at a point. The paint's colour is laid over it.
float brightness(FinishPattern pattern, Vec2 uv) {
    using enum FinishPattern;
    switch (pattern) {
        case plain: return 1;
        case planks: return planking(uv, 8);
        case boards: return planking(uv, 3) + 0.1f * blotches(uv, {8, 30}) - 0.06f;
        // Nine whole waves, so the top and bottom edges meet; the noise bends them into grain.
        case grain: return 0.88f + 0.1f * std::sin(2 * pi * (uv.y * 9 + blotches(uv, {4, 6})));
        // Swapping the axes on every other square turns its planks by a right angle.
        case parquet: return planking(odd_square(uv, 2) ? Vec2{uv.y, uv.x} : uv, 8);
        case brushed: return 0.92f + 0.08f * blotches(uv, {3, 120});
        case tread: {
            const Vec2 cell = Vec2{band(uv.x, 8), band(uv.y, 8)} - 0.5f;
            // Neighbouring cells slant opposite ways. The length test below cuts the bar short:
            // {0.3, 0.3} lies on the diagonal, but at 0.42 from the centre it is plain floor.
            const float across = odd_square(uv, 8) ? cell.x + cell.y : cell.x - cell.y;
            return std::abs(across) < 0.16f && length(cell) < 0.4f ? 1 : 0.76f;
        }
        case rivets: {
            // A band is 8 times as tall as it is wide here, 2 against 16, so the factor of 8 keeps
            // the rivets round.
            const bool rivet = length(Vec2{band(uv.x, 16) - 0.5f, (band(uv.y, 2) - 0.1f) * 8}) < 0.22f;
            return rivet ? 0.66f : 0.97f - 0.3f * std::max(seam(uv.x, 2, 0.02f), seam(uv.y, 2, 0.02f));
        }
        case rust: return 0.95f - 0.45f * smooth_step(0.1f, 0.5f, blotches(uv, {22, 7}));
        case weave: return odd_square(uv, 32) ? 1 : 0.92f;
        case stripes: return band(uv.x, 4) < 0.5f ? 1 : 0.62f;
        // The larger of the two and not their sum, so that crossings are no darker than the seams.
        case quilted: return 1 - 0.25f * std::max(seam(uv.x + uv.y, 4, 0.1f), seam(uv.x - uv.y, 4, 0.1f));
        case carbon: return 0.45f + 0.4f * band(odd_square(uv, 16) ? uv.x : uv.y, 16);
        case flake: return 0.86f + 0.16f * noise(uv * 110.0f);
        // Rounding makes flat patches. Noise of 0 gives 0.75, 0.3 gives 0.97, and 0.75 gives 1.19,
        // which `make_finishes` clamps to 1.
        case camouflage: return 0.75f + 0.22f * std::round(2.2f * blotches(uv, {9, 9}));
    }
    return 1;
}

std::vector<material_selection> make_finishes(const std::vector<FinishEntry>& entries) {
    std::vector<material_selection> finishes;
    for (const FinishEntry& entry : entries) {
        const MaterialPtr material = lit_material(Color::white, entry.gloss, entry.metal);
        // A plain finish is the same all over, so four pixels are enough.
        const int pixels = entry.pattern == FinishPattern::plain ? 2 : finish_pixels;
        material->texture = make_texture(pixels, pixels, [pattern = entry.pattern](Vec2 uv) {
            return Color::white.scaled(clamp01(brightness(pattern, uv)));
        });
        material->texture->repeats = true;
        // Both fields share one material, so a change made through one shows in the other.
        finishes.push_back({.name = entry.name, .material_basic = material, .material_decal = material});
    }
    return finishes;
}

/// Draws SVG elements, white unless they say otherwise, at twice the size of their grid.
TexturePtr draw(std::string elements, int columns, int rows) {
    return svg_texture(2 * columns, 2 * rows, [=] {
        return fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g fill="#fff">{2}</g></svg>)",
                           columns, rows, elements);
    });
}

}  // namespace

// Finishes and fonts are replaced, but decals and flags are appended, so a second call would list
// those twice.
void load_boat_looks(const Content& content, ui_hud& hud) {
    const auto lists = content.read<FinishLists>("looks/finishes");
    hud.woods = make_finishes(lists.woods);
    hud.metals = make_finishes(lists.metals);
    hud.fabrics = make_finishes(lists.fabrics);
    hud.plastics = make_finishes(lists.plastics);

    // The names are dropped, so a decal is known by its place in the file.
    for (const auto& [name, elements] : content.read<OrderedMap<std::string>>("looks/decals"))
        hud.decals.push_back(draw(elements, 240, 60));

    hud.fonts = {Font::script, Font::display, Font::bold, Font::display_light, Font::regular};

    for (const FlagEntry& entry : content.read<std::vector<FlagEntry>>("looks/flags")) {
        // Decides how `picture` is read: as a country code, or as SVG elements on the 120 by 90
        // grid, drawn at 240 by 180.
        const bool national = entry.type == flag_type::country;
        hud.flags.push_back({.name = entry.name,
                             .type = entry.type,
                             .texture = national ? country_flag_texture(entry.picture) : draw(entry.picture, 120, 90),
                             .unlocked = entry.unlocked.value_or(false)});
    }
}

}  // namespace brinehold
