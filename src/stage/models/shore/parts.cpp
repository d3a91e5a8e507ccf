/*
 * Turns a few basic shapes into the props that shore models are put together from. Halls, houses
 * and gear combine `strut`, `panel` and `window` with the mesh builder's own shapes. Nothing is
 * kept between calls: geometry goes into the builder passed in, often inside `m.at`, which places
 * a part modelled about its own origin. Parts that vary draw from the caller's dice, so an added
 * or moved draw changes what is drawn after it.
 */
#include "stage/models/shore/parts.h"

#include <cmath>

namespace brinehold::shore {

namespace {

/// Details stand this far off their wall, so that they do not shimmer from afar.
constexpr float relief = 0.06f;
// Halls reach `footing_depth` below y = 0, so that ground falling away under them shows no gap.
constexpr float storey_height = 2.9f, footing_depth = 6;

void house_front(MeshBuilder& m, const House& plan, RandomSource& dice) {
    const float front = -plan.depth / 2;
    const int bays = plan.width > 7.5f ? 3 : 2, door_bay = dice.range(0, bays);
    for (int storey = 0; storey < plan.storeys; ++storey) {
        for (int bay = 0; bay < bays; ++bay) {
            // Bays share the width equally and x is the middle of one: three bays on a 9 m front
            // give -3, 0 and 3.
            const float x = plan.width * ((float(bay) + 0.5f) / float(bays) - 0.5f);
            if (storey == 0 && bay == door_bay)
                panel(m.color(plan.door), {x, 1.1f, front}, {1.2f, 2.2f});
            else
                window(m, {x, 1.7f + storey_height * float(storey), front}, {1, 1.25f}, dice.value() < 0.7f);
        }
    }
}

}  // namespace

void strut(MeshBuilder& m, Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = normalized(to - from);
    // A cross product with a parallel vector is zero and cannot be normalised, so a steep strut
    // takes its side from `forward` instead of `up`. For the same reason the two ends must differ.
    const Vec3 side = normalized(glm::cross(along, std::abs(along.y) > 0.9f ? axis::forward : axis::up));
    const Vec3 a = side * (thickness / 2), b = glm::cross(along, a);
    const auto ring = [&](Vec3 centre) { return Path{centre + a + b, centre + a - b, centre - a - b, centre - a + b}; };
    m.loft({ring(from), ring(to)}, false);
}

void panel(MeshBuilder& m, Vec3 centre, Vec2 size) {
    const Vec3 middle = centre - axis::forward * relief, x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    m.quad(middle - x - y, middle - x + y, middle + x + y, middle + x - y);
}

void window(MeshBuilder& m, Vec3 centre, Vec2 size, bool lit) {
    m.at(centre, [&] {
        // The frame shows 0.15 on every side of the pane, which stands one more relief forward:
        // 0.06 and 0.12 off the wall.
        panel(m.color(white), Vec3{0}, size + 0.3f);
        panel(lit ? m.slot(glass_slot).color(Color::white) : m.color(0x40596d), {0, 0, -relief}, size);
    });
}

void window_row(MeshBuilder& m, Vec3 centre, float width, int count, Vec2 size) {
    for (int i = 0; i < count; ++i)
        window(m, centre + axis::right * (width * ((float(i) + 0.5f) / float(count) - 0.5f)), size);
}

void gabled_hall(MeshBuilder& m, Vec3 size, float rise, Color wall, Color roof) {
    constexpr float eaves = 0.45f, thickness = 0.28f;
    // `drop` carries the roof's slope on past the wall: a rise of 4.6 over a half width of 6 drops
    // 0.345 across the eaves, so the underside still meets the wall top at y.
    const float x = size.x / 2, y = size.y, z = size.z / 2, drop = rise * eaves / x;
    m.flat().color(stone.scaled(0.85f));
    m.tapered_box({0, -footing_depth, 0}, {size.x, size.z}, {size.x, size.z}, footing_depth);
    m.color(wall).extrude({{-x, 0}, {-x, y}, {0, y + rise}, {x, y}, {x, 0}}, -z, z);
    m.color(roof).mirrored([&] {
        const Vec2 ridge{0, y + rise}, edge{x + eaves, y - drop}, up{0, thickness};
        m.extrude({ridge, ridge + up, edge + up, edge}, -z - eaves, z + eaves);
    });
}

void awning(MeshBuilder& m, Vec3 top, float width, float reach, Color stripe) {
    // The odd count gives both ends the stripe colour and is at least 1: a width of 7 makes 8,
    // then 9 stripes of 0.78.
    const int stripes = int(width / 0.8f) | 1;
    const Vec3 step{width / float(stripes), 0, 0}, out{0, -0.3f * reach, -reach}, valance{0, -0.3f, 0};
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = top + step * (float(i) - float(stripes) / 2), right = left + step;
        m.color(i % 2 ? white : stripe).quad(left + out, left, right, right + out);
        m.quad(left + out + valance, left + out, right + out, right + out + valance);
    }
}

void lattice(MeshBuilder& m, float base, float top, float height, int bays, float thickness) {
    const auto corner = [&](int level, float side) {
        const float share = float(level) / float(bays), half = lerp(base, top, share) / 2;
        return Vec3{side * half, height * share, -half};
    };
    // Only the face at -z is described, with one leg and a zigzag of braces; four quarter turns
    // complete the tower. Each brace starts at the corner where the last one ended, because `side`
    // flips with every bay.
    m.radial(4, [&] {
        strut(m, corner(0, 1), corner(bays, 1), thickness);
        for (int bay = 0; bay < bays; ++bay) {
            const float side = bay % 2 ? 1 : -1;
            strut(m, corner(bay, side), corner(bay + 1, -side), thickness * 0.6f);
        }
    });
}

void house(MeshBuilder& m, const House& plan, RandomSource& dice) {
    const float height = storey_height * float(plan.storeys) + 0.4f;
    const float span = plan.gable_to_front ? plan.width : plan.depth, rise = span * dice.range(0.34f, 0.5f);
    const float length = plan.gable_to_front ? plan.depth : plan.width;
    // A hall has its gable at the front, so a house with its eaves to the front swaps width and
    // depth and is turned by 90. The windows and door stay outside that turn, since they are
    // measured from the plan itself.
    m.at(Vec3{0}, {0, plan.gable_to_front ? 0 : 90, 0}, [&] {
        gabled_hall(m, {span, height, length}, rise, plan.wall, plan.roof);
        strut(m.color(rust), {0.6f, height, length * 0.3f}, {0.6f, height + rise + 1.1f, length * 0.3f}, 0.8f);
    });
    house_front(m, plan, dice);
    if (plan.gable_to_front) window(m, {0, height + rise * 0.3f, -plan.depth / 2}, {0.8f, 0.8f}, dice.value() < 0.5f);
    // On the top storey only, level with the front windows there: one storey gives 3.3 - 1.6 =
    // 1.7.
    for (const float side : {-90.0f, 90.0f})
        m.at(Vec3{0}, {0, side, 0}, [&] { window(m, {0, height - 1.6f, -plan.width / 2}, {1, 1.25f}); });
}

void tree(MeshBuilder& m, Vec3 foot, bool is_pine, RandomSource& dice) {
    const float shade = dice.range(0.85f, 1.2f), size = dice.range(0.8f, 1.45f);
    m.at(foot, {0, dice.range(0.0f, 360.0f), 0}, Vec3{size}, [&] {
        m.flat().color(timber).lathe({{0.5f, -3}, {0, 7}}, 3);
        if (is_pine) {
            m.color(pine.scaled(shade)).lathe({{3.3f, 1.4f}, {0, 9.5f}}, 5);
            m.color(pine.scaled(shade * 1.15f)).lathe({{2.3f, 5.8f}, {0, 13}}, 5);
        } else {
            m.color((dice.value() < 0.1f ? autumn : leaf).scaled(shade));
            m.lathe({{0, 1.8f}, {3.8f, 3.8f}, {3.1f, 7.2f}, {0, 9}}, 5);
        }
    });
}

void boulder(MeshBuilder& m, Vec3 centre, Vec3 radii, Color color, RandomSource& dice) {
    // Braces draw from left to right, which the arguments of a call would not promise.
    const Vec3 tilt{dice.range(-18.0f, 18.0f), dice.range(0.0f, 360.0f), dice.range(-18.0f, 18.0f)};
    m.at(centre, tilt, radii, [&] {
        m.flat().color(color.scaled(dice.range(0.85f, 1.12f)));
        m.lathe({{1.1f, -0.8f}, {0.8f, 0.6f}, {0, 1}}, 5);
    });
}

void lamp_post(MeshBuilder& m, Vec3 foot) {
    m.at(foot, [&] {
        m.flat().color(iron).lathe({{0.13f, 0}, {0.05f, 0.9f}, {0.045f, lamp_height - 0.22f}}, 4);
        m.lathe({{0.3f, lamp_height + 0.2f}, {0, lamp_height + 0.48f}}, 4);
        m.slot(glass_slot).color(Color::white).lathe({{0.11f, lamp_height - 0.24f}, {0.22f, lamp_height + 0.22f}}, 4);
    });
}

void piling(MeshBuilder& m, Vec3 top, float radius) {
    m.at({top.x, 0, top.z}, [&] {
        m.smooth(70).paint([](Vec3 at, Vec3) { return at.y < 0 ? tar.scaled(0.4f) : timber; });
        m.lathe({{radius, -1.2f}, {radius, top.y}}, 6);
        m.color(rope).lathe({{radius, top.y}, {0, top.y + 0.05f}}, 6);
    });
}

void barrel(MeshBuilder& m, Vec3 foot, Color color) {
    m.at(foot, [&] { m.smooth(65).color(color).lathe({{0.29f, 0}, {0.37f, 0.45f}, {0.29f, 0.9f}, {0, 0.9f}}, 6); });
}

void crate(MeshBuilder& m, Vec3 foot, float yaw, Color color) {
    m.at(foot, {0, yaw, 0}, [&] {
        m.color(color).tapered_box(Vec3{0}, {0.8f, 0.52f}, {0.9f, 0.6f}, 0.36f);
        m.color(0xd5e3e8).quad({-0.38f, 0.37f, -0.23f}, {-0.38f, 0.37f, 0.23f}, {0.38f, 0.37f, 0.23f},
                               {0.38f, 0.37f, -0.23f});
    });
}

void lobster_pot(MeshBuilder& m, Vec3 foot, float yaw) {
    m.at(foot, {0, yaw, 0}, [&] {
        const Outline hoop{{-0.34f, 0}, {-0.32f, 0.33f}, {-0.14f, 0.52f}, {0.14f, 0.52f}, {0.32f, 0.33f}, {0.34f, 0}};
        // This picks out the slanted shoulders, whose normal has a y of about 0.69; the sides are
        // near 0.06 and the top is 1.
        m.flat().paint_faces([](Vec3, Vec3 normal) { return normal.y > 0.3f && normal.y < 0.9f ? plank : weed; });
        m.extrude(hoop, -0.48f, 0.48f);
    });
}

void skiff(MeshBuilder& m, Color hull) {
    const Path sheer{{0.62f, 0.45f, -2}, {0.85f, 0.42f, -0.3f}, {0.62f, 0.52f, 1.3f}, {0, 0.7f, 2.3f}};
    // Each strake is the sheer line made smaller. A width of 0.6 also shortens it to 0.88, so its
    // stern corner lands near {0.37, -0.22, -1.76}; the transom repeats those numbers and has to
    // follow any change here.
    const auto strake = [&](float width, float height) {
        Path row = sheer;
        for (Vec3& point : row) point *= Vec3{width, height, lerp(0.7f, 1, width)};
        return row;
    };
    m.flat().mirrored([&] {
        m.color(white).sheet({sheer, strake(0.96f, 0.72f)}, axis::right);
        m.color(hull).sheet({strake(0.96f, 0.72f), strake(0.6f, -0.5f)}, axis::right);
        m.polygon({{0, 0.45f, -2}, sheer[0], {0.37f, -0.22f, -1.76f}, {0, -0.22f, -1.76f}}, -axis::forward);
        m.color(plank).sheet({sheer, strake(0.86f, 0.5f)}, axis::up);
        // At width 0 the row shrinks onto the centre line, which closes the floor once mirrored.
        m.color(timber).sheet({strake(0.86f, 0.5f), strake(0, 0.5f)}, axis::up);
    });
    m.color(plank);
    for (const float z : {-1.75f, -0.2f, 0.9f}) strut(m, {-0.62f, 0.3f, z}, {0.62f, 0.3f, z}, 0.24f);
}

void sloop(MeshBuilder& m, Color hull) {
    m.at(Vec3{0}, Vec3{0}, {1.6f, 1.7f, 2}, [&] { skiff(m, hull); });
    m.color(white).tapered_box({0, 0.4f, 0.8f}, {1.8f, 3.2f}, {1.4f, 2.4f}, 1);
    strut(m, {0, 1, 1.2f}, {0, 10.5f, 1.2f}, 0.13f);
    strut(m.color(hull), {0, 2, 1.2f}, {0, 2.1f, -2.8f}, 0.3f);
    // The scaled hull runs from z = -4 to 4.6, so the stays end just inside it.
    for (const float z : {-3.9f, 4.5f}) strut(m.color(steel), {0, 1, z}, {0, 10.4f, 1.2f}, 0.035f);
}

void channel_buoy(MeshBuilder& m, Vec3 at, Color color) {
    m.at(at, [&] {
        m.color(color).lathe({{1.1f, -1}, {1.1f, 0.5f}, {0.5f, 0.7f}, {0.25f, 3}, {0.6f, 3}, {0, 4}}, 6);
        m.color(white).lathe({{0.46f, 1.5f}, {0.39f, 2.1f}}, 6);
    });
}

}  // namespace brinehold::shore
