/*
 * Builds the scenery of a harbour town as separate meshes, laid out from its plan in the harbour's
 * own space. Chance comes from dice seeded with the plan's order, so the same plan and coast give
 * the same town. In the town mesh the quay and fish market come first, then the waterfront, the
 * hillside houses and the trees; the last three share one `Plots`, so whatever comes earlier keeps
 * its ground. The lamp feet and breakwater lines are separate functions, which the meshes here use
 * too.
 */
#include "stage/models/shore/town_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/models/shore/parts.h"

namespace brinehold {

using namespace harbour_layout;
using namespace town_layout;
using namespace shore;

namespace {

const Vec2 market_at{-60, name_board.z};
constexpr float market_radius = 16;

// The town and the quayside each start this sequence afresh, so a change to one leaves the other
// alone.
RandomSource dice_for(const HarbourPlan& plan) { return RandomSource(std::uint64_t(plan.order) + 11); }

/// The ground that is already built on.
class Plots {
public:
    explicit Plots(const HarbourPlan& plan) {
        taken_.push_back({market_at, market_radius});
        // The plan's own structures take their ground before anything is scattered; their
        // positions are in harbour space, like `market_at`.
        for (const Structure& each : plan.structures) taken_.push_back({each.at, structure_model(each.model).radius});
    }

    /// Takes the plot if it is free.
    bool claim(Vec2 at, float radius) {
        const auto overlaps = [&](const Plot& plot) { return glm::distance(plot.at, at) < plot.radius + radius; };
        if (std::ranges::any_of(taken_, overlaps)) return false;
        taken_.push_back({at, radius});
        return true;
    }

private:
    struct Plot {
        Vec2 at;
        float radius;
    };
    std::vector<Plot> taken_;
};

/// A wall of big blocks under a pale coping, and the paving behind it.
void quay(MeshBuilder& m, Color masonry, RandomSource& dice) {
    constexpr float block = 4, coping = 1.2f;
    m.color(masonry.scaled(0.8f));
    // The box is only a dark backing: its top is 0.1 under the paving and its face 0.1 behind
    // `quay_x`, where it shows through the 0.12 joints between blocks.
    m.box({quay_x - quay_depth / 2 - 0.1f, quay_height - 4.1f, 0}, {quay_depth, 8, 2 * quay_reach});
    m.at({quay_x, 0, 0}, {0, facing_south, 0}, [&] {
        panel(m.color(weed), {0, -0.5f, 0}, {2 * quay_reach, 1.8f});
        for (float x = -quay_reach; x < quay_reach; x += block) {
            m.color(masonry.scaled(dice.range(0.82f, 1.05f)));
            panel(m, {x + block / 2, 0.95f, 0}, {block - 0.12f, 1.05f});
        }
        m.color(lerp(masonry, white, 0.45f)).box({0, quay_height - 0.1f, 0.4f}, {2 * quay_reach, 0.36f, coping});
        m.color(lerp(masonry, paving, 0.5f));
        m.quad({-quay_reach, quay_height, 1}, {-quay_reach, quay_height, quay_depth},
               {quay_reach, quay_height, quay_depth}, {quay_reach, quay_height, 1});
    });
}

void fish_market(MeshBuilder& m, const TownPlan& town) {
    m.at(on_chart(market_at, quay_height), {0, facing_south, 0}, [&] {
        // This hall lies crosswise and forms the two wings. Its front wall is at z = 1 - 6 = -5,
        // where the mirrored windows and awnings go.
        m.at({0, 0, 1}, {0, 90, 0}, [&] { gabled_hall(m, {12, 4.8f, 28}, 3.2f, white, town.accent); });
        gabled_hall(m, {12.5f, 7.6f, 16}, 4, white, town.accent);
        m.color(navy).box({0, name_board.y - quay_height, -8.15f}, {name_board_size, 0.3f});
        window_row(m, {0, 2, -8}, 11, 3, {2.9f, 2.2f});
        awning(m, {0, 4.2f, -8}, 12, 2.6f, town.accent);
        m.mirrored([&] {
            window_row(m, {10.2f, 2, -5}, 7, 2, {2.4f, 2});
            awning(m, {10.2f, 3.9f, -5}, 7, 2.2f, town.accent);
            m.color(timber).box({3, 0.45f, -10}, {4.4f, 0.9f, 1.1f});
            for (const float x : {1.6f, 3.0f, 4.4f}) crate(m, {x, 0.9f, -10}, 0, x == 3 ? orange : blue);
        });
    });
}

House draw_house(const TownPlan& town, int storeys, RandomSource& dice) {
    const std::array doors{town.accent, red, navy, green};
    return {dice.pick(town.walls),  dice.pick(town.roofs),  dice.pick(doors),
            dice.range(6.5f, 9.5f), dice.range(6.5f, 8.0f), storeys,
            dice.value() < 0.5f};
}

/// Shoulder to shoulder along the back of the quay. Gives the number built.
int waterfront(MeshBuilder& m, const TownPlan& town, Plots& plots, RandomSource& dice) {
    int built = 0;
    // Pairs go outwards from the middle: 5, -5, 15, -15. The limit is tested once per pair, so a
    // limit of 3 can yield 4 houses, and the caller subtracts the number returned.
    for (float out = 0; out < quay_reach - 6 && built < town.houses / 3; out += 10) {
        for (const float z : {out + 5, -out - 5}) {
            const Vec2 at{dice.range(-64.0f, -61.0f), z};
            // Neighbours are at least 10 m apart and need 9, so a refusal means the market or a
            // structure: at z = -5 the market is about 11 m off and needs 20.5.
            if (!plots.claim(at, 4.5f)) continue;
            const House plan = draw_house(town, dice.range(2, 4), dice);
            m.at(on_chart(at, quay_height), {0, facing_south, 0}, [&] { house(m, plan, dice); });
            ++built;
        }
    }
    return built;
}

/// Calls `build` at up to `count` free plots of the hillside, which thin out with distance from the quay.
void scatter(const HarbourPlan& plan, const Coast& coast, Plots& plots, RandomSource& dice, int count, float spread,
             float radius, const std::function<void(Vec3)>& build) {
    // Eight tries for each one wanted, so a crowded hillside ends with fewer built instead of
    // looping for ever.
    for (int tries = 8 * count; tries > 0 && count > 0; --tries) {
        const Vec2 roll = dice.inside_unit_circle() * spread;
        // `abs` folds the circle over to the landward side, starting 6 m behind the paving.
        const Vec2 at{quay_x - quay_depth - 6 - std::abs(roll.x) * 0.75f, roll.y + 20};
        // The coast needs the harbour's own position added; plots stay relative to the harbour.
        const float ground = coast.ground(plan.at + at);
        // The ground is tested first, because `claim` would take the plot even where nothing is
        // going to stand.
        if (ground < 1 || !plots.claim(at, radius)) continue;
        build(on_chart(at, ground));
        --count;
    }
}

void fuel_dock(MeshBuilder& m, Color accent) {
    m.color(accent).box({0, 3.7f, 0}, {7, 0.6f, 3.6f}).color(white).box({0, 3.3f, 0}, {6.6f, 0.25f, 3.2f});
    m.mirrored([&] {
        strut(m.color(white), {2.8f, 0, 0}, {2.8f, 3.3f, 0}, 0.22f);
        m.color(red).bevelled_box({1.1f, 0.85f, 0}, {0.8f, 1.7f, 0.55f}, 0.1f);
        window(m, {1.1f, 1.25f, -0.28f}, {0.3f, 0.16f});
        m.color(iron).tube({{1.5f, 1.3f, 0}, {1.85f, 0.4f, -0.1f}, {1.55f, 0.9f, -0.25f}}, 0.04f, 3);
    });
    m.color(white).cylinder({-2.5f, 1.2f, 4}, {2.5f, 1.2f, 4}, 1.2f);
}

/// A heap of one kind of gear.
void gear_pile(MeshBuilder& m, RandomSource& dice) {
    const std::array colors{blue, orange, yellow, green, red};
    const int kind = dice.range(0, 3);
    // Three slots with two above. For barrels the second row goes behind, not on top, and the last
    // slot of each row is left out, which makes three barrels.
    for (const Vec2 slot : {Vec2{-1, 0}, {0, 0}, {1, 0}, {-0.5f, 1}, {0.5f, 1}}) {
        const float askew = dice.range(-10.0f, 10.0f);
        if (kind == 0) lobster_pot(m, {slot.x * 0.75f, slot.y * 0.5f, 0}, askew);
        if (kind == 1) crate(m, {slot.x * 0.95f, slot.y * 0.37f, 0}, askew, dice.pick(colors));
        if (kind == 2 && slot.x < 0.2f) barrel(m, {slot.x * 0.8f, 0, slot.y * 0.7f}, askew < 0 ? timber : blue);
    }
}

void harbour_light(MeshBuilder& m, Color color) {
    constexpr float top = harbour_light_height;
    m.color(stone).lathe({{7.5f, -4}, {6, 0.3f}, {0, 0.3f}}, 8);
    m.color(white).lathe({{1.6f, 0}, {1.35f, 3}}, 8).color(color).lathe({{1.35f, 3}, {1.1f, top - 1.2f}}, 8);
    m.color(white).lathe({{1.1f, top - 1.2f}, {1.7f, top - 0.7f}, {0, top - 0.7f}}, 8);
    m.color(color).lathe({{1.2f, top + 0.6f}, {0, top + 1.7f}}, 8);
    m.slot(glass_slot).color(Color::white).lathe({{0.8f, top - 0.7f}, {0.8f, top + 0.6f}}, 6);
}

}  // namespace

// `side` mirrors the line in z. Both lines run outwards from x = -75 and bend in, leaving 244 m
// between the heads.
std::vector<Vec3> town_layout::breakwater_line(float side) {
    constexpr float crest = 2.2f;
    return {{-75, crest, 185 * side}, {30, crest, 190 * side}, {105, crest, 168 * side}, {150, crest, 122 * side}};
}

std::vector<Vec3> town_layout::quay_lamps() {
    std::vector<Vec3> feet;
    // Starting at a half pitch keeps the lamps off z = 0: the nearest two stand half a pitch to
    // each side.
    for (float z = -4.5f * berth_pitch; z < quay_reach; z += berth_pitch)
        feet.emplace_back(quay_x - 2.5f, quay_height, z);
    return feet;
}

MeshPtr town_mesh(const HarbourPlan& plan, CoastPtr coast) {
    // The lambda holds its own copies, so it does not rely on the caller's plan staying alive.
    // `plan.town` has to be set.
    return make_mesh([plan, coast](MeshBuilder& m) {
        const TownPlan& town = *plan.town;
        RandomSource dice = dice_for(plan);
        Plots plots(plan);
        quay(m, town.stone, dice);
        fish_market(m, town);
        const int on_the_hill = town.houses - waterfront(m, town, plots, dice);
        scatter(plan, *coast, plots, dice, on_the_hill, 170, 8, [&](Vec3 foot) {
            const House cottage = draw_house(town, dice.range(1, 3), dice);
            // Raised by 1 m, which leaves 5 m of the 6 m footings to bridge the slope.
            m.at(foot + axis::up, {0, facing_south + dice.range(-20.0f, 20.0f), 0}, [&] { house(m, cottage, dice); });
        });
        scatter(plan, *coast, plots, dice, town.trees, 290, 3.5f,
                [&](Vec3 foot) { tree(m, foot, dice.value() < town.pines, dice); });
    });
}

MeshPtr quayside_mesh(const HarbourPlan& plan) {
    return make_mesh([plan](MeshBuilder& m) {
        RandomSource dice = dice_for(plan);
        for (const Vec3 foot : quay_lamps()) {
            lamp_post(m, foot);
            m.at(foot + Vec3{0.6f, 0, dice.range(2.5f, 5.0f)}, {0, facing_south, 0}, [&] { gear_pile(m, dice); });
            m.at(foot + Vec3{1.8f, 0, 11}, [&] {
                m.color(iron).lathe({{0.22f, 0}, {0.16f, 0.45f}, {0.3f, 0.6f}, {0, 0.7f}}, 5);
                m.torus({0.95f, -0.9f, 0}, axis::right, 0.42f, 0.16f, 6, 3);
            });
        }
        for (const Vec3 top : flag_tops) strut(m.color(white), {top.x, quay_height, top.z}, top, 0.14f);
        m.at({quay_x - 6, quay_height, -86}, {0, facing_south, 0}, [&] { fuel_dock(m, plan.town->accent); });
        for (const float z : {-108.0f, -101.0f, 92.0f, 99.0f, 110.0f})
            m.at({quay_x + 3.5f, 0, z}, {0, dice.range(70.0f, 110.0f), 0},
                 [&] { skiff(m, dice.pick(plan.town->walls)); });
    });
}

MeshPtr breakwater_mesh(const HarbourPlan& plan, float side) {
    return make_mesh([plan, side](MeshBuilder& m) {
        // Each side has its own seed: order 3 gives 7 for the east and 6 for the west.
        RandomSource dice(std::uint64_t(plan.order) * 2 + (side > 0));
        const Color signal = side > 0 ? red : green, masonry = plan.town->stone;
        const Path crest = spline(breakwater_line(side), 4);
        std::vector<Path> sections;
        for (const Vec3 point : crest) {
            // Every section is cut along z, which works as long as the line keeps advancing in x.
            // The slope goes from 2.4 to 6.5 out over 4 m down.
            const Vec3 top{0, 0, 2.4f}, foot{0, 0, breakwater_width / 2}, down{0, -4, 0};
            sections.push_back({point - foot + down, point - top, point + top, point + foot + down});
        }
        m.flat().color(masonry).loft(sections, false);
        // Boulders are centred 2 m down, where the slope is 4.45 out. `<` binds before `==`: in an
        // odd stretch the first two go to +z and the last two to -z, and an even stretch swaps
        // them.
        for (std::size_t i = 1; i < crest.size(); ++i)
            for (const float along : {0.1f, 0.35f, 0.6f, 0.85f})
                boulder(m, lerp(crest[i - 1], crest[i], along) + Vec3{0, -2, along < 0.5f == i % 2 ? 4.5f : -4.5f},
                        {3.4f, dice.range(1.5f, 2.4f), 2.6f}, masonry.scaled(0.8f), dice);
        // The line ends at the head, and the light's broad base covers the open end of the loft.
        m.at(crest.back(), [&] { harbour_light(m, signal); });
        channel_buoy(m, {260, 0, 125 * side}, signal);

        const std::array hulls{navy, white, red, green, plan.town->accent};
        for (const Vec2 mooring : {Vec2{18, 112}, {42, 150}, {72, 122}}) {
            m.at({mooring.x, 0, mooring.y * side}, {0, dice.range(50.0f, 80.0f), 0}, [&] {
                sloop(m, dice.pick(hulls));
                m.color(orange).sphere({0, 0.1f, 7}, 0.4f, 5);
            });
        }
    });
}

}  // namespace brinehold
