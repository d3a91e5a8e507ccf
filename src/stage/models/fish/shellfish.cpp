/*
 * Builds icon models of crustaceans and molluscs out of simple solids and domes, picked by the
 * look's form. Limbs are chained, each joint starting where the last one ended, while the crab's
 * back and the mollusc shells are height fields over an outline. The viewer is on the side of
 * negative z, so a smaller z lies in front. A colour set on the builder stays for the parts that
 * follow, which makes the order of calls matter.
 */
#include "stage/models/fish/shellfish.h"

#include <cmath>

#include "engine/base/random.h"

namespace brinehold {
namespace {

constexpr Color eye_color = Color::hex(0x101014);

/// Degrees anticlockwise from +x.
Vec3 heading(float angle) { return {std::cos(radians(angle)), std::sin(radians(angle)), 0}; }

// Only x and y are sampled, so the pattern does not change with depth.
Color speckled(Color color, Vec3 at) { return color.scaled(1 + 0.13f * fractal_noise(Vec2{at} * 7.0f, 2)); }

/// A dome that rises towards the viewer from `hinge` out to `rim(round)`, for `round` in 0..1. `paint` is asked with
/// that and the share of the way out.
void add_dome(MeshBuilder& m, Vec3 hinge, const std::function<Vec3(float round)>& rim,
              const std::function<float(float round, float out)>& height,
              const std::function<Color(float round, float out)>& paint) {
    // The grid has 97 by 37 vertices. The last spoke has vertices of its own even where the rim
    // closes on the first, which lets the same code make an open fan.
    constexpr int spokes = 96, rings = 36;
    Geometry dome{.slots = {{}}};
    for (int spoke = 0; spoke <= spokes; ++spoke)
        for (int ring = 0; ring <= rings; ++ring) {
            const float round = float(spoke) / spokes, out = float(ring) / rings;
            dome.vertices.push_back({.position = lerp(hinge, rim(round), out) - axis::forward * height(round, out),
                                     .color = paint(round, out)});
            // The first spoke and the hinge have no earlier neighbour to join.
            if (spoke == 0 || ring == 0) continue;
            // `before` is the same ring on the previous spoke, 37 vertices back. Vertex 38, on
            // spoke 1 and ring 1, has 1 before it and makes the triangles 38, 1, 0 and 38, 0, 37.
            const auto here = std::uint32_t(dome.vertices.size() - 1), before = here - (rings + 1);
            // This winding faces the viewer only if `rim` runs anticlockwise as `round` grows. A
            // rim that ran the other way would be dropped by the portrait as facing away.
            dome.slots[0].insert(dome.slots[0].end(), {here, before, before - 1, here, before - 1, here - 1});
        }
    // Taken from the finished triangles, so that the light picks out ribs and grooves in the
    // height.
    dome.recalculate_normals();
    m.add(Mesh(std::move(dome)));
}

// The profile of a round back, for `out` in -1..1. The 1.02 keeps the root above zero at the edge,
// where it gives about 0.14 instead of falling to nothing.
float bulge(float out) { return std::sqrt(1.02f - out * out); }

// ---- Crustaceans

/// One joint of a limb, swollen in its middle. Gives its far end.
Vec3 add_joint(MeshBuilder& m, Vec3 from, float angle, float length, float radius, float end_share = 0.7f) {
    // The radius is 0.75 of the given one at the start, about 1.03 halfway and `end_share` at the
    // end. The ball at the start is slightly wider than the tube there and fills the bend to the
    // previous joint.
    const Vec3 to = from + heading(angle) * length;
    m.tube(
        spline({from, to}, 6), [=](float t) { return radius * (lerp(0.75f, end_share, t) + 0.3f * std::sin(pi * t)); },
        8);
    m.sphere(from, radius * 0.78f, 8);
    return to;
}

// Three joints, each from the far end of the one before, which bend further by `curl`. With an
// angle of 22 and a curl of -34 they point at 22, -12 and about -39 degrees. The last narrows to a
// twentieth of its radius to make a point.
void add_leg(MeshBuilder& m, const ShellfishLook& look, Vec3 hip, float angle, float curl, float length, float radius) {
    const Vec3 knee = add_joint(m.color(look.trim), hip, angle, length * 0.45f, radius);
    const Vec3 ankle = add_joint(m.color(look.trim.scaled(1.1f)), knee, angle + curl, length * 0.33f, radius * 0.8f);
    add_joint(m.color(lerp(look.trim, look.accent, 0.6f)), ankle, angle + 1.8f * curl, length * 0.26f, radius * 0.6f,
              0.05f);
}

/// A pincer that points along `angle`.
void add_claw(MeshBuilder& m, const ShellfishLook& look, Vec3 wrist, float angle, float size) {
    // Modelled along +x at unit size, then turned and scaled as a whole. The fingers bow apart to
    // 0.17 and come back to 0.04 on either side, so they almost close at the tip.
    m.at(wrist, {0, 0, angle}, Vec3{size}, [&] {
        m.color(lerp(look.shell, look.trim, 0.6f)).ellipsoid({0.4f, 0, 0}, {0.5f, 0.29f, 0.2f}, 16);
        m.color(look.accent);
        for (const float side : {-1.0f, 1.0f})
            m.tube(
                spline({{0.6f, 0.1f * side, 0}, {0.98f, 0.17f * side, 0}, {1.32f, 0.04f * side, 0}}, 5),
                [](float t) { return 0.16f * (1.05f - t * t); }, 8);
    });
}

// Sets thorns in a spiral over the near side of an ellipsoid, so `radii` should follow the shell
// they stand on. The square root spreads them evenly by area: the 11th of 44 is half way out, with
// a quarter of them inside it.
void add_thorns(MeshBuilder& m, const ShellfishLook& look, Vec3 centre, Vec3 radii) {
    if (!look.thorns) return;
    constexpr int count = 44;
    constexpr float golden_angle = 137.5f;
    for (int i = 1; i <= count; ++i) {
        const float out = std::sqrt(float(i) / count);
        const Vec3 normal = heading(float(i) * golden_angle) * out - axis::forward * bulge(out);
        // A little inside the surface, so that no gap shows under the thorn.
        const Vec3 root = centre + normal * radii * 0.96f;
        m.color(look.accent).cone(root, root + (normal + axis::up * 0.3f) * *look.thorns, *look.thorns * 0.3f, 0, 5);
    }
}

// The shell lies across x with its front towards +y. Limbs, eyes and side spikes are made for one
// side and mirrored, and then the shell goes over the middle.
void model_crab(MeshBuilder& m, const ShellfishLook& look) {
    const float width = look.width.value_or(1), reach = look.legs.value_or(1);
    const int legs = look.count.value_or(4);
    m.mirrored([&] {
        for (int leg = 0; leg < legs; ++leg) {
            // From 0 at the front leg to 1 at the rear one. Four legs get the angles 22, about 1,
            // about -19 and -40.
            const float aft = float(leg) / float(legs - 1);
            add_leg(m, look, {width * lerp(0.75f, 0.45f, aft), lerp(0, -0.5f, aft), 0.2f}, lerp(22, -40, aft), -34,
                    1.45f * reach, 0.125f);
        }
        // The arm grows by the square root of the leg length, so long-legged crabs do not get arms
        // to match: legs of 1.44 make it 1.2 times as long.
        const Vec3 elbow =
            add_joint(m.color(look.trim), {0.6f * width, 0.3f, 0.1f}, 35, 0.7f * std::sqrt(reach), 0.16f);
        // The second joint names no colour and keeps the trim set for the first.
        add_claw(m, look, add_joint(m, elbow, 100, 0.35f, 0.17f), 142, 0.78f * look.claws.value_or(1));
        m.color(eye_color).sphere({0.2f, 0.78f, -0.1f}, 0.075f);
        if (look.spikes)
            m.color(look.shell).cone({width * 0.85f, 0.1f, -0.05f}, {width + *look.spikes, 0.14f, -0.05f}, 0.17f);
    });
    // Teeth stand on the front half only, where the sine makes twelve bumps of up to 6%. Behind,
    // the width shrinks by up to 22%, which tapers the shell towards the tail.
    const auto rim = [&](float round) {
        const Vec3 way = heading(360 * round);
        const float teeth = way.y > 0 ? 0.06f * std::abs(std::sin(24 * pi * round)) : 0;
        return way * Vec3{width * (1 + 0.22f * std::min(0.0f, way.y)), 0.74f, 0} * (1 + teeth);
    };
    // 1 on a wavy line between 0.32 and 0.52 of the way out, fading to 0 at 0.08 from it. Height
    // and paint both use it, so that the dark line sits in the dent.
    const auto groove = [](float round, float out) {
        return smooth_step(0.08f, 0, std::abs(out - 0.42f - 0.1f * std::cos(8 * pi * round)));
    };
    add_dome(
        m, Vec3{0}, rim, [&](float round, float out) { return 0.4f * bulge(out) - 0.015f * groove(round, out); },
        [&](float round, float out) {
            const Color shell = lerp(look.shell, look.trim, 0.6f * smooth_step(0.75f, 1, out));
            return speckled(shell, rim(round) * out).scaled(1 - 0.14f * groove(round, out));
        });
    add_thorns(m, look, Vec3{0}, {width * 0.95f, 0.74f, 0.42f});
}

// Five blades, 24 degrees apart, reach 48 degrees to either side of `angle`. The remainder of -1
// is -1, which also counts as true, so the shades match on both sides.
void add_tail_fan(MeshBuilder& m, Color color, Vec3 root, float angle, float size) {
    for (int blade = -2; blade <= 2; ++blade)
        m.at(root, {0, 0, angle + 24 * float(blade)}, Vec3{size}, [&] {
            m.color(color.scaled(blade % 2 ? 0.85f : 1.05f)).ellipsoid({0.5f, 0, 0}, {0.55f, 0.19f, 0.08f}, 12);
        });
}

// The tip is 0.014 thick whatever the radius at the root.
void add_feeler(MeshBuilder& m, Color color, const Path& path, float radius) {
    m.color(color).tube(
        spline(path, 8), [=](float t) { return lerp(radius, 0.014f, t); }, 6);
}

// The body lies along y with its head up. The tail and its fan hang below the main shell, and the
// rings are placed by the same numbers that size them, so moving one part means moving its
// neighbours.
void model_lobster(MeshBuilder& m, const ShellfishLook& look) {
    const float claws = look.claws.value_or(1);
    m.mirrored([&] {
        for (int leg = 0; leg < 4; ++leg)
            add_leg(m, look, {0.3f, 0.45f - 0.2f * float(leg), 0.2f}, 18 - 17 * float(leg), -24, look.legs.value_or(1),
                    0.07f);
        m.color(eye_color).sphere({0.15f, 1.12f, -0.25f}, 0.065f);
        // Without claws the lobster gets a thick pair of feelers and a thin one. The return leaves
        // only this mirrored part, and the tail and shell below are still made.
        if (claws == 0) {
            add_feeler(m, look.trim, {{0.13f, 1, 0}, {0.45f, 1.9f, 0}, {1.15f, 1.9f, 0}, {1.6f, 0.2f, 0}}, 0.12f);
            return add_feeler(m, look.accent, {{0.04f, 1.1f, 0}, {0.07f, 1.6f, 0}, {0.18f, 2, 0}}, 0.03f);
        }
        add_feeler(m, look.accent, {{0.06f, 1.2f, 0.3f}, {0.3f, 2.3f, 0.3f}, {1.2f, 2.4f, 0.3f}, {1.6f, 1.2f, 0.3f}},
                   0.03f);
        add_claw(m, look, add_joint(m.color(look.trim), {0.25f, 0.65f, 0.1f}, 35, 0.72f, 0.14f), 92, claws);
    });
    // Rings are 0.2 apart but 0.38 long, so they overlap. Each lies 0.03 deeper than the last,
    // which lets the one nearer the head cover the next. The width falls from 0.42 to 0.29.
    for (int ring = 0; ring < 6; ++ring) {
        const float aft = float(ring), y = -0.3f - 0.2f * aft, width = 0.42f - 0.026f * aft;
        m.color(look.shell.scaled(1.1f)).ellipsoid({0, y, 0.03f * aft}, {width, 0.19f, 0.28f}, 16);
        m.mirrored([&] { m.color(look.accent).sphere({width * 0.75f, y - 0.05f, -0.17f + 0.03f * aft}, 0.045f, 6); });
    }
    add_tail_fan(m, look.trim, {0, -1.35f, 0.2f}, -90, 0.62f);
    // Painted by position, where `color` would give one flat tone.
    m.paint([&](Vec3 at, Vec3) {
         return speckled(look.shell, at);
     }).ellipsoid({0, 0.42f, 0}, {0.44f, 0.78f, 0.42f}, 32);
    m.color(look.shell).cone({0, 1, -0.15f}, {0, 1.45f, -0.15f}, 0.12f);
    add_thorns(m, look, {0, 0.42f, 0}, {0.44f, 0.78f, 0.44f});
}

// The tail rings follow an arc round the origin, from 80 degrees down to -85, and the head is set
// over its upper end, facing -x.
void model_shrimp(MeshBuilder& m, const ShellfishLook& look) {
    constexpr int rings = 7;
    const auto on_curl = [](float angle) { return heading(angle) * 0.78f; };
    for (int ring = 0; ring < rings; ++ring) {
        // Squaring `aft` keeps the body stout for longer: halfway along, the girth is still 0.36
        // of the way from 0.42 to 0.19.
        const float aft = float(ring) / (rings - 1), angle = lerp(80, -85, aft), girth = lerp(0.42f, 0.19f, aft * aft);
        // Turned with the arc, so local +x points out of the curl and the small legs at -x hang
        // inside it.
        m.at(on_curl(angle) + axis::forward * (0.2f * aft), {0, 0, angle}, [&] {
            m.color(ring % 2 ? look.shell : lerp(look.shell, look.trim, 0.35f))
                .ellipsoid(Vec3{0}, {girth, 0.32f, girth * 0.7f}, 18);
            if (ring % 4 == 0) m.color(look.accent).ellipsoid({0.05f, 0, -girth * 0.66f}, {0.08f, 0.08f, 0.04f});
            if (ring < 5) add_joint(m.color(look.trim), {-girth * 0.8f, 0, 0}, 165, 0.24f, 0.04f, 0.1f);
        });
    }
    // At -98 degrees on the arc the body is heading for 172, so the fan carries on its line.
    add_tail_fan(m, look.shell, on_curl(-98) + axis::forward * 0.2f, 172, 0.58f);
    for (int leg = 0; leg < 5; ++leg)
        add_leg(m, look, {-0.95f + 0.17f * float(leg), 0.5f, 0.1f}, 225 + 7 * float(leg), 22, 0.8f, 0.04f);
    m.at({-0.5f, 0.76f, -0.05f}, {0, 0, 6}, [&] {
        m.color(look.shell).ellipsoid(Vec3{0}, {0.78f, 0.41f, 0.32f}, 24);
        m.cone({-0.4f, 0.2f, 0}, {-1.3f, 0.4f, 0}, 0.1f);
        // The teeth follow the beak's slope and get shorter towards its tip.
        for (float along = 0; along < 0.9f; along += 0.15f) {
            const Vec3 root{-0.25f - along, 0.3f + 0.07f * along, 0};
            m.cone(root, root + heading(130) * (0.22f - 0.1f * along), 0.06f);
        }
        m.color(look.trim).ellipsoid({-0.8f, -0.06f, 0.1f}, {0.3f, 0.09f, 0.05f});
        m.color(eye_color).sphere({-0.62f, 0.1f, -0.22f}, 0.095f);
    });
    add_feeler(m, look.trim, {{-1.1f, 0.65f, 0.3f}, {-1.8f, 0.3f, 0.3f}, {-1.65f, -0.6f, 0.3f}, {-0.8f, -1.1f, 0.3f}},
               0.03f);
    add_feeler(m, look.trim, {{-1.1f, 0.7f, 0.3f}, {-1.8f, 0.7f, 0.3f}, {-2.15f, -0.1f, 0.3f}, {-1.75f, -1.05f, 0.3f}},
               0.03f);
}

// ---- Molluscs

void model_scallop(MeshBuilder& m, const ShellfishLook& look) {
    // 0 in the grooves and 1 on the crests, with one crest for each rib counted. Outline, height
    // and shade share it, so they stay in step.
    const auto rib = [&](float round) { return std::abs(std::sin(pi * round * float(look.count.value_or(12)))); };
    // A fan of 224 degrees, open at the bottom. It is raised by 1.05 to put the hinge, at the
    // origin, below it.
    const auto rim = [&](float round) {
        const Vec3 way = heading(lerp(-22, 202, round)) * (1 + 0.04f * rib(round));
        return way * Vec3{look.width.value_or(1), 1, 0} + axis::up * 1.05f;
    };
    m.color(lerp(look.shell, look.trim, 0.4f).scaled(0.9f));
    m.extrude({{-0.5f, 0}, {0.5f, 0}, {0.56f, 0.5f}, {-0.56f, 0.5f}}, 0.05f, 0.1f);
    add_dome(
        m, Vec3{0}, rim,
        [&](float round, float out) {
            // The sine flattens the shell at both sides of the fan. `2 * out - 1` runs from -1 to
            // 1, so the dome peaks half way out and is low at hinge and rim, while the ribs rise
            // steadily outwards.
            return 0.3f * std::sin(pi * round) * bulge(2 * out - 1) + 0.04f * out * rib(round);
        },
        [&](float round, float out) {
            // The noise depends on `out` alone, which makes the bands follow the rim.
            const Color banded = lerp(look.shell, look.accent, 0.7f * smooth_step(0, 0.6f, noise({out * 9, 0})));
            return lerp(look.trim, banded, out * 1.8f).scaled(0.8f + 0.24f * rib(round));
        });
}

/// One shell with growth rings, spreading from its beak to an oval of those radii. `egg` narrows its left end.
void add_valve(MeshBuilder& m, const ShellfishLook& look, Vec3 beak, Vec2 radii, float egg) {
    const auto rim = [=](float round) {
        const Vec3 way = heading(360 * round);
        const Vec3 oval = way * Vec3{radii.x, radii.y * (1 + egg * way.x), 0};
        // Pulls the outline out by 16% towards the beak, and by only 2% at 30 degrees to the side.
        // The clamp matters: an even power of a negative number is positive and would raise a
        // second beak opposite. `beak` must lie off the origin to have a direction.
        const float near_beak = std::pow(clamp01(glm::dot(normalized(oval), normalized(beak))), 14.0f);
        return oval * (1 + 0.16f * near_beak);
    };
    // A sawtooth that climbs through each ring and drops at its end, so that growth shows as
    // steps.
    const auto ring = [&](float out) { return glm::fract(out * float(look.count.value_or(9))); };
    add_dome(
        m, beak, rim,
        [&](float round, float out) {
            // Measured from the middle of the oval and not from the beak, so that the top of the
            // dome is central although the spokes start at its edge. The clamp keeps `bulge`
            // within its range.
            const float off_centre = glm::length(Vec2{lerp(beak, rim(round), out)} / radii) / 1.3f;
            return 0.5f * bulge(clamp01(off_centre)) + 0.014f * ring(out);
        },
        [&](float, float out) {
            const Color banded = lerp(look.shell, look.trim, 0.5f + noise({out * 11, 3}) * 0.7f);
            return lerp(look.accent, banded, out * 2.4f).scaled(1.04f - 0.18f * ring(out));
        });
}

void model_oyster(MeshBuilder& m, const ShellfishLook& look) {
    // The noise is read on a circle, so the ragged outline meets itself without a seam.
    const auto rim = [](float round) {
        const Vec3 way = heading(360 * round);
        return way * Vec3{1.3f, 0.8f * (1 + 0.3f * way.x), 0} * (1 + 0.09f * fractal_noise(Vec2{way} * 3.0f, 2));
    };
    // On the half shell: the meat, its dark frill, mother-of-pearl, and the flaky lip.
    constexpr float meat = 0.5f, frill = 0.62f, pearl = 0.8f;
    add_dome(
        m, {0.15f, 0, 0}, rim,
        [&](float, float out) { return out < frill ? 0.25f * bulge(out / frill) : 0.35f * (out - frill); },
        [&](float round, float out) {
            // Shifts the colour borders in and out 22 times round, to ruffle the frill. The lip is
            // told by plain `out` and stays even.
            const float at = out + 0.015f * std::sin(44 * pi * round);
            const Color flesh = lerp(look.accent, look.shell.scaled(0.7f), smooth_step(meat - 0.08f, frill, at));
            const Color inside = lerp(flesh, Color::hex(0xf2f0f4), smooth_step(frill - 0.03f, frill + 0.02f, at));
            const Color lip = lerp(look.shell, look.trim, 0.5f + 0.5f * std::sin(out * 70));
            return lerp(inside, lip, smooth_step(pearl - 0.02f, pearl + 0.02f, out));
        });
}

void model_geoduck(MeshBuilder& m, const ShellfishLook& look) {
    // At a depth of 0.4 the neck passes behind the valve, which hides where it starts.
    const Path neck = spline(
        {{0.5f, 0, 0.4f}, {1.25f, 0.2f, 0.4f}, {1.3f, 0.9f, 0.4f}, {0.5f, 1.2f, 0.4f}, {-0.4f, 1.25f, 0.4f}}, 16);
    // The square root thins the neck quickly at first, from 0.36 to 0.25 in the first quarter. The
    // fast sine adds wrinkles.
    m.color(look.accent)
        .tube(
            neck, [](float t) { return lerp(0.36f, 0.14f, std::sqrt(t)) + 0.012f * std::sin(t * 100); }, 14);
    m.ellipsoid({0, -0.08f, 0.4f}, {1.08f, 0.7f, 0.3f}, 20);
    // Two short dark tubes side by side at the neck's end, a little wider at the mouth.
    for (const float side : {-1.0f, 1.0f})
        m.color(look.accent.scaled(0.6f))
            .cone(neck.back() + Vec3{0.1f, 0.06f * side, 0}, neck.back() + Vec3{-0.2f, 0.11f * side, 0}, 0.07f, 0.09f);
    add_valve(m, look, {-0.1f, 0.6f, 0}, {1.02f, 0.66f}, 0);
}

}  // namespace

// Clam and mussel are the same valve with other numbers. The clam's beak is at the top and `width`
// stretches it along x; the mussel's is at the left end and `width` changes its y, so that its
// length stays the same.
void model_shellfish(MeshBuilder& m, const ShellfishLook& look) {
    const float width = look.width.value_or(1);
    switch (look.form) {
        case ShellfishForm::crab: return model_crab(m, look);
        case ShellfishForm::lobster: return model_lobster(m, look);
        case ShellfishForm::shrimp: return model_shrimp(m, look);
        case ShellfishForm::scallop: return model_scallop(m, look);
        case ShellfishForm::clam: return add_valve(m, look, {-0.3f, 0.88f, 0}, {1.1f * width, 0.9f}, 0.05f);
        case ShellfishForm::mussel: return add_valve(m, look, {-1.3f, -0.08f, 0}, {1.25f, 0.6f * width}, 0.38f);
        case ShellfishForm::oyster: return model_oyster(m, look);
        case ShellfishForm::geoduck: return model_geoduck(m, look);
    }
}

}  // namespace brinehold
