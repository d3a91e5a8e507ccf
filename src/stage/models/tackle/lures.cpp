/*
 * Models lures, hooks and baits as meshes and hangs them on scene objects with their paint groups.
 * `build_lure` takes one of two paths: a hook becomes one part plus a point to hang bait from,
 * while any other record becomes a back part and a belly part, both made by `model_lure`, which
 * hands over to the routine for the record's style. `build_bait` picks its routine by bait type.
 * The models share one frame: the body trails from near the origin along -z, with y up and x to
 * the sides.
 */
#include <array>
#include <cmath>

#include "stage/models/tackle/tackle_models.h"

namespace brinehold {

using namespace tackle_colors;

namespace {

/// One station of a body: how far behind the nose, and its half width and half height there.
struct Station {
    // `back` is a positive distance, so it is negated to give z. A negative value puts the station
    // in front of the origin, as the baits do for their noses.
    float back, wide, high;
};
using Stations = std::vector<Station>;

/// Which half of a two-tone body is being made.
enum class Half { back = 1, belly = -1 };

// Lofts an open shell of seven points a ring. The angle sweeps from 0 to pi, so the sign held in
// `half` decides whether the arc bulges up or down. Both halves end at x = ±wide * girth with y at
// 0, so they meet in a seam only if made from the same stations and girth. Girth scales width and
// height but not length: a half width of 0.016 at girth 0.78 becomes 0.0125.
void model_half(MeshBuilder& m, const Stations& stations, Half half, float girth) {
    std::vector<Path> rings;
    for (const Station& station : stations) {
        Path& ring = rings.emplace_back();
        for (int i = 0; i <= 6; ++i) {
            const float angle = pi * float(i) / 6;
            ring.push_back({std::cos(angle) * station.wide * girth,
                            std::sin(angle) * station.high * girth * float(half), -station.back});
        }
    }
    m.loft(rings);
}

// Unlike `model_half`, this makes closed rings and takes no girth, so the fixed offsets of a
// bait's eyes and fins can be written straight against its station sizes.
void model_body(MeshBuilder& m, const Stations& stations) {
    std::vector<Path> rings;
    for (const Station& station : stations)
        rings.push_back(ellipse({0, 0, -station.back}, {station.wide, station.high}, 8));
    m.loft(rings);
}

// Takes the eye on the +x side and mirrors it for the other, so the caller must give an x close to
// the half width of the body at that spot.
void model_eyes(MeshBuilder& m, Vec3 right_eye, float radius = 0.0055f) {
    m.at(Vec3{0}, [&] {
        m.slot(1).mirrored([&] {
            m.color(0xffe066).ellipsoid(right_eye, {radius * 0.5f, radius, radius}, 8);
            // The pupil is moved out by 0.3 of the radius and is 0.4 deep, so it reaches 0.7 where
            // the yellow reaches 0.5. Without the shift it would be buried in the yellow.
            m.color(0x111111).ellipsoid(right_eye + Vec3{radius * 0.3f, 0, 0}, Vec3{0.4f, 0.6f, 0.6f} * radius, 6);
        });
    });
}

/// A hook's wire from its eye, trailing along -z with the point on the +y side. `curl` turns the point inwards.
void model_wire(MeshBuilder& m, float length, float gap, float curl = 0) {
    // The points run down the shank to the bend at -length, then back to the tip at -0.42 of the
    // length. Curl moves the last point alone: a gap of 0.046 with a curl of 0.55 ends 0.0207 from
    // the shank's line instead of 0.046.
    const Path wire{{0, 0, 0},
                    {0, 0, -0.4f * length},
                    {0, 0.03f * gap, -0.78f * length},
                    {0, 0.5f * gap, -length},
                    {0, gap, -0.8f * length},
                    {0, gap * (1 - curl), -0.42f * length}};
    // The wire keeps its full radius until `along` is about 0.85, where (1.02 - along) * 6 falls
    // below 1, then narrows to the point. The 1.02 leaves 0.12 of the radius at the very end, so
    // the last ring does not shrink to nothing.
    m.tube(
        spline(wire, 3), [=](float along) { return length * 0.034f * std::min(1.0f, (1.02f - along) * 6); }, 5);
}

// Three wires share one shank, turned about the z axis. A positive `droop`, in degrees, tilts the
// whole treble about x so it can hang from a belly.
void model_treble(MeshBuilder& m, Vec3 at, float droop = 0) {
    m.at(at, {-droop, 0, 0}, [&] {
        m.slot(1).color(steel).radial(
            3, [&] { model_wire(m, 0.034f, 0.012f); }, axis::forward);
    });
}

void model_tie_ring(MeshBuilder& m) {
    m.at(Vec3{0}, [&] { m.slot(1).color(steel).torus({0, 0, -0.003f}, axis::right, 0.0045f, 0.0012f, 8, 3); });
}

// Each lure is made in two halves, which take a tier's two colours. The fittings go with the first.

void model_floater(MeshBuilder& m, Half half, float girth) {
    // The widest stations lie well forward, and the last one closes the tail almost to a point
    // without a zero-sized ring.
    const Stations body{{0.008f, 0.015f, 0.016f}, {0.02f, 0.0135f, 0.015f}, {0.05f, 0.016f, 0.019f},
                        {0.09f, 0.012f, 0.014f},  {0.125f, 0.005f, 0.006f}, {0.13f, 0.001f, 0.001f}};
    model_half(m, body, half, girth);
    // The fittings must be made once, so the belly stops here; otherwise both parts would carry
    // the same eyes and trebles.
    if (half == Half::belly) return;
    model_eyes(m, {0.0132f * girth, 0.004f, -0.026f});
    model_treble(m, {0, 0, -0.128f});
    // The height is scaled by girth to follow the belly, which is about 0.0184 * girth deep at
    // this z. The 0.018 therefore keeps the treble's eye just inside the skin on thin and plump
    // lures alike.
    model_treble(m, {0, -0.018f * girth, -0.055f}, 35);
}

void model_fluke(MeshBuilder& m, Half half, float girth) {
    const Stations body{{0.007f, 0.002f, 0.002f}, {0.02f, 0.008f, 0.011f}, {0.05f, 0.0105f, 0.018f},
                        {0.09f, 0.007f, 0.012f},  {0.13f, 0.003f, 0.004f}, {0.145f, 0.002f, 0.003f}};
    model_half(m, body, half, girth);
    if (half == Half::belly) return;
    // The outline's pairs are z and y. The tail starts at -0.138, ahead of the last station at
    // 0.145, so its root is sunk in the body and leaves no gap.
    m.extrude_x({{-0.138f, 0.003f}, {-0.172f, 0.02f}, {-0.16f, 0}, {-0.172f, -0.02f}, {-0.138f, -0.003f}}, -0.0015f,
                0.0015f);
    model_eyes(m, {0.0078f * girth, 0.003f, -0.024f}, 0.0048f);
    // The hook leaves through the back: its tip is 0.008 + 0.026 = 0.034 above the axis, while the
    // back is at most 0.018 * 1.2 = 0.0216 high on the plumpest brand.
    m.at({0, 0.008f, -0.035f}, [&] { model_wire(m.slot(1).color(steel), 0.055f, 0.026f); });
}

// The two halves are not top and bottom here. The belly is the whole flat blade, and the back is a
// smaller patch tilted 18 degrees across it. The patch has a half thickness of 0.0056 against the
// blade's 0.004, so it shows on both faces. Girth changes the height but not the thickness, hence
// the unscaled x of the eyes.
void model_spoon(MeshBuilder& m, Half half, float girth) {
    if (half == Half::belly) {
        m.ellipsoid({0, 0, -0.065f}, {0.004f, 0.022f * girth, 0.057f}, 14);
        return;
    }
    m.at({0, 0, -0.068f}, {18, 0, 0}, [&] { m.ellipsoid(Vec3{0}, {0.0056f, 0.012f * girth, 0.044f}, 12); });
    model_eyes(m, {0.003f, 0, -0.022f}, 0.0045f);
    model_treble(m, {0, 0, -0.12f});
}

// The belly call makes the skirt and the back call the head with its hook. The strands start at z
// = -0.04, inside the head, which ends at -0.051, so their cut ends are covered.
void model_jig(MeshBuilder& m, Half half, float girth) {
    if (half == Half::belly) {
        const Path strand{{0, 0.008f, -0.04f}, {0, 0.017f * girth, -0.075f}, {0, 0.012f * girth, -0.15f}};
        // Strands narrow from a radius of about 0.0059 at the head to 0.00044 at the tip, never
        // quite zero.
        const auto taper = [](float along) { return 0.0055f * (1.08f - along); };
        m.radial(
            9, [&] { m.tube(spline(strand, 2), taper, 4); }, axis::forward);
        return;
    }
    m.ellipsoid({0, 0, -0.028f}, {0.013f * girth, 0.016f * girth, 0.023f});
    model_eyes(m, {0.0115f * girth, 0.003f, -0.022f});
    m.at({0, 0, -0.05f}, [&] { model_wire(m.slot(1).color(steel), 0.07f, 0.032f); });
}

// A style that matches none of the four gives a back with just the tie ring and an empty belly.
void model_lure(MeshBuilder& m, const std::string& style, Half half, float girth) {
    if (half == Half::back) model_tie_ring(m);
    if (style == "floater") model_floater(m, half, girth);
    if (style == "fluke") model_fluke(m, half, girth);
    if (style == "spoon") model_spoon(m, half, girth);
    if (style == "jig") model_jig(m, half, girth);
}

// Shared by the wire and by the bait point in `build_lure`, so a longer hook takes its bait along.
constexpr float hook_length = 0.085f;

// No slot is chosen, so the hook stays in the builder's starting slot, unlike the steel hooks on
// lures, which use slot 1. Pattern "j" has the narrow gap; "circle" and "k" have the wide gap with
// the tip curled in; anything else gets the wide gap and a straight tip.
void model_hook(MeshBuilder& m, const std::string& pattern) {
    m.torus({0, 0, -0.005f}, axis::right, 0.006f, 0.002f, 8, 4);
    m.at({0, 0, -0.01f}, [&] {
        model_wire(m, hook_length, pattern == "j" ? 0.032f : 0.046f,
                   pattern == "circle" ? 0.55f
                   : pattern == "k"    ? 0.2f
                                       : 0);
    });
}

// ---- Baits, hooked at their origin

void model_herring(MeshBuilder& m) {
    // The mix follows height, from white at the middle line towards the blue-grey of the back: at
    // y = 0.007 it is half and half.
    m.paint([](Vec3 at, Vec3) { return lerp(Color::white, Color::hex(0x5d7085), at.y / 0.014f); });
    model_body(m, {{-0.012f, 0.001f, 0.001f},
                   {0.004f, 0.007f, 0.011f},
                   {0.04f, 0.01f, 0.017f},
                   {0.08f, 0.006f, 0.011f},
                   {0.105f, 0.002f, 0.004f}});
    m.extrude_x({{-0.1f, 0.003f}, {-0.13f, 0.018f}, {-0.12f, 0}, {-0.13f, -0.018f}, {-0.1f, -0.003f}}, -0.001f, 0.001f);
    model_eyes(m, {0.006f, 0.003f, -0.004f}, 0.004f);
}

void model_squid(MeshBuilder& m) {
    model_body(m, {{-0.015f, 0.001f, 0.001f},
                   {0.01f, 0.009f, 0.009f},
                   {0.055f, 0.013f, 0.013f},
                   {0.062f, 0.008f, 0.008f},
                   {0.078f, 0.009f, 0.009f}});
    m.extrude_x({{0.016f, 0}, {-0.012f, 0.022f}, {-0.03f, 0}, {-0.012f, -0.022f}}, -0.001f, 0.001f);
    const Path arm{{0, 0.005f, -0.075f}, {0, 0.012f, -0.1f}, {0.003f, 0.007f, -0.135f}};
    m.radial(
        7,
        [&] {
            m.tube(
                spline(arm, 2), [](float along) { return 0.003f * (1.2f - along); }, 4);
        },
        axis::forward);
    model_eyes(m, {0.008f, 0, -0.07f}, 0.0045f);
}

void model_shrimp(MeshBuilder& m) {
    const Path spine{
        {0, 0, 0.025f}, {0, 0.008f, -0.01f}, {0, 0.002f, -0.045f}, {0, -0.022f, -0.06f}, {0, -0.04f, -0.045f}};
    // The square root pushes the thickest part forward: the sine peaks where `along` is 0.25,
    // giving a radius of 0.013, and both ends come down to 0.002.
    m.tube(
        spline(spine, 3), [](float along) { return 0.002f + 0.011f * std::sin(pi * std::sqrt(along)); }, 7);
    m.ellipsoid({0, -0.043f, -0.037f}, {0.011f, 0.003f, 0.011f}, 6);
    m.mirrored([&] {
        m.tube(spline({{0.002f, 0, 0.022f}, {0.012f, -0.02f, 0.03f}, {0.016f, -0.04f, -0.01f}}, 3), 0.0007f, 3);
        for (float z : {0.006f, -0.004f, -0.014f}) m.cylinder({0.004f, 0, z}, {0.008f, -0.022f, z + 0.006f}, 0.001f, 3);
    });
    model_eyes(m, {0.006f, 0.006f, 0.016f}, 0.003f);
}

void model_crab(MeshBuilder& m) {
    // The crab is drawn lying flat, then rolled 90 degrees about z so that it hangs on edge from
    // the hook.
    m.at({0, 0, -0.014f}, {0, 0, 90}, [&] {
        m.ellipsoid(Vec3{0}, {0.026f, 0.009f, 0.02f});
        m.mirrored([&] {
            // The legs fan out because z grows along each one: the front leg goes from 0.01 to
            // 0.026 and the rear one from -0.006 to -0.0156.
            for (float z : {0.01f, 0.002f, -0.006f})
                m.tube({{0.02f, 0, z}, {0.038f, 0.004f, z * 2}, {0.048f, -0.008f, z * 2.6f}}, 0.002f, 4);
            m.tube({{0.016f, 0, -0.012f}, {0.028f, 0, -0.026f}, {0.018f, 0, -0.034f}}, 0.003f, 4);
            m.ellipsoid({0.013f, 0, -0.037f}, {0.01f, 0.005f, 0.006f}, 6);
        });
    });
}

void model_clam(MeshBuilder& m) {
    m.ellipsoid({0, 0, -0.012f}, {0.008f, 0.016f, 0.02f}, 8);
    m.mirrored([&] {
        m.at({0.008f, 0, -0.014f}, {0, -16, 0}, [&] {
            // The sign of the sine flips every pi / 600, about 0.0052 along z, which gives a shell
            // 0.048 long some nine bands of light and dark. `at` is read here in place of a
            // texture.
            m.paint_faces([](Vec3 at, Vec3) { return Color::white.scaled(std::sin(at.z * 600) > 0 ? 0.8f : 0.62f); });
            m.ellipsoid(Vec3{0}, {0.006f, 0.027f, 0.024f}, 12);
        });
    });
}

}  // namespace

Object& build_lure(Object& parent, const metadata_fishing_gear& record) {
    Object& root = parent.add_child(record.name);
    auto& prop = root.add<fishing_prop>();
    if (record.type == fishing_gear_type::hook) {
        const auto wire = [pattern = record.flag](MeshBuilder& m) { model_hook(m, pattern); };
        add_paint_group(prop, material_type::plastic, {add_tackle_part(root, record.name, wire)});
        // The wire starts 0.01 behind the origin, so its bend lies at -0.095 and this point sits
        // 0.01 short of it, inside the curve.
        prop.bait_hook_point = root.add_child("bait", {0, 0.018f, -hook_length});
        return root;
    }

    // Each maker has its own idea of how plump a lure should be.
    const float girth = std::array{1.0f, 0.78f, 1.2f, 0.88f, 1.08f, 1.0f}.at(std::size_t(record.brand));
    for (Half half : {Half::back, Half::belly}) {
        // The style is copied into the closure along with the half and the girth, so the modelling
        // step does not depend on `record` staying alive.
        const auto model = [=, style = record.sub_category](MeshBuilder& m) { model_lure(m, style, half, girth); };
        const std::string name = record.name + (half == Half::back ? " back" : " belly");
        add_paint_group(prop, material_type::plastic, {add_tackle_part(root, name, model)});
    }
    return root;
}

Object& build_bait(Object& parent, const metadata_fishing_gear& record) {
    Object& root = parent.add_child(record.name);
    // The order must follow the values of `bait_type`, as must the drawings in the icon code; a
    // value past the last entry throws.
    const std::array models{model_herring, model_squid, model_shrimp, model_crab, model_clam};
    add_paint_group(root.add<fishing_prop>(), material_type::plastic,
                    {add_tackle_part(root, record.name, models.at(std::size_t(record.bait_type)))});
    return root;
}

}  // namespace brinehold
