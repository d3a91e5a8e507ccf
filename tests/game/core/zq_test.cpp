/*
 * Checks separate helpers with fixed inputs: angles and headings, texts, the experience curve,
 * volumes, and turning one object towards another. The first four tests pass plain values and need
 * no scene. The last two place objects in one, because scale and position enter the result.
 */
#include "game/core/zq.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

TEST(Helpers, AnAngleOutsideItsRangeGoesToTheNearerEnd) {
    const struct {
        float angle, min, max, clamped;
    } cases[] = {{370, 0, 90, 10},  {200, 0, 90, 90},   {300, 0, 90, 0},
                 {-300, 0, 90, 60}, {10, 350, 20, 370}, {450, 0, 90, 90}};
    // 200 is 110 past 90 but 160 short of 360, so it goes to 90. The range from 350 to 20 runs on
    // past 360, so 10 comes back as 370.
    for (const auto& c : cases) EXPECT_EQ(ZQ::clamp_angle(c.angle, c.min, c.max), c.clamped) << c.angle;
}

TEST(Helpers, EachHeadingIncludesItsLowerBound) {
    const std::pair<float, std::string> cases[] = {{-45, "NW"},   {22.4f, "N"},   {22.5f, "NE"}, {180, "S"},
                                                   {337.5f, "N"}, {292.5f, "NW"}, {360, "N"},    {-400, "NW"}};
    // Each heading spans 45 degrees around its centre, so N runs from 337.5 up to but not
    // including 22.5. -400 wraps to 320, which is NW.
    for (const auto& [degrees, heading] : cases) EXPECT_EQ(ZQ::DEGREES_TO_HEADING(degrees), heading) << degrees;
    EXPECT_EQ(ZQ::HEADING_TO_DEGREES("SW"), 225);
    EXPECT_EQ(ZQ::HEADING_TO_DEGREES("sw"), 0);
}

TEST(Helpers, TextsAreCutAndFormatted) {
    EXPECT_EQ(ZQ::price(1234567), "$1,234,567");
    EXPECT_EQ(ZQ::CONVERT_TO_TRACKTIME(83.456f), "01:23:45");
    // A tiny time is cut down to zeros, while exactly 0 gives a dash.
    EXPECT_EQ(ZQ::CONVERT_TO_TRACKTIME(0.004f), "00:00:00");
    EXPECT_EQ(ZQ::CONVERT_TO_TRACKTIME(0), "-");
    EXPECT_EQ(ZQ::STRIP_UNDERSCORE("a_b_c", 2), "a_b");
    EXPECT_EQ(ZQ::STRIP_UNDERSCORE("a_b", 2), "a_b");
    EXPECT_EQ(ZQ::FirstWord("blue crab"), "blue");
    EXPECT_EQ(ZQ::FirstWord("\t\n"), "");
    EXPECT_EQ(ZQ::STRING_TO_VEC3("(1, 2.5, -3)"), Vec3(1, 2.5f, -3));
    EXPECT_EQ(ZQ::STRING_TO_VEC3("1,2"), Vec3(1, 2, 0));
    EXPECT_EQ(ZQ::STRING_TO_VEC3("1,2,3,4"), Vec3(0));
    EXPECT_THROW(ZQ::STRING_TO_VEC3("1,,3"), std::invalid_argument);
}

TEST(Helpers, TheExperienceCurveSteepensAtThirteen) {
    for (auto [level, exp] : {std::pair{1, 669}, {12, 878}, {13, 1038}, {20, 2601}, {100, 60265}}) {
        // From level 1 to 12 the figure rises by 19 a level on average; the step to 13 is 160.
        EXPECT_EQ(ZQ::LEVEL_TO_EXP(level, "DARK"), exp);
    }
    EXPECT_EQ(ZQ::LEVEL_TO_EXP(5, "dark"), 0);
}

using HelpersInAScene = SceneTest;

TEST_F(HelpersInAScene, VolumesFollowShapeAndScale) {
    Object& crate = scene.add_object();
    crate.set_local_scale({2, 1, 1});
    EXPECT_FLOAT_EQ(ZQ::VOLUME_box(crate.add<Collider>(BoxShape{{1, 2, 3}})), 12);
    const Collider& capsule = crate.add<Collider>(CapsuleShape{1, 2});
    // Radius 1 and a straight part of 2 give 4.189 + 6.283 = 10.472, doubled by the scale along x.
    EXPECT_NEAR(ZQ::VOLUME_capsule(capsule), 20.944f, 1e-3f);
    EXPECT_EQ(ZQ::GetInterface<Collider>(crate), &capsule);

    const Mesh corner(
        Geometry{{{{5, 5, 5}}, {{8, 5, 5}}, {{5, 7, 5}}, {{5, 5, 6}}}, {{0, 1, 2, 0, 3, 1}, {0, 2, 3, 1, 3, 2}}});
    // Edges of 3, 2 and 1 meet at the corner, so the volume is 3 x 2 x 1 / 6 = 1, wherever the
    // mesh lies.
    EXPECT_NEAR(ZQ::VOLUME_MESH(corner), 1, 1e-4f);
}

TEST_F(HelpersInAScene, LookingAboutTheVerticalStaysLevel) {
    Object &gull = scene.add_object(), &skipper = scene.add_object();
    gull.set_position({10, 10, 0});
    ZQ::LOOK_AT_Y(skipper, gull);
    EXPECT_LT(glm::distance(skipper.forward(), axis::right), 1e-4f);
    // Passing true turns the skipper's back to the gull, with the height difference included.
    ZQ::LOOKAT(skipper, gull, true);
    EXPECT_LT(glm::distance(skipper.forward(), normalized(Vec3{-1, -1, 0})), 1e-4f);
}

}  // namespace
}  // namespace brinehold
