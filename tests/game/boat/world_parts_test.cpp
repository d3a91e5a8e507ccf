/*
 * Runs boat parts in a test scene: a stack of deck cargo shown up to a fill level, and a rope
 * drawn as a sagging line between two knots.
 */
#include "engine/graphics/line_renderer.h"
#include "game/boat/cargo.h"
#include "game/boat/two_point_rope.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using WorldParts = SceneTest;

TEST_F(WorldParts, DeckCargoShowsAsMuchOfItsStackAsTheLevelReaches) {
    Object& stack = scene.add_object();
    for (int i = 0; i < 4; ++i) stack.add_child();
    cargo& pots = stack.add<cargo>();
    pots.scan();
    // One of the four stays visible at level 0, and half shows three, not two.
    for (const auto& [level, visible] : {std::pair(0.5f, 3), {0, 1}, {1, 4}}) {
        pots.set_ratio(level);
        EXPECT_EQ(std::ranges::count_if(stack.children(), &Object::shown), visible) << level;
    }
}

TEST_F(WorldParts, ASaggingRopeFollowsItsEndsUntilItSnaps) {
    Object& holder = scene.add_object();
    const auto tie = [&](Vec3 place) -> rope_point& {
        rope_point& knot = holder.add_child("knot", place).add<rope_point>();
        knot.end_pt = knot.object();
        return knot;
    };
    two_point_rope& rope = holder.add<two_point_rope>();
    rope.line = holder.add<LineRenderer>();
    rope.sag_pt = holder.add_child("sag", {35, -8, 0});
    rope.is_curved_line = true;
    rope.attach(tie({0, 0, 0}), tie({70, 0, 0}));
    scene.run_frame(0.02f);
    // The sag point acts as the control point of a quadratic curve: halfway along, y is 0.5 * -8 =
    // -4.
    EXPECT_EQ(rope.line->points.at(5), Vec3(35, -4, 0));
    EXPECT_FLOAT_EQ(rope.line->end_width, 0.2f);

    rope.snap();
    rope.child_controller->object().set_position({10, 0, 0});
    scene.run_frame(0.02f);
    // One end has moved to x 10, but a snapped rope keeps the line it had.
    EXPECT_EQ(rope.line->points.back(), Vec3(70, 0, 0));
}

}  // namespace
}  // namespace brinehold
