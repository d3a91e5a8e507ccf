/*
 * Lets a monkey play a new game and a rich one, then checks that the way home and a restart still
 * work. The other tests turn to the checks themselves: they plant a fault directly in the running
 * game and expect a DriveError whose message names it. A check that stayed silent there would make
 * the monkey's clean runs worthless.
 */
#include "apps/driver/monkey/monkey.h"

#include <gmock/gmock.h>

#include <limits>

#include "apps/driver/monkey/checks.h"
#include "apps/driver/rich_game.h"
#include "engine/widgets/canvas.h"
#include "game/boat/boat_controls.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_manager.h"
#include "game/ui/ui_hud.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MonkeyRun = PlayTest;

TEST_F(MonkeyRun, DoesNoHarmToANewGame) {
    Monkey monkey(player, 1);
    monkey.run(300);
    check_way_home(player, rng());
    check_restart(player);
    // Without this floor, a monkey stuck on its first screens would pass, having tried almost
    // nothing.
    EXPECT_GE(monkey.screens_seen(), 10);
}

TEST_F(MonkeyRun, DoesNoHarmToARichGame) {
    make_rich(player);
    Monkey monkey(player, 2);
    monkey.run(400);
    check_way_home(player, rng());
    check_restart(player);
    EXPECT_GE(monkey.screens_seen(), 10);
}

using RichGame = PlayTest;

TEST_F(RichGame, HasAquariumRecordsSizedFromTheirSpeciesAndDated) {
    make_rich(player);
    int records = 0;
    for (const auto& [id, record] : FishingManager::instance->aquarium_dictionary) {
        // Undiscovered species have no catch to measure. Since they are skipped, the count after
        // the loop is what stops the test from passing on an aquarium with no discoveries.
        if (!record.discovered) continue;
        SCOPED_TRACE(id);
        ++records;
        const fish_profile& sizes = *DataManager::instance->fish_dictionary.get(id)->profile;
        // Both ends are allowed, and the upper one is the legendary size of the record's own
        // species.
        EXPECT_TRUE(record.length >= sizes.length_min && record.length <= sizes.length_legendary) << record.length;
        EXPECT_TRUE(record.weight >= sizes.weight_min && record.weight <= sizes.weight_legendary) << record.weight;
        EXPECT_TRUE(DateTime::parse(record.date)) << record.date;
        EXPECT_FALSE(record.rod_id.empty() || record.reel_id.empty() || record.line_id.empty() ||
                     record.lure_id.empty());
    }
    EXPECT_GT(records, 0);
}

/// Each fault is planted behind the player's back.
class MonkeyChecks : public HarbourTest {
protected:
    void SetUp() override {
        HarbourTest::SetUp();
        give_boat("skipjack", 0);
        put_to_sea(0);
    }

    // Matches part of the message, so wording around it may change, but the exception has to be a
    // DriveError.
    static auto fails_with(const std::string& words) { return ThrowsMessage<DriveError>(HasSubstr(words)); }
};

TEST_F(MonkeyChecks, NoticeWhatWasNeverSaved) {
    // Both changes are made in memory without a save, so the restart brings back other values. One
    // message has to list both paths, which shows that the check does not stop at the first
    // difference.
    wallet().gold += 7;
    current().fishing_spots.at(0)->data_reel->isEmpty = true;
    EXPECT_THAT([&] { check_restart(player); },
                ThrowsMessage<DriveError>(AllOf(HasSubstr("/wallet/gold"), HasSubstr("/tackle/reel"))));
}

TEST_F(MonkeyChecks, NoticeWhatIsInTwoPlacesOrIsNotANumber) {
    // The reel is put into the store without being taken off its fishing spot, so the same piece
    // is now in both.
    FishingManager::instance->store_gear(current().fishing_spots.at(0)->data_reel);
    EXPECT_THAT(check_whereabouts, fails_with("in two places"));

    current().object().add_child("stray", Vec3{std::numeric_limits<float>::quiet_NaN()});
    EXPECT_THAT([&] { check_numbers(player); }, fails_with("stray is not at a finite place"));
}

TEST_F(MonkeyChecks, NoticeAScreenThatCannotBeLeft) {
    player.tap("toggle_map");
    // Clears the click handler of each button found except "callback", so the map stays open
    // whatever else is tapped.
    for (Control* control : player.scene().system<Canvas>().root().object().find_all<Control>(true))
        if (auto* button = dynamic_cast<Button*>(control); button && button->name() != "callback")
            button->on_click = {};
    EXPECT_THAT([&] { check_way_home(player, rng()); }, fails_with("no taps lead home from screen map"));
}

TEST_F(MonkeyChecks, NoticeAScreenThatOffersNothingAndThatTheBackKeyCannotLeave) {
    ui_hud::instance->boat_controls->hide();
    // The same object is asked three times, because being stranded is judged over time. It says no
    // at first and after a wait of 10, then yes after 25 more, so the limit lies above 10 and
    // within 35.
    Stranding stranding;
    EXPECT_FALSE(stranding.stranded(player));
    player.wait(10);
    EXPECT_FALSE(stranding.stranded(player));
    player.wait(25);
    EXPECT_TRUE(stranding.stranded(player));
    EXPECT_THAT([&] { leave_by_back_key(player); }, fails_with("screen boat has offered nothing to touch"));
    EXPECT_THAT([&] { wait_for_controls(player); }, fails_with("the back key leads nowhere"));
}

}  // namespace
}  // namespace brinehold
