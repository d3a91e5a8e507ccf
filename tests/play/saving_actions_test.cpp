// Each action is the last thing done before the game ends without warning, so no later save can cover for it.

#include "apps/driver/possessions.h"
#include "game/boat/waypoint.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "play/gear_test.h"
#include "play/rod_test.h"

namespace brinehold {
namespace {

// Adds checks to a fixture that an action's results survive the game being stopped. One check
// snapshots the player's possessions after an action, restarts, and expects the same possessions
// back. The other stops a moment after the action and compares the outcome with a run that was
// left to finish. Both leave the game freshly started, so a test must go back aboard, and take up
// the rod if it needs it, before it carries on.
template <class Fixture>
class SavingActions : public Fixture {
protected:
    /// What was set up behind the player's back is saved first.
    void expect_to_last(const std::function<void()>& action) {
        // Without this, a setup change that was never saved would be lost in the restart and
        // blamed on the action.
        SaveManager::instance->save_progress();
        const auto untouched = possessions();
        action();
        const auto done = possessions();
        // An action that changed nothing would pass the last comparison whatever the game saved,
        // so it is made to fail here.
        EXPECT_NE(differences(untouched, done), "") << "the action did nothing";
        // No save is requested between the action and the restart, so only what the game saved by
        // itself can come back.
        this->player.commit_saves();
        this->player.start();
        EXPECT_EQ(differences(done, possessions()), "");
    }
    /// Stopped a moment after `action`, the game owns just what it owns when all that the action set going is over.
    void expect_a_stop_to_lose_nothing(const std::function<void()>& action) {
        action();
        this->player.wait(0.1f);
        // A copy of the files as they stand, taken without committing anything first, while the
        // effects of the action may still be running.
        const auto stopped = this->files.files;
        // Both restarts happen at this same moment, so time passed cannot account for a
        // difference. A minute leaves room for the ten seconds that the first run plays on.
        const DateTime restarted = this->player.clock().now() + TimeSpan::from_minutes(1);
        this->player.wait(10);
        this->player.commit_saves();
        this->player.clock().set(restarted);
        this->player.start();
        const auto left_to_finish = possessions();
        // Puts back the files from the moment of the stop, discarding all that the finished run
        // saved. The game left running at the end is therefore the one that was cut short.
        this->files.files = stopped;
        this->player.clock().set(restarted);
        this->player.start();
        EXPECT_EQ(differences(left_to_finish, possessions()), "");
    }
    /// So that what it earns makes a level, and a chest.
    static void put_a_point_short_of_a_level(bool sport_fishing) {
        exp_manager::exp_of(sport_fishing) = exp_manager::instance->get_exp_cap(sport_fishing) - 1;
        SaveManager::instance->save_progress();
    }

    // A string literal cannot be called, so it selects this overload and not the one that takes a
    // function.
    void expect_to_last(const std::string& script) {
        SCOPED_TRACE(script);
        expect_to_last([&] { this->play(script); });
    }

    /// Their cards would come between the taps.
    void skip_achievements() {
        for (auto& [id, unlocked] : CareerManager::instance->achievement_dictionary) unlocked = true;
    }
};

class SavedAtTheRod : public SavingActions<RodTest> {
protected:
    // `browse` only leads to the right page and falls outside the check. The rod is taken up again
    // at the end because the check restarts the game, so calls can follow one another.
    void in_the_tacklebox(const std::string& browse, const std::string& action) {
        play("tap toggle_tacklebox\n" + browse);
        expect_to_last(action);
        go_aboard();
        take_up_rod();
    }

    // Ends on the results with the fish neither kept nor released, leaving that choice to the
    // caller.
    void land_a_fish() {
        cast();
        wait_for_strike();
        reel_until("fishing_results");
        play("dismiss\nwait 5\ndismiss");
    }
};

TEST_F(SavedAtTheRod, EveryTradeAndFittingInTheTacklebox) {
    // Set once for all the visits: the first check saves it, and each restart brings back what is
    // left. The order of the visits matters, as the second retraces the taps of the first to
    // install the reel bought there.
    play("set cash_sport_fishing 500\nset gold 500");
    in_the_tacklebox("tap toggle_reel\ntap toggle_header_left", "tap toggle_buy_cash");
    in_the_tacklebox("tap toggle_reel\ntap toggle_header_left\ntap toggle_install", "tap toggle_install_fishing_gear");
    in_the_tacklebox("tap toggle_bait\ntap \"Herring\"", "tap toggle_buy_bait_cash:3");
    in_the_tacklebox("tap toggle:Loadouts\ntap toggle_loadout_1", "tap toggle_fishing_loadout_save");
    in_the_tacklebox("tap toggle:Loadouts\ntap toggle_loadout_2", "tap toggle_buy_fishing_loadout");
    in_the_tacklebox("tap toggle_rod", "tap toggle_uninstall");
    in_the_tacklebox("tap toggle_line", "tap toggle_sell");
}

TEST_F(SavedAtTheRod, KeepingAFishAndReleasingOne) {
    skip_achievements();
    land_a_fish();
    expect_to_last("tap toggle_keep");

    go_aboard();
    take_up_rod();
    // Taken before the cast, so that the comparison covers landing the fish as well as letting it
    // go. The restart follows the release directly, with no save requested in between.
    const auto before_the_cast = possessions();
    land_a_fish();
    player.tap("toggle_release");
    const auto released = possessions();
    player.start();
    EXPECT_NE(differences(before_the_cast, released), "");
    EXPECT_EQ(differences(released, possessions()), "");
}

TEST_F(SavedAtTheRod, StoppedJustAfterKeepingAFish) {
    skip_achievements();
    // No record of the aquarium is beaten, so that no card covers the results.
    for (auto& [id, record] : manager().aquarium_dictionary) record.weight = 1e6f;
    put_a_point_short_of_a_level(true);
    const int level = wallet().level_sport_fishing;
    cast();
    wait_for_strike();
    expect_a_stop_to_lose_nothing([&] {
        reel_until("fishing_results");
        player.tap("toggle_keep");
    });
    // Read in the game restarted from the files of the early stop, so the level must have been
    // gained there too.
    EXPECT_EQ(wallet().level_sport_fishing, level + 1);
}

TEST_F(SavedAtTheRod, ABreak) {
    cast();
    wait_for_strike();
    expect_to_last([&] {
        overload();
        until_screen("fishing_cast", 15);
    });
}

TEST_F(SavedAtTheRod, LeavingTheRod) {
    expect_to_last([&] {
        // The wear is written straight into the line, which saves nothing, so it lasts only if
        // leaving the rod saves it.
        spot().data_line->health = 0.5f;
        play("key escape\nexpect screen boat");
    });
}

class SavedAtSea : public SavingActions<GearTest> {
protected:
    static constexpr Vec2 crab_grounds{2400, 0};

    void SetUp() override {
        GearTest::SetUp();
        skip_achievements();
        give_boat("bluewater", 1, {"crab_pot"});
        put_to_sea(1, crab_grounds);
        play("wait 5\ndismiss");
    }
};

TEST_F(SavedAtSea, DroppingCheckingAndHaulingGear) {
    expect_to_last([&] { deploy_gear(); });
    // The gear is checked first and hauled second, since hauling takes it out of the water. Each
    // pass moves the clock on and goes back aboard after the restart before it.
    for (const std::string action : {"tap toggle_check_gear", "tap toggle_gear"}) {
        play("clock 5");
        go_aboard();
        expect_to_last(action);
    }
    EXPECT_TRUE(owned(0).pin_list.empty());
}

TEST_F(SavedAtSea, PlacingAWaypointAndRemovingIt) {
    const Vec2 far_off = crab_grounds + Vec2{5000, 1000};
    open_map();
    look_at(far_off);
    player.tap("toggle_gps");
    expect_to_last([&] { tap_middle(); });

    // At the helm its beacon is drawn much nearer than the place that it marks.
    go_aboard();
    ASSERT_GT(glm::distance(chart_position(chart().waypoints[0]->object()), far_off), 100);
    // Saved while the beacon is drawn more than 100 from its mark. If the drawn place were written
    // instead of the marked one, the pin would come back too far off for the check below.
    wallet().save_progress();
    play("restart\ndismiss");
    EXPECT_LT(glm::distance(chart_position(chart().waypoints[0]->pin->object()), far_off), 30);

    open_map();
    look_at(far_off);
    expect_to_last([&] { tap_pop_up(*chart().waypoints[0]->pin); });
}

TEST_F(SavedAtSea, Refuelling) {
    // Leaves room in the tank, as refuelling a full one would change nothing and fail the check.
    current().current_fuel_capacity = 100;
    play("tap toggle_radio\ntap toggle_tow");
    expect_to_last("tap toggle_refuel");
}

TEST_F(SavedAtSea, ASettingWhoseMenuIsLeftForAnotherPage) {
    open_map();
    player.tap("toggle_settings");
    // Leaving for the journal is part of the action, so the setting has to be saved by then, not
    // at the tap itself.
    expect_to_last("tap toggle_vibrate\ntap toggle_journal");
}

TEST_F(SavedAtSea, AcceptingAContractAndCancellingIt) {
    play("tap toggle_radio\ntap toggle_find_contract");
    expect_to_last("tap toggle_contract_accept");
    // The contract cancelled here is the one that the restart brought back, so it must still be
    // reachable through the menus.
    play("dismiss\ntap toggle_career\ntap toggle_contracts\ntap toggle_contract");
    expect_to_last("tap toggle_contract_cancel");
}

TEST_F(SavedAtSea, ADiscoveryAndTheExperienceThatItBrings) {
    pin& lighthouse = *CareerManager::instance->discovery_dictionary.at("gullhaven_light");
    ASSERT_FALSE(lighthouse.discovered);
    expect_to_last([&] { CareerManager::instance->unlock_discovery(lighthouse); });

    const int level = wallet().level;
    expect_to_last([&] {
        // A whole cap's worth of points passes the next level whatever the player already holds.
        // The wait lets the level-up play out within the action.
        exp_manager::instance->add_exp(exp_manager::instance->get_exp_cap(false) + 7, false);
        player.wait(5);
    });
    EXPECT_GT(wallet().level, level);
}

TEST_F(SavedAtSea, ASaleFromTheHoldAndOneFromAnAutoSoak) {
    // Put straight into the hold, and saved by the check before the sale begins.
    current().add_fish(species("blue_crab"), 40, true);
    home().boat_points.at(1)->dock();
    ui_hud::instance->switch_menu(menu_state::transfer);
    play("wait 1\ntap toggle_set_max");
    expect_to_last("tap toggle_continue:0\nwait 4");

    play("dismiss\ntap toggle_go_fishing\ndismiss\ntap toggle_auto_soak");
    expect_to_last([&] {
        look_at(crab_grounds);
        player.tap("toggle_gear_selection");
        tap_middle();
        play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3\ntap finish_auto_soak\nexpect screen results\nwait 4");
    });
}

TEST_F(SavedAtSea, StoppedJustAfterFinishingAnAutoSoak) {
    put_a_point_short_of_a_level(false);
    const int level = wallet().level;
    home().boat_points.at(1)->dock();
    play("wait 1\ndismiss\nset auto_soaks_remaining 5\ntap toggle_auto_soak");
    look_at(crab_grounds);
    player.tap("toggle_gear_selection");
    tap_middle();
    play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3");
    // The stop comes a tenth of a second after the results appear, when the sale and the level it
    // earns may still be playing out on screen.
    expect_a_stop_to_lose_nothing([&] { play("tap finish_auto_soak\nexpect screen results"); });
    EXPECT_EQ(wallet().level, level + 1);
}

}  // namespace
}  // namespace brinehold
