/*
 * Models the boat's equipment as small meshes, one shape after another. The builder keeps its slot
 * and colour from call to call, so a part lands in whichever slot was chosen last, and reordering
 * calls can move it to another material. The screen instruments share one casing and pass in a
 * callback that draws just the picture on the glass. Parts that repeat round a shaft are radial
 * copies, about the vertical axis unless another is named.
 */
#include "stage/models/gear/gear_meshes.h"

namespace brinehold::gear_mesh {

namespace {

constexpr std::uint32_t screen_glass = 0x0c2230, brass = 0xd9ab4a;

/// An instrument on its bracket. `display` draws on both faces, in a space whose +z is out of the glass.
void instrument(MeshBuilder& m, const MeshBuilder::Part& display) {
    m.slot(fixed_slot).color(steel).box({0, 0.02f, 0}, {1.1f, 0.04f, 0.3f});
    m.mirrored([&] {
        m.color(steel).box({0.53f, 0.26f, 0}, {0.04f, 0.5f, 0.16f});
        m.color(dark_steel).cylinder({0.5f, 0.45f, 0}, {0.62f, 0.45f, 0}, 0.07f);
    });
    m.color(dark_steel).bevelled_box({0, 0.5f, 0}, {1, 0.76f, 0.2f}, 0.04f);
    // Two copies half a turn apart about the vertical axis give the casing a matching front and
    // back.
    m.radial(2, [&] {
        m.slot(fixed_slot).color(screen_glass).box({0, 0.55f, 0.1f}, {0.86f, 0.54f, 0.01f});
        for (int i = -2; i <= 2; ++i) m.color(steel).box({0.16f * float(i), 0.2f, 0.1f}, {0.1f, 0.05f, 0.03f});
        // The glass is 0.01 thick around z = 0.1, so its face is at 0.105 and the display's plane
        // at 0.11 is just clear of it. The origin is the middle of the glass, which leaves a
        // display 0.43 to either side and 0.27 up and down.
        m.at({0, 0.55f, 0.11f}, [&] {
            // Without this the display would inherit the glass's fixed slot and dark colour, and
            // the tier's colour would not reach it.
            m.slot(0).color(white);
            display();
        });
    });
}

}  // namespace

void engine(MeshBuilder& m) {
    m.color(white).bevelled_box({0, 0.42f, 0}, {0.55f, 0.5f, 1.1f}, 0.05f);
    m.mirrored([&] {
        m.at({0.22f, 0.72f, 0}, {0, 0, -32}, [&] {
            m.slot(0).color(white).bevelled_box(Vec3{0}, {0.28f, 0.26f, 1}, 0.04f);
            m.slot(fixed_slot).color(0xd5dde2).bevelled_box({0, 0.16f, 0}, {0.22f, 0.09f, 0.92f}, 0.03f);
        });
        m.slot(fixed_slot).color(steel).cylinder({0.5f, 0.42f, -0.62f}, {0.5f, 0.42f, 0.4f}, 0.06f);
        // The runners end at y = 0.44, inside the pipe of radius 0.06 that lies along y = 0.42, so
        // no gap shows at the joint.
        for (float z : {-0.36f, -0.12f, 0.12f, 0.36f})
            m.tube({{0.32f, 0.64f, z}, {0.47f, 0.58f, z}, {0.5f, 0.44f, z}}, 0.035f);
        m.color(dark_steel).box({0.3f, 0.04f, 0}, {0.1f, 0.08f, 1.3f});
    });
    m.slot(fixed_slot).color(dark_steel).tapered_box({0, 0.05f, 0}, {0.35f, 0.8f}, {0.5f, 1}, 0.14f);
    m.cone({0, 0.38f, -0.55f}, {0, 0.34f, -0.9f}, 0.28f, 0.14f, 12);
    m.cylinder({0, 0.82f, 0}, {0, 1.02f, 0}, 0.2f, 12);
    m.color(0xd5dde2).cylinder({0, 1.02f, 0}, {0, 1.05f, 0}, 0.22f, 12);
    m.cylinder({0, 0.32f, 0.55f}, {0, 0.32f, 0.63f}, 0.15f, 12)
        .cylinder({0, 0.66f, 0.55f}, {0, 0.66f, 0.63f}, 0.09f, 10);
    // The belt's ends are at x = 0.15 and 0.09, the radii of the two pulleys, so they must follow
    // if a pulley is resized.
    m.color(0x16191c).mirrored([&] { m.beam({0.15f, 0.32f, 0.6f}, {0.09f, 0.66f, 0.6f}, {0.02f, 0.04f}); });
}

void outboard(MeshBuilder& m) {
    // Lays an ellipse flat at height `y`: its second coordinate becomes z, shifted by `z`. The
    // point count is fixed, so loft can join any ring to the next.
    const auto section = [](float y, float z, Vec2 radii) {
        Path ring;
        for (const Vec3& point : ellipse(Vec3{0}, radii, 14, 3)) ring.emplace_back(point.x, y, point.y + z);
        return ring;
    };
    m.color(white).loft({section(1.0f, 0, {0.24f, 0.4f}), section(1.3f, 0, {0.24f, 0.4f}),
                         section(1.46f, -0.03f, {0.2f, 0.34f}), section(1.53f, -0.06f, {0.1f, 0.2f})});
    m.slot(fixed_slot).color(0xd5dde2).loft({section(0.95f, 0, {0.25f, 0.41f}), section(1.0f, 0, {0.25f, 0.41f})});
    m.color(dark_steel)
        .loft({section(0.2f, 0, {0.04f, 0.14f}), section(0.72f, 0, {0.08f, 0.18f}), section(0.95f, 0, {0.23f, 0.38f})});
    m.box({0, 0.42f, -0.12f}, {0.24f, 0.02f, 0.5f}).ellipsoid({0, 0.2f, 0}, {0.07f, 0.07f, 0.26f});
    m.extrude_x({{0.12f, 0.16f}, {-0.1f, -0.04f}, {-0.18f, -0.04f}, {-0.14f, 0.16f}}, -0.01f, 0.01f);
    m.color(steel).bevelled_box({0, 0.76f, 0.32f}, {0.26f, 0.3f, 0.22f}, 0.03f);
    // Tipping the space 90 degrees about x lays its vertical axis along the shaft, so radial's
    // default axis spins the blades round it.
    m.color(0xd5dde2).at({0, 0.2f, -0.28f}, {90, 0, 0}, [&] {
        m.radial(3, [&] { m.at({0.1f, 0, 0}, {35, 0, 0}, [&] { m.ellipsoid(Vec3{0}, {0.09f, 0.01f, 0.07f}, 8); }); });
    });
}

void thruster(MeshBuilder& m) {
    m.color(white).cylinder({0, 0.38f, 0}, {0, 0.95f, 0}, 0.19f, 12);
    m.slot(fixed_slot).color(dark_steel).cylinder({0, 0.95f, 0}, {0, 1.03f, 0}, 0.14f, 12);
    m.at(Vec3{0}, {90, 0, 0}, [&] {
        // The profile returns to its first point, which closes the duct's wall between radius 0.36
        // and 0.42.
        m.color(steel).lathe({{0.36f, -0.3f}, {0.42f, -0.3f}, {0.42f, 0.3f}, {0.36f, 0.3f}, {0.36f, -0.3f}}, 18);
        m.color(brass).ellipsoid(Vec3{0}, {0.08f, 0.32f, 0.08f}, 8);
        // The blades reach from 0.03 to 0.35 out, 0.01 short of the duct's inner wall.
        m.radial(5, [&] { m.at({0.19f, 0, 0}, {35, 0, 0}, [&] { m.ellipsoid(Vec3{0}, {0.16f, 0.015f, 0.11f}, 8); }); });
    });
}

void turbo_trawler(MeshBuilder& m) {
    m.color(white).torus({0, 0.4f, 0.18f}, axis::forward, 0.24f, 0.15f, 16, 8);
    // The outlet's height of 0.64 is the housing's centre, 0.4, plus its ring radius, 0.24, so it
    // leaves along the top of the ring.
    m.cylinder({0, 0.64f, 0.18f}, {0.55f, 0.64f, 0.18f}, 0.14f, 10);
    m.slot(fixed_slot).color(0xd5dde2).torus({0, 0.4f, 0.38f}, axis::forward, 0.17f, 0.04f, 14, 5);
    m.cylinder({0.52f, 0.64f, 0.18f}, {0.58f, 0.64f, 0.18f}, 0.17f, 10);
    m.at({0, 0.4f, 0.34f}, [&] {
        m.radial(
            7,
            [&] {
                m.at({0.08f, 0, 0}, {40, 0, 0}, [&] { m.box(Vec3{0}, {0.15f, 0.07f, 0.01f}); });
            },
            axis::forward);
    });
    m.color(dark_steel).torus({0, 0.4f, -0.22f}, axis::forward, 0.2f, 0.12f, 14, 7);
    m.cylinder({0, 0.4f, -0.45f}, {0, 0.4f, 0.3f}, 0.13f, 10).cylinder({0.2f, 0.4f, -0.22f}, {0.2f, 0, -0.22f}, 0.11f);
    m.color(steel).box({0.2f, 0, -0.22f}, {0.34f, 0.04f, 0.3f});
}

void insurance(MeshBuilder& m) {
    const Outline shield{{0, 0},     {0.28f, 0.2f},   {0.42f, 0.5f},  {0.44f, 0.92f},
                         {0, 1.08f}, {-0.44f, 0.92f}, {-0.42f, 0.5f}, {-0.28f, 0.2f}};
    // Smaller but thicker than the brass shield: it stands 0.02 proud on both faces and leaves the
    // brass showing as a rim. Depth keeps a scale of 1, or that step would shrink too.
    m.color(white).at({0, 0.07f, 0}, Vec3{0}, {0.87f, 0.87f, 1}, [&] { m.extrude(shield, -0.06f, 0.06f); });
    m.slot(fixed_slot).color(brass).extrude(shield, -0.04f, 0.04f);
    // White, but still in the fixed slot, so the tick does not take the tier's colour. A half turn
    // makes it read the same way round from both sides.
    m.color(white).radial(2, [&] {
        m.tube({{0.2f, 0.56f, 0.06f}, {0.05f, 0.4f, 0.06f}, {-0.21f, 0.74f, 0.06f}}, 0.045f);
    });
}

void tow_service(MeshBuilder& m) {
    m.color(white).torus(Vec3{0}, axis::forward, 0.4f, 0.13f, 20, 8);
    m.slot(fixed_slot).color(rope).torus(Vec3{0}, axis::forward, 0.56f, 0.018f, 12, 4);
    // The bands stay white because the slot is still the fixed one; only the ring itself is
    // tinted.
    m.color(white).radial(
        4,
        [&] {
            m.cylinder({0.4f, -0.08f, 0}, {0.4f, 0.08f, 0}, 0.15f, 10);
        },
        axis::forward);
}

void scanner(MeshBuilder& m) {
    instrument(m, [&] {
        for (int i = 0; i < 6; ++i) {
            // Heights run from 0.08 to 0.405. Raising the centre by half the height keeps the foot
            // of every bar at -0.21.
            const float height = 0.08f + 0.065f * float(i);
            m.box({0.3f - 0.12f * float(i), -0.21f + height / 2, 0}, {0.08f, height, 0.01f});
        }
    });
}

void sonar(MeshBuilder& m) {
    instrument(m, [&] {
        for (float radius : {0.08f, 0.16f, 0.24f}) m.torus(Vec3{0}, axis::forward, radius, 0.008f, 18, 3);
        m.beam(Vec3{0}, {-0.17f, 0.17f, 0}, {0.015f, 0.015f});
        for (const Vec3& echo : {Vec3{0.11f, 0.06f, 0}, Vec3{-0.05f, -0.19f, 0}}) m.sphere(echo, 0.025f, 6);
    });
}

void gps(MeshBuilder& m) {
    instrument(m, [&] {
        // The chart is layered by depth so that nothing flickers: water ends at 0.002, land at
        // 0.008 and the arrow at 0.012.
        m.box({0, -0.06f, 0}, {0.82f, 0.38f, 0.004f});
        m.slot(fixed_slot).color(0xd8cf9c);
        m.extrude(
            {{-0.41f, 0.25f}, {0.41f, 0.25f}, {0.41f, 0}, {0.2f, 0.1f}, {0, 0.03f}, {-0.2f, 0.12f}, {-0.41f, 0.06f}}, 0,
            0.008f);
        m.color(buoy_orange).extrude({{0, -0.04f}, {0.06f, -0.19f}, {0, -0.15f}, {-0.06f, -0.19f}}, 0, 0.012f);
    });
}

void auto_pilot(MeshBuilder& m) {
    instrument(m, [&] {
        m.torus(Vec3{0}, axis::forward, 0.16f, 0.018f, 16, 4).sphere(Vec3{0}, 0.04f, 6);
        // The spokes need the forward axis to lie in the plane of the glass; the default one would
        // swing them out through it.
        m.radial(
            8,
            [&] {
                m.cylinder(Vec3{0}, {0.24f, 0, 0}, 0.012f, 4);
            },
            axis::forward);
    });
}

}  // namespace brinehold::gear_mesh
