/*
 * Runs one test for each boat name in the installed content, so a newly added boat is covered
 * without a change here: it must lie undisturbed in its berth, then reach speed upright.
 */
#include "engine/backend/system_device.h"
#include "engine/storage/content.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class EveryBoat : public HarbourTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryBoat, LiesClearInItsBerthAndDrivesOutToSea) {
    player.dismiss();
    const boat& given = give_boat(GetParam(), 1);
    const Vec2 berth = chart_position(given.object());
    visit_berth(1);
    player.tap("deploy");
    settle();
    player.wait(2);
    EXPECT_LT(glm::distance(chart_position(given.object()), berth), 0.5f) << "a pier has pushed it aside";

    set_lever(1);
    player.wait(40);
    EXPECT_GT(read_boat().knots, 0.85f * given.controller->handling.top_speed * knots_per_metre_per_second);
    // An up vector with y above 0.9 means a tilt of less than about 26 degrees.
    EXPECT_GT(given.object().up().y, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Fleet, EveryBoat, testing::ValuesIn(Content{installed_content_folder()}.names("boats")),
                         [](const auto& boat) { return boat.param; });

}  // namespace
}  // namespace brinehold
