/*
 * Builds the pier and the dock marker as meshes, and a logo as a texture. The pier's deck and gear
 * are drawn with y = 0 at the deck's top, while its pilings and lamp post are placed in the
 * berth's own coordinates. The drawn pilings and `piling_nearest` count back from the same two
 * constants, so that a line ends at a piling that is there.
 */
#include "stage/models/shore/berth_models.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "stage/models/shore/parts.h"
#include "stage/screens/kit/art.h"

namespace brinehold {

using namespace harbour_layout;

namespace {

constexpr float last_piling_x = pier_end_x - 0.3f, piling_spacing = 6.4f;

void planking(MeshBuilder& m) {
    constexpr float board = 0.5f, gap = 0.04f, half = pier_width / 2;
    RandomSource dice;
    // The slab's top is at -0.02, just under the boards at 0, so it shows through the gaps without
    // touching them.
    m.color(shore::timber).box({(quay_x + pier_end_x) / 2, -0.18f, 0}, {pier_end_x - quay_x, 0.32f, pier_width});
    for (float x = quay_x; x < pier_end_x; x += board) {
        m.color(shore::plank.scaled(dice.range(0.88f, 1.1f)));
        m.quad({x, 0, -half}, {x, 0, half}, {x + board - gap, 0, half}, {x + board - gap, 0, -half});
    }
    // Heights here are relative to the deck, so the quay's height has the pier's taken off.
    m.color(shore::plank).beam({quay_x, quay_height - pier_height, 0}, {quay_x + 4, 0, 0}, {1.6f, 0.1f});
}

void pier_gear(MeshBuilder& m) {
    constexpr float edge = -pier_width / 2;
    for (const float x : {-4.0f, 2.5f})
        m.color(shore::white).cylinder({x, -0.75f, edge - 0.15f}, {x, -0.05f, edge - 0.15f}, 0.15f, 5);
    // The ring is centred on x = -0.7, so the white falls in two bands, at its top and its bottom.
    m.paint_faces([](Vec3 at, Vec3) { return std::abs(at.x + 0.7f) < 0.14f ? shore::white : shore::orange; });
    m.torus({-0.7f, 0.3f, edge - 0.36f}, axis::forward, 0.28f, 0.08f, 10, 3);
    shore::lobster_pot(m, {-2.6f, 0, 0.6f}, 5);
    shore::lobster_pot(m, {-3.4f, 0, 0.65f}, -8);
    shore::lobster_pot(m, {-3, 0.5f, 0.6f}, 12);
    shore::crate(m, {1.8f, 0, 0.7f}, 10, shore::blue);
    shore::crate(m, {1.9f, 0.37f, 0.7f}, -12, shore::yellow);
    shore::barrel(m, {-9, 0, 0.7f}, shore::timber);
    m.color(shore::rope).torus({3.4f, 0.07f, -0.4f}, axis::up, 0.26f, 0.08f, 7, 3);
}

}  // namespace

MeshPtr pier_mesh() {
    // Static, so the first call builds the mesh and later calls share it.
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        m.at({0, pier_height, pier_z}, [&] {
            planking(m);
            pier_gear(m);
        });
        for (float x = last_piling_x; x > quay_x; x -= piling_spacing)
            for (const float side : {-0.5f, 0.5f})
                shore::piling(m, {x, pier_height + 0.75f, pier_z + side * (pier_width + 0.2f)}, 0.17f);
        shore::lamp_post(m, pier_lamp_foot);
    });
    return mesh;
}

Vec3 piling_nearest(float x) {
    // An `x` 7 short of the last piling gives 1.09, which rounds to one piling back. Beyond the
    // pier's end the count would be negative, so it is held at 0.
    const float pilings_back = std::max(std::round((last_piling_x - x) / piling_spacing), 0.0f);
    return {last_piling_x - pilings_back * piling_spacing, pier_height + 0.5f, pier_z - pier_width / 2 - 0.2f};
}

MeshPtr dock_marker_mesh(Vec2 size) {
    return make_mesh([size](MeshBuilder& m) {
        constexpr float top = 0.9f;
        std::vector<Path> rows;
        Outline outline = rounded_rectangle(size, 2.5f, 3);
        // Repeating the first corner closes the band.
        outline.push_back(outline.front());
        for (const Vec2 corner : outline) rows.push_back({on_chart(corner, -0.2f), on_chart(corner, top)});
        // The points lie only at -0.2 and 0.9, so the lower ones are opaque and the upper ones
        // clear.
        m.paint([](Vec3 at, Vec3) { return Color::white.with_alpha(at.y < top / 2 ? 1 : 0); }).sheet(rows);
    });
}

TexturePtr logo_texture(const LogoPlan& logo) {
    return svg_texture(192, 192, [logo] {
        return fmt::format(
            R"svg(<svg viewBox="0 0 64 64" width="64" height="64"><circle cx="32" cy="32" r="31" fill="{1}"/>)svg"
            R"svg(<circle cx="32" cy="32" r="28.5" fill="{0}"/>)svg"
            R"svg(<circle cx="32" cy="32" r="25.5" fill="none" stroke="{1}" stroke-width="0.8"/>)svg"
            R"svg(<path transform="translate(11.6 11.6) scale(0.85)" d="{2}" fill="none" stroke="{1}" )svg"
            R"svg(stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/></svg>)svg",
            art::svg_color(logo.field), art::svg_color(logo.ink), logo.emblem);
    });
}

}  // namespace brinehold
