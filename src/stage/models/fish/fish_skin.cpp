/*
 * Works out the colour of any point of the skin's texture directly from the look, with no stored
 * picture. A texture coordinate becomes a place on the flank, measured in several ways;
 * countershading goes down first, then the markings in their listed order, scales and lateral
 * line, the tail's tint, gill shading and finally the mouth. Most steps compute a strength from 0
 * to 1 or a factor about 1, and blend or scale the colour so far. The fins' ray texture is made
 * here as well.
 */
#include "stage/models/fish/fish_skin.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace brinehold {
namespace {

constexpr Color throat = Color::hex(0x3a1219), enamel = Color::hex(0xfbf8ee);
/// The width of a crisp edge.
constexpr float crisp = 0.14f;

/// One place on the flank, in each of the measures that paint is laid out by.
struct Place {
    float x, y, level;
    /// The distance from the middle of the flank over the skin, in which round spots stay round.
    float arc;
    /// The same as if the body did not taper, in which stripes and rows of scales follow its lines.
    float row;
};

// The result keeps the alpha of the colour beneath, so paint never makes the skin transparent; the
// paint's own alpha only weakens it.
Color overlay(Color under, Color paint, float amount) {
    return lerp(under, paint.with_alpha(under.a), amount * paint.a);
}

/// 1 within `reach` of zero, fading out over `edge` each way.
float within(float distance, float reach, float edge = crisp) {
    // With a reach of 1 and the crisp edge, a distance up to 0.86 gives 1 and one from 1.14 gives
    // 0.
    return 1 - smooth_step(reach - edge, reach + edge, std::abs(distance));
}

float between(float value, Vec2 range, float edge) {
    return within(value - (range.x + range.y) / 2, (range.y - range.x) / 2, edge);
}

/// The distance to the nearest multiple of `spacing`.
float off_beat(float value, float spacing) { return value - spacing * std::round(value / spacing); }

Color countershade(const FishLook& look, const Place& at) {
    const Coat& coat = look.coat;
    const float level = at.level + 0.05f * noise({at.x * 0.22f, at.row * 0.3f});
    const Color sides = lerp(coat.belly, coat.flank, smooth_step(-0.8f, coat.border - 0.1f, level));
    // The back is lightest where it meets the flank and darkens to 0.75 at the ridge.
    const Color back = coat.back.scaled(lerp(1.2f, 0.75f, inverse_lerp(coat.border, 1, level)));
    return lerp(sides, back, smooth_step(coat.border - coat.blur, coat.border + coat.blur, level));
}

float spots(const Place& at, float spacing, float weight, std::uint32_t seed) {
    Vec2 grid = Vec2{at.x, at.arc} / spacing;
    // Every other row shifts by half a cell, so that the spots do not line up in a square grid.
    grid.x += 0.5f * std::floor(grid.y);
    const Vec2 cell = glm::floor(grid);
    const float radius = weight * (0.38f + 0.14f * noise(cell, seed));
    // The bigger the spot, the less its centre may stray. Only the place's own cell is looked at,
    // so a spot that crossed the edge would be cut off there.
    const Vec2 centre = 0.5f + (0.46f - radius) * Vec2{noise(cell, seed + 1), noise(cell, seed + 2)};
    return within(glm::distance(grid - cell, centre) * spacing, radius * spacing);
}

/// How much of the marking's paint lies on a place, 0..1.
float coverage(const Marking& marking, const Place& at, std::uint32_t seed) {
    if (marking.pattern == Pattern::blotch) {
        const Vec2 low{marking.along.x, marking.levels.x}, high{marking.along.y, marking.levels.y};
        // The patch's box is scaled to run from -1 to 1 each way, which makes the blotch its
        // inscribed ellipse: for x from 20 to 60, 60 gives (120 - 80) / 40 = 1.
        return within(glm::length((Vec2{at.x, at.level} * 2.0f - low - high) / (high - low)), 1, 0.16f);
    }
    const float patch = between(at.x, marking.along, 2.5f) * between(at.level, marking.levels, 0.1f);
    if (patch == 0) return 0;

    const float spacing = marking.spacing.value_or(5), weight = marking.weight.value_or(0.4f);
    // Half the painted width: a spacing of 5 and a weight of 0.4 give 1, so 2 units in every 5 are
    // painted.
    const float slant = marking.slant.value_or(0), reach = spacing * weight / 2;
    const auto wobble = [&](float grain) { return noise(Vec2{at.x, at.arc} / grain, seed); };
    switch (marking.pattern) {
        case Pattern::stripes:
            return patch * within(off_beat(at.row - slant * at.x, spacing), reach * (1 + 0.3f * wobble(2)), 0.2f);
        case Pattern::bars:
            return patch * within(off_beat(at.x - slant * at.arc + 0.5f * wobble(3), spacing), reach, reach * 0.5f);
        case Pattern::waves: {
            const float bend = 0.8f * std::sin(at.arc * 1.1f + at.x * 0.12f) + 1.1f * wobble(3);
            return patch * within(off_beat(at.x - slant * at.arc + bend, spacing), reach);
        }
        case Pattern::spots: return patch * spots(at, spacing, weight, seed);
        case Pattern::mottle:
            return patch *
                   smooth_step(-0.12f, 0.12f, fractal_noise(Vec2{at.x, at.arc} / spacing, 3, seed) + weight - 0.5f);
        // A band is the patch itself, with nothing cut out of it.
        default: return patch;
    }
}

/// Overlapping scales, each bright at its middle and dark at its rim: a factor about 1.
float scale_shading(const Place& at, float size) {
    const Vec2 grid{at.x / size * 2, at.row / size};
    // The nearest scale towards the head lies on top.
    for (float column = std::floor(grid.x) - 1;; ++column) {
        // Columns stand half a scale apart, and each is shifted by half a row from the one before.
        const float stagger = column / 2, row = std::round(grid.y - stagger);
        const float out = glm::length(Vec2{(grid.x - column) / 2, grid.y - stagger - row}) / 0.6f;
        // The first scale that covers the place wins. A column beyond the place ends the search,
        // by the third pass at the latest.
        if (out < 1 || column > grid.x)
            return 1.02f + 0.05f * noise({column, row}) - 0.24f * smooth_step(0.65f, 1, out);
    }
}

/// How far behind the curved edge of the gill cover a place lies.
float behind_gills(const FishLook& look, const Place& at) {
    const float off_middle = at.level + 0.05f;
    // The edge reaches furthest aft just below the middle and curves forward above and below it:
    // with `gills` at 25, it lies at 17.5 for level 0.95.
    return at.x - look.gills * (1 - 0.3f * off_middle * off_middle);
}

float gill_shading(const FishLook& look, const Place& at) {
    const float behind = behind_gills(look, at);
    if (look.shark) {
        constexpr float slit_spacing = 1.5f;
        // Slits fall at 0, 1.5 and 3 on either side of the edge, five in all, since the next at
        // 4.5 is outside the reach of 3.75.
        const float slits = within(off_beat(behind, slit_spacing), 0.16f) * within(behind, 2.5f * slit_spacing);
        return 1 - 0.5f * slits * between(at.level, {-0.45f, 0.35f}, 0.1f);
    }
    // Shadow falls just behind the cover, while the negative value in front brightens its rim.
    const float shadow = behind > 0 ? 0.4f * within(behind, 0.45f, 0.6f) : -0.12f * within(behind, 1, 1);
    const float cheek = 0.15f * within(behind + look.gills * 0.24f, 0.15f, 0.25f) * smooth_step(0.4f, 0.1f, at.level);
    return 1 - (shadow + cheek) * smooth_step(0.8f, 0.55f, at.level);
}

Color paint_mouth(const FishLook& look, const Place& at, Color skin) {
    const Mouth& mouth = look.mouth;
    const Vec2 front = mouth.front.value_or(Vec2{0});
    // 0 at the front of the mouth and 1 at its corner, so the two must differ in x.
    const float inward = (at.x - front.x) / (mouth.corner.x - front.x);
    if (inward > 1.2f || inward < -0.3f) return skin;

    const float arch = (mouth.corner.x - front.x) * 0.07f * std::sin(pi * inward);
    const float off_line = std::abs(at.y - lerp(front.y, mouth.corner.y, inward) - arch);
    // The opening narrows from half the gape at the front to 0.12 at the corner, which is also the
    // line that a closed mouth keeps.
    const float opening = mouth.gape / 2 * (1 - inward) + 0.12f, beyond = std::max(0.0f, at.x - mouth.corner.x);
    const float off_jaw = glm::length(Vec2{beyond, std::max(0.0f, off_line - opening)});
    if (!look.shark) {
        const float lip = 0.3f + mouth.corner.x * 0.055f;
        skin = overlay(skin, look.coat.belly, 0.3f * within(off_jaw, lip));
        skin = skin.scaled(1 - 0.28f * within(off_jaw - lip, 0.1f));
    }
    if (beyond > 0 || off_line > opening + crisp) return skin;

    const float tooth = mouth.teeth.value_or(0);
    // `off_line` has no sign, so teeth stand on both jaws. A tooth of length 1 reaches 1 deep at
    // its middle and nothing about 0.42 to either side, with the next one 1.05 along.
    if (tooth > 0 && inward < 0.85f && opening - off_line < tooth - 2.4f * std::abs(off_beat(at.x, tooth * 1.05f)))
        return lerp(enamel, throat, smooth_step(-0.15f, 0.1f, off_line - opening));
    // The low alpha lets a cutout material open a real hole between the jaws, through which the
    // modelled gullet shows. A mouth set back from the snout is only painted.
    const bool parted = !mouth.front && inward < 0.55f && off_line < opening - crisp;
    return overlay(skin, throat, within(off_line, opening)).with_alpha(parted ? 0.3f : 1);
}

}  // namespace

Color skin_color(const FishLook& look, Vec2 uv) {
    // The sine matches the spacing of the mesh's flank points: v = 0 is the belly, 0.5 the middle
    // and 1 the ridge.
    const float x = station_x(uv.x), angle = (uv.y - 0.5f) * pi, level = std::sin(angle);
    const Girth section = look.girth(x);
    // Index 3 is the measurement at x = 41. One depth for the whole body keeps `row` from
    // shrinking towards the tail.
    const float deepest = (look.back[3] + look.belly[3]) / 2;
    const Place at{x, section.y_at(level), level, angle * lerp(section.half_depth(), section.half_width, 0.3f),
                   angle * deepest * 0.85f};

    Color skin = countershade(look, at);
    std::uint32_t seed = 0;
    // `spots` draws on three seeds in a row, so steps of 3 keep the markings' noise apart.
    for (const Marking& marking : look.markings) skin = overlay(skin, marking.color, coverage(marking, at, seed += 3));

    if (behind_gills(look, at) > 0) {
        if (look.coat.scales > 0)
            skin = skin.scaled(lerp(1, scale_shading(at, look.coat.scales), 0.9f + 0.7f * std::min(0.0f, level)));
        const float line_level = 0.45f * smooth_step(75, 35, x);
        if (look.lateral_line)
            skin = overlay(skin, *look.lateral_line, within((level - line_level) * section.half_depth(), 0.25f));
    }
    // The skin takes on the tail's colour before its end, which hides the seam where the tail
    // grows out at 96.
    skin = overlay(skin, look.tail.color.value_or(look.fin_color).scaled(0.88f), smooth_step(92, 100, x));
    // The mouth comes last, so that the gills' shading does not fall on teeth and throat.
    return paint_mouth(look, at, skin.scaled(gill_shading(look, at)));
}

// A darker line at each whole u, on white so that the fin's vertex colours tint it.
Color fin_ray_color(Vec2 uv) { return Color::white.scaled(1 - 0.24f * within(off_beat(uv.x, 1), 0.16f, 0.14f)); }

}  // namespace brinehold
