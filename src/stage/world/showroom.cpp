/*
 * Builds the boatyard that stands behind the boat in the shop, as one mesh with a point light
 * beside it. The helpers append their shapes to a shared MeshBuilder, in yard coordinates where z
 * = 0 is the quay's edge and the land runs towards +z. build_showroom then hangs the mesh under
 * the shop, turned and pushed away as a whole. Faces drawn in slot 1 take the emissive material
 * that is appended after the plain one, so the order of the two materials matters.
 */
#include <array>
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "stage/world/career_sets.h"

namespace brinehold {
namespace {

constexpr float quay_height = 2.2f, quay_distance = 62;
constexpr std::uint32_t concrete = 0xb9b4a6, timber = 0x6b4a2f, slate = 0x3d4d59, white = 0xf2efe6;
constexpr std::array<std::uint32_t, 4> bunting{0xe8542f, 0xf7bf4f, 0x2f7fb8, 0xf2efe6};

// `front` is the width and height of the gable, and the eaves sit at 66% of that height: {28, 17}
// gives a half width of 14 and eaves at 11.22. Only one slope of the roof and one window are
// described, and mirrored() supplies the other side.
void add_shed(MeshBuilder& m, float x, Vec2 front, std::uint32_t walls) {
    const float half = front.x / 2, eaves = front.y * 0.66f;
    m.at({x, quay_height, 12}, [&] {
        m.flat().color(walls).extrude({{-half, 0}, {half, 0}, {half, eaves}, {0, front.y}, {-half, eaves}}, 0, 20);
        m.mirrored([&] {
            m.color(slate).extrude(
                {{0, front.y}, {half + 0.8f, eaves - 0.4f}, {half + 0.8f, eaves + 0.2f}, {0, front.y + 0.6f}}, -0.8f,
                20.5f);
            m.slot(1).color(0xffe2a0).box({half * 0.72f, eaves * 0.6f, 0}, {half * 0.24f, eaves * 0.25f, 0.2f});
        });
        m.color(white).box({0, eaves * 0.42f, 0}, {half * 0.95f, eaves * 0.84f, 0.2f});
        // The dark door reaches 0.1 further out than its white frame, so the frame shows only
        // round its rim.
        m.color(0x243744).box({0, eaves * 0.39f, -0.1f}, {half * 0.83f, eaves * 0.78f, 0.2f});
        m.slot(1).color(0xffe2a0).disc({0, eaves * 1.12f, -0.1f}, -axis::forward, front.y * 0.08f, 10);
    });
}

void add_crane(MeshBuilder& m, float x) {
    m.at({x, quay_height, 5}, [&] {
        m.color(0xf0b030).tapered_box({0, 0, 0}, {3, 3}, {1.4f, 1.4f}, 11);
        m.color(white).box({0, 12, 0}, {2.8f, 2.4f, 3.4f});
        // The jib's tip is 7 in front of the crane, which stands at z = 5, so the hook hangs 2
        // beyond the quay's edge, over the water.
        m.color(0xf0b030).beam({0, 12, 0}, {-9, 20, -7}, {0.8f, 0.8f});
        m.color(slate).beam({0, 13, 1}, {0, 17, 1.5f}, {0.3f, 0.3f}).beam({0, 17, 1.5f}, {-9, 20, -7}, {0.12f, 0.12f});
        m.beam({-9, 20, -7}, {-9, 11, -7}, {0.12f, 0.12f}).box({-9, 10.6f, -7}, {0.6f, 0.9f, 0.6f});
    });
}

/// Flagpoles along the quay's edge, with pennants strung between them.
void add_bunting(MeshBuilder& m) {
    constexpr float span = 18, top = quay_height + 8;
    constexpr int pennants = 10;
    for (float x = -72; x <= 72; x += span) {
        m.color(white).cylinder({x, quay_height, 1}, {x, top + 0.5f, 1}, 0.14f, 4);
        m.color(timber).cylinder({x, -2, -0.3f}, {x, quay_height + 0.7f, -0.3f}, 0.4f, 5);
        m.color(timber).cylinder({x + span / 2, -2, -0.3f}, {x + span / 2, quay_height + 0.7f, -0.3f}, 0.4f, 5);
        // Poles stand from -72 to 72, nine in all, with eight strings between them. Leaving here,
        // after the piles, still gives the last pole its half-span pile at x = 81, short of the
        // quay's end at 85.
        if (x + span > 72) break;
        const auto along = [&](float step) {
            // A string sags as half a sine wave: nothing at the poles, 1.6 at step 5, where its
            // height is 10.2 - 1.6 = 8.6.
            return Vec3{x + span * step / pennants, top - 1.6f * std::sin(pi * step / pennants), 1};
        };
        for (int i = 0; i < pennants; ++i) {
            const Vec3 from = along(float(i)), to = along(float(i) + 0.85f);
            m.color(bunting[i % bunting.size()]);
            m.two_sided([&] { m.triangle(from, to, (from + to) / 2.0f - axis::up * 1.5f); });
        }
    }
}

/// Along x, with its edge at z = 0 and the land towards +z.
void model_yard(MeshBuilder& m) {
    m.color(concrete).box({0, quay_height / 2 - 1.5f, 22}, {170, quay_height + 3, 44});
    // A darker band from -1.8 to 0.6, standing 0.1 proud of the concrete in front and at both ends
    // so that their faces never coincide.
    m.color(0x6c6a60).box({0, -0.6f, 21.9f}, {170.2f, 2.4f, 44});
    // The hills stand back beyond the circle that the camera flies round the largest boat.
    m.flat().color(0x6a9c5a).ellipsoid({0, 0, 120}, {230, 4, 105}, 12);
    m.color(0x5f9455).ellipsoid({-80, 0, 170}, {150, 34, 70}, 10);
    m.color(0x52874f).ellipsoid({90, 0, 180}, {140, 46, 75}, 10);
    add_shed(m, 0, {28, 17}, 0xb8433a);
    add_shed(m, -32, {20, 12}, 0x3d7ba3);
    add_shed(m, 34, {20, 12}, 0xe0d3b0);
    add_shed(m, -62, {14, 9}, 0xe0d3b0);
    add_shed(m, 66, {14, 9}, 0x4d8a6a);
    add_crane(m, 20);
    add_crane(m, -47);
    add_bunting(m);
}

}  // namespace

void build_showroom(Stage& stage) {
    // Behind the boat, as the shop's camera first looks at it.
    Object& yard = stage.single<GameManager>().shop->add_child("boatyard");
    // The turn is on the parent, so it swings the quay's offset too: 62 straight ahead, turned by
    // 130 degrees, ends up at about x = 47.5, z = -39.9.
    yard.set_local_euler({0, 130, 0});
    add_model(yard, "quay", make_mesh(model_yard), plain_material(), {0, 0, quay_distance})
        .materials.push_back(emissive_material(Color::white, true));

    // Keeps the paint readable at night.
    yard.add_child("floodlight", {-6, 22, -18}).add<Light>(Light::Type::point, Color::hex(0xfff1d8), 110).intensity =
        0.55f;
}

}  // namespace brinehold
