/*
 * Models the aquarium's tank and points the aquarium screen at it. Most of the scenery is painted
 * mesh on an unlit material: the painters work out light from the normal and murk from the place,
 * so positions given to them must be in the tank's own space. Boulders, corals, sponges and kelp
 * are set out from one list of reefs and stand on one height function for the sand.
 * `build_aquarium_set` adds the models and lights first, then the targets a fish moves between,
 * and the cameras last, since one follows a target.
 */
#include "stage/world/aquarium_set.h"

#include <array>
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "game/fishing/aquarium.h"
#include "stage/world/cameras.h"
#include "stage/world/effects.h"

// The tank is looked into along +z, and a fish crosses it from right to left through the origin. The scenery carries
// its light and its murk in its own colours, so that it looks the same whatever the weather outside.
namespace brinehold {
namespace {

// The sand begins at `glass_z`, which is also the plane of the window, and runs back to the sphere
// of water.
constexpr float floor_y = -2.1f, glass_z = -6.5f, water_radius = 24;
constexpr Color sand = Color::hex(0xf8e8b4), stone = Color::hex(0x6c7c84);

Color water_color(float y) { return lerp(Color::hex(0x14648c), Color::hex(0x62cfe0), smooth_step(floor_y - 1, 13, y)); }

/// As it looks through the water between it and the middle of the tank.
Color submerged(Color color, Vec3 at) {
    // Distance is measured level, from a point 2 in front of the origin, with x counting for less.
    // Even there 16% is water colour. At x 0 and z 7.5 the distance is 9.5, half of 19, so the
    // share is 0.16 + 0.42 = 0.58; from 19 on, nothing but water is left.
    return lerp(color, water_color(at.y), 0.16f + 0.84f * smooth_step(0, 19, glm::length(Vec2{at.x * 0.7f, at.z + 2})));
}

MeshBuilder::Painter lit_from_above(Color color) {
    return [color](Vec3 at, Vec3 normal) {
        // The shade is 0.7 at the level of the floor and reaches 1 at 1.2 above it, so the feet of
        // things look darker than their tops.
        const float depth_shade = lerp(0.7f, 1, (at.y - floor_y) / 1.2f);
        return submerged(color.scaled((0.82f + 0.3f * normal.y + 0.1f * normal.x) * depth_shade), at);
    };
}

// The height depends on x and z alone, so whatever is placed through here agrees with the sand
// sheet, which uses it too.
Vec3 on_sand(float x, float z) { return {x, floor_y + 0.22f * noise({x * 0.3f, z * 0.3f}), z}; }

std::vector<Path> sand_rows() {
    std::vector<Path> rows;
    // Each row runs along x with 25 points, and the rows step back by 1.9. The sand and the light
    // on it are both made from these rows, so the two surfaces match.
    for (float z = glass_z; z < water_radius; z += 1.9f) {
        Path& row = rows.emplace_back();
        for (float x = -water_radius; x <= water_radius; x += 2) row.push_back(on_sand(x, z));
    }
    return rows;
}

void add_boulder(MeshBuilder& m, RandomSource& random, Vec3 at, float size) {
    // A boulder may face any way round but tilts by at most 25 degrees, so it stays sitting on the
    // sand.
    const Vec3 turn = random.inside_unit_sphere() * Vec3{25, 180, 25};
    m.flat().paint(lit_from_above(stone.scaled(random.range(0.85f, 1.15f))));
    m.at(at, turn, [&] { m.ellipsoid(Vec3{0}, Vec3{1.2f, random.range(0.7f, 1.2f), 0.85f} * size, 6); });
}

void add_coral_branch(MeshBuilder& m, RandomSource& random, Vec3 from, Vec3 reach, int forks) {
    // The thickness follows the forks still to come: 0.091 at the foot with 3 forks, 0.025 for the
    // last twigs. Each call draws one cone and starts two more, so 3 forks give 1 + 2 + 4 + 8 = 15
    // cones.
    const float radius = 0.025f + 0.022f * float(forks);
    m.cone(from, from + reach, radius, radius - 0.018f, 4);
    if (forks == 0) return;
    // Both branches turn about the z axis, so a coral that starts upright spreads as a flat fan
    // across the view.
    for (const float side : {-1.0f, 1.0f})
        add_coral_branch(m, random, from + reach,
                         angle_axis(side * random.range(18.0f, 40.0f), axis::forward) * reach * 0.8f, forks - 1);
}

void add_sponges(MeshBuilder& m, RandomSource& random, Vec3 at) {
    // The tubes lean 18, 6, -6 and -18 degrees.
    for (int tube = 0; tube < 4; ++tube)
        m.at(at + axis::right * (0.16f * float(tube)), {0, 0, 18 - 12 * float(tube)}, Vec3{random.range(0.6f, 1.2f)},
             [&] {
                 // The profile climbs the outside to 0.9 and then drops to 0.75 at the axis, which
                 // leaves a hollow mouth.
                 m.lathe({{0.07f, 0}, {0.15f, 0.55f}, {0.13f, 0.9f}, {0, 0.75f}}, 6);
             });
}

/// Where the reefs lie, as x and z, and how large they are. The middle is left clear behind the fish.
const std::array<Vec3, 9> reefs{{{-7.5f, 5, 1.7f},
                                 {-4, 3.2f, 0.8f},
                                 {5, 4, 1.2f},
                                 {8.5f, 6, 2},
                                 {0.8f, 7.5f, 0.9f},
                                 {-4.5f, 10.5f, 2.1f},
                                 {5, 12, 2.4f},
                                 {-6.2f, -2.6f, 0.7f},
                                 {6, -2, 0.8f}}};

void model_scenery(MeshBuilder& m) {
    m.paint([](Vec3 at, Vec3) { return water_color(at.y); });
    // The sphere surrounds the camera's view of the tank, so its faces are turned to be seen from
    // within.
    m.inside_out([&] { m.sphere(Vec3{0}, water_radius, 20); });
    m.paint([](Vec3 at, Vec3 normal) {
         return submerged(sand.scaled(0.9f + normal.z), at);
     }).sheet(sand_rows(), axis::up);

    constexpr std::array<std::uint32_t, 4> corals{0xff7a68, 0xffb848, 0xd070d8, 0xff90b0};
    // A fixed seed gives the same scenery at every build. The draws are shared in order, so one
    // more of them changes everything that is modelled after it.
    RandomSource random(7);
    std::size_t coral = 0;
    for (const Vec3& reef : reefs) {
        const float size = reef.z;
        add_boulder(m, random, on_sand(reef.x, reef.y), size);
        for (const float side : {-1.0f, 1.0f}) {
            add_boulder(m, random, on_sand(reef.x + side * size * 1.2f, reef.y - size * 0.3f),
                        size * random.range(0.35f, 0.6f));
            // A reef larger than 1 picks from the last three colours and a smaller one from the
            // first three, so the index stays within 0..3. With `coral` at 5, a large reef gets 2
            // + 1 = 3. The count moves on for sponges too.
            m.smooth().paint(lit_from_above(Color::hex(corals[coral++ % 3 + (size > 1)])));
            const Vec3 foot = on_sand(reef.x + side * size * 0.7f, reef.y - size * 1.1f);
            // The side away from the middle gets sponges and the near side coral: for the reef at
            // x -7.5, side -1 gives 7.5 and so sponges.
            if (side * reef.x > 0)
                add_sponges(m, random, foot);
            else
                add_coral_branch(m, random, foot, axis::up * 0.48f, 3);
        }
    }
}

/// The dark hall's wall, with the tank's window in it.
void model_window(MeshBuilder& m) {
    const Vec2 opening{19, 4.7f};
    const auto ring = [&](float grown, float z) {
        Path points;
        // The size grows by twice `grown`, which is `grown` on each side, and the corner radius by
        // the same, so the outer ring keeps an even margin round the opening.
        for (const Vec2 point : rounded_rectangle(opening + 2 * grown, 0.6f + grown, 5))
            points.emplace_back(point.x, point.y + 0.3f, z);
        // The first point is repeated to close the ring; without it the wall and the frame would
        // have a gap.
        points.push_back(points.front());
        return points;
    };
    m.paint([](Vec3 at, Vec3) { return lerp(Color::hex(0x123850), Color::hex(0x06141f), glm::length(Vec2{at}) / 9); });
    // The wall is the band between the opening itself and a ring 12 further out, both in the plane
    // of the glass.
    m.sheet({ring(0, glass_z), ring(12, glass_z)}, -axis::forward);
    m.paint([](Vec3, Vec3 normal) { return Color::hex(0xc89840).scaled(0.8f + 0.35f * normal.y); });
    m.tube(ring(0, glass_z), 0.09f, 6);
}

/// A clump of kelp that grows along -z, so that the sway of a fish's tail waves its tips.
MeshPtr kelp_mesh(Vec3 foot, std::uint64_t seed) {
    return make_mesh([=](MeshBuilder& m) {
        // Each clump has its own seed, so changing one does not alter the others.
        RandomSource random(seed);
        for (int blade = 0; blade < 7; ++blade) {
            const float height = random.range(1.8f, 4.6f), lean = random.range(-0.9f, 0.9f),
                        curl = random.range(0.0f, 6.0f);
            const Color green = lerp(Color::hex(0x1f8a54), Color::hex(0x8cc040), random.value());
            std::vector<Path> rows;
            // 0.125 is exact in binary, so the sum reaches 1 exactly and the blade gets all nine
            // rows, the tip included.
            for (float up = 0; up <= 1; up += 0.125f) {
                const Vec3 middle{lean * (0.4f + up) + 0.12f * std::sin(curl + up * 8), 0.1f * float(blade),
                                  -height * up};
                // The blade starts at about a third of its full width, is widest a little below
                // the middle and closes to a point, where the sine of pi is 0.
                const Vec3 half_width = axis::right * (0.13f * std::sin(pi * lerp(0.1f, 1, up)));
                rows.push_back({middle - half_width, middle + half_width});
            }
            // Height is -z in this mesh, so a point 4 up has brightness 0.6 + 0.6 = 1.2. The murk
            // needs the place in the tank, so the height is turned back to y and added to the
            // foot.
            m.paint(
                [=](Vec3 at, Vec3) { return submerged(green.scaled(0.6f - 0.15f * at.z), foot - axis::up * at.z); });
            m.two_sided([&] { m.sheet(rows, axis::up); });
        }
    });
}

void add_kelp(Object& tank, const MaterialPtr& material) {
    Refs<MeshRenderer> clumps;
    for (const Vec3& reef : reefs) {
        // The kelp stands behind its reef by the reef's size, and a little further from the
        // middle.
        const Vec3 foot = on_sand(reef.x * 1.08f, reef.y + reef.z);
        // `clumps` has not grown yet at this point, so the seeds run from 1 upwards and each clump
        // differs.
        MeshRenderer& clump = add_model(tank, "kelp", kelp_mesh(foot, clumps.size() + 1), material, foot);
        // A quarter turn about x brings the mesh's -z upright.
        clump.object().set_local_euler({90, 0, 0});
        clump.sway.amplitude = 0.05f;
        clumps.emplace_back(clump);
    }
    const auto wave = [clumps](float beat) {
        // The phase is shifted by place, so clumps apart in x do not sway in step.
        for (const Ref<MeshRenderer>& clump : clumps) clump->sway.phase = beat + clump->object().local_position().x / 7;
    };
    tank.add<Animator>().state("current", 6).pose(wave).loop();
}

/// The net of light that ripples cast, as a tile.
Color caustic(Vec2 uv) {
    // The factors of `turn` inside the sines are whole numbers, so the pattern meets itself at the
    // tile's edges. A fraction there would show a seam, as the texture repeats.
    const Vec2 turn = uv * (2 * pi);
    const float swell = std::sin(2 * turn.x + 1.4f * std::sin(turn.y)) +
                        std::sin(2 * turn.y + 1.3f * std::sin(turn.x + 1)) + 0.7f * std::sin(3 * turn.x - 2 * turn.y);
    // The edges are given in reverse: alpha is full where the sum crosses 0 and gone from 0.45 on,
    // which leaves thin bright lines.
    return Color::white.with_alpha(smooth_step(0.45f, 0, std::abs(swell)));
}

void add_sunlight(Object& tank) {
    const MaterialPtr ripples = additive_material(Color::hex(0xd8fff0, 0.17f), make_texture(128, 128, caustic));
    // The dapples' coordinates run far beyond 0..1, one tile to 2.4 units, and the scroll moves
    // them further, so the texture has to repeat.
    ripples->texture->repeats = true;
    ripples->scroll = {0.035f, 0.02f};
    ripples->fogged = false;
    const MeshPtr dapples = make_mesh([](MeshBuilder& m) {
        m.map_uv([](Vec3 at) { return Vec2{at.x, at.z} / 2.4f; });
        // The light fades out between 2 and 13 from the origin, well before the sand ends.
        m.paint([](Vec3 at, Vec3) { return Color::white.with_alpha(smooth_step(13, 2, glm::length(at))); });
        m.sheet(sand_rows(), axis::up);
    });
    // Raised by 0.02, as the dapples have the very shape of the sand and would otherwise flicker
    // against it.
    add_model(tank, "dapples", dapples, ripples, axis::up * 0.02f);

    const MeshPtr shafts = make_mesh([](MeshBuilder& m) {
        RandomSource random(3);
        for (float x = -9; x < 12; x += random.range(1.6f, 3.4f)) {
            // Each shaft slants: for x 5 the top is at 6 and the foot at 3.
            const Vec3 top{x * 0.8f + 2, 9, random.range(4.0f, 9.0f)}, foot{x - 2, floor_y, top.z};
            const Vec3 half_width = axis::right * random.range(0.4f, 1.1f);
            // Only the middle point of the top edge is opaque, so the shaft fades to nothing
            // towards its sides and its foot.
            m.paint([=](Vec3 at, Vec3) { return Color::white.with_alpha(glm::distance(at, top) < 0.01f); });
            m.sheet({{top - half_width, top, top + half_width}, {foot - half_width, foot, foot + half_width}},
                    -axis::forward);
        }
    });
    const MaterialPtr glow = additive_material(Color::hex(0xc8f4ff, 0.3f));
    glow->fogged = false;
    add_model(tank, "shafts", shafts, glow);

    Object& lamp = tank.add_child("lamp");
    lamp.set_local_euler({42, -18, 0});
    // Brighter than any sun, of which only the brightest counts.
    lamp.add<Light>(Light::Type::directional, Color::hex(0xfff8ec)).intensity = 1.15f;
}

void add_air_stones(Object& tank) {
    for (const Vec3 place : {on_sand(-2.8f, 4), on_sand(3.4f, 5)}) {
        ParticleSystem& stream = add_bubbles(tank, 0.09f);
        stream.object().set_local_position(place);
        // No burst, just a steady 7 a second; the negative gravity below makes the bubbles rise.
        stream.burst_count = 0;
        stream.rate = 7;
        stream.box = Vec3{0.15f};
        stream.cone_angle = 6;
        stream.gravity = -0.25f;
        stream.lifetime = {3.5f, 5};
        stream.loop = stream.play_on_enable = true;
    }
}

void add_cameras(Object& tank, aquarium& screen) {
    // The overview stands at z -12.3, outside the glass at -6.5, so the window frames what it
    // sees.
    screen.vcam = tank.add_child("overview", {-1.2f, 0.2f, -12.3f}).add<VirtualCamera>();
    screen.vcam->priority = camera_priority::tank;
    screen.vcam->lens.field_of_view = 56;

    Object& close_up = tank.add_child("close-up");
    close_up.set_local_euler({6, 0, 0});
    screen.vcam_fish = close_up.add<FramingCamera>();
    screen.vcam_fish->priority = camera_priority::tank;
    screen.vcam_fish->lens.field_of_view = 61;
    screen.vcam_fish->lens.near_clip = 0.05f;
    // `camera_target` must be set before this runs, or the close-up has nothing to follow.
    screen.vcam_fish->follow = screen.camera_target;
}

}  // namespace

void build_aquarium_set(Object& set, aquarium& screen) {
    // The tank is turned so that its -x, the way from entrance to exit, is the set's +z.
    Object& tank = set.add_child("tank");
    // A fish keeps the set's own axes, and faces its +z.
    tank.set_local_euler({0, 90, 0});
    // Scenery, window and kelp share this material, so a change to it shows in all three.
    const MaterialPtr painted = unlit_material();
    painted->fogged = false;
    add_model(tank, "scenery", make_mesh(model_scenery), painted);
    add_model(tank, "window", make_mesh(model_window), painted);
    add_kelp(tank, painted);
    add_sunlight(tank);
    add_air_stones(tank);

    // The path runs from x 6 through the origin to -16.
    screen.start_target = tank.add_child("entrance", {6, 0, 0.6f});
    screen.center_target = tank.add_child("centre");
    screen.away_target = tank.add_child("exit", {-16, 0, 1.5f});
    // The framed target is a child of the centre, and both the bubbles and the close-up camera
    // below need it to exist.
    screen.camera_target = screen.center_target->add_child("framed");
    screen.ps_bubble = add_bubbles(*screen.camera_target);
    add_cameras(tank, screen);
}

}  // namespace brinehold
