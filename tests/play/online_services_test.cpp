/*
 * Plays the game against scripted ad, sign-in and social services. A request stays open until
 * answer() delivers the reply, so a test can look at the game while it waits and again afterwards.
 * The fields of the scripted services, such as loads, starts and shows, must be set before the
 * request that they are to affect. The last two tests cover links and screenshots, which are
 * checked through the device's opened addresses and the stored file.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/core/fish_data.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/online/ads_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/online/social_login.h"
#include "game/zones/pin.h"
#include "play/career_test.h"
#include "support/scripted_services.h"

namespace brinehold {
namespace {

// The order of the bases matters: ScriptedServices is built first, so the services exist when
// CareerTest receives their address.
class Online : protected ScriptedServices, public CareerTest {
protected:
    Online() : CareerTest({.online = &services}) {}

    void SetUp() override {
        CareerTest::SetUp();
        // Delivers the replies to what the first start requested, so that a test begins with
        // nothing pending.
        answer();
    }

    static AdsManager& manager() { return *GameManager::instance->ads; }
    static void pass_the_gate() { manager().VAR_gameplay_seconds = 901; }

    void offer_a_catch() {
        stow("blue_crab", 100, 5);
        dock_with_catch();
        player.tap("toggle_set_max");
    }

    void prepare_to_sell() {
        buy_first_boat();
        unlock_all_achievements();
        pass_the_gate();
        // Set after the purchase and the achievements, so whatever those did to the balance does
        // not count and the tests can compare plain totals.
        play("set cash 0\nset gold 10");
        offer_a_catch();
    }
};

TEST_F(Online, AdsWaitForMoreThanFifteenCountedMinutesWhichOutliveARestart) {
    // Exactly 900 seconds is still too early. The refused ad must not use up one of the day's two
    // either.
    manager().VAR_gameplay_seconds = 900;
    EXPECT_FALSE(manager().SHOW("REWARDED"));
    EXPECT_EQ(saved().ad_rewarded_count, 2);

    play("wait 301\nrestart");
    answer();
    // 900 and the 301 waited make about 1200, so the restart lost no counted time. The tolerance
    // covers the frames around it.
    EXPECT_NEAR(manager().VAR_gameplay_seconds, 1200, 2);
    EXPECT_FALSE(manager().SHOW("NO_SUCH_AD"));
    manager().CONFIG_disable_all_ads = true;
    EXPECT_FALSE(manager().SHOW("REWARDED"));
    manager().CONFIG_disable_all_ads = false;
    EXPECT_TRUE(manager().SHOW("REWARDED"));
    EXPECT_FALSE(manager().READY("REWARDED"));

    manager().RESET_AD_TIME();
    player.commit_saves();
    player.start();
    EXPECT_FALSE(manager().CHECK_AD_TIME());
}

TEST_F(Online, AFailedLoadCountsAsLoadedButAFailedStartShowsNothing) {
    ads->loads = false;
    player.start();
    answer();
    EXPECT_TRUE(manager().READY("INTERSTITIAL_ROD"));

    // Loading works differently: a failed load still reports ready, whereas services that did not
    // start refuse to show even after the time gate is passed.
    ads->starts = false;
    player.start();
    answer();
    pass_the_gate();
    EXPECT_FALSE(manager().SHOW("INTERSTITIAL_ROD"));
}

TEST_F(Online, ARewardedAdPausesTheGameAndPaysTheBonusEvenIfSkipped) {
    prepare_to_sell();
    ads->completion = AdCompletion::skipped;
    play("expect text \"Watch an ad\"\ntap toggle_continue:1");
    const float paused_at = player.scene().game_time();
    play("wait 2\nexpect screen transfer");
    // Two seconds of waiting must not move the game's clock while the ad is open.
    EXPECT_EQ(player.scene().game_time(), paused_at);

    answer();
    play("wait 1\nexpect screen results");
    EXPECT_GT(player.scene().game_time(), paused_at);
    EXPECT_NEAR(saved().cash, 580.9f, 0.001f);
    EXPECT_EQ(saved().gold, 10);
}

TEST_F(Online, AFailedRewardedAdSellsNothingAndOffersGoldInstead) {
    prepare_to_sell();
    ads->shows = false;
    player.tap("toggle_continue:1");
    answer();
    play(
        "wait 1\nexpect text \"Unable to load the ad\"\ndismiss\nexpect no text \"Watch an ad\"\ntap "
        "toggle_continue:1");
    // The same button now charges the 10 gold and pays as much as the ad would have. A plain sale
    // of all 100 at 5 would bring 500, so the rest is the bonus.
    EXPECT_NEAR(saved().cash, 580.9f, 0.001f);
    EXPECT_EQ(saved().gold, 0);
}

TEST_F(Online, AnAdThatEndsAfterTheSaleSellsNothingMore) {
    prepare_to_sell();
    // The plain sale goes through while the ad is still open: 50 of the 100 are sold at 5 each,
    // for 250. The late reply must leave the other 50 aboard.
    play("tap update_slider\ntap toggle_continue:1\ntap toggle_continue:0\nexpect screen results");
    answer();
    EXPECT_EQ(saved().cash, 250);
    EXPECT_EQ(owned().current_fish_value, 50);
}

TEST_F(Online, TwoRewardedAdsAreAllowedEachDay) {
    prepare_to_sell();
    for (int sale = 0; sale < 2; ++sale) {
        player.tap("toggle_continue:1");
        answer();
        play("wait 4\ndismiss\ntap toggle_continue");
        offer_a_catch();
    }
    EXPECT_EQ(ads->shown.size(), 2u);
    // 1400 minutes are short of a day's 1440, so the allowance stays used up; the 60 that follow
    // pass that mark and restore both ads.
    play("expect no text \"Watch an ad\"\nclock 1400\nrestart");
    answer();
    EXPECT_EQ(saved().ad_rewarded_count, 0);
    play("clock 60\nrestart");
    EXPECT_EQ(saved().ad_rewarded_count, 2);
}

TEST_F(Online, WorkOnDeckGoesOnAfterAnInterstitialWhetherOrNotItShowed) {
    buy_first_boat();
    unlock_all_achievements();
    owned().add_gear(*owned().traps.at(0));
    pass_the_gate();
    player.tap("deploy");
    put_boat({900, 0});
    play("wait 5\ndismiss");

    for (const bool showed : {true, false}) {
        ads->shows = showed;
        // The tools may be open or closed when a round begins, so they are opened only if the
        // button is out of reach.
        if (!player.can_reach("toggle_gear_selection")) player.tap("toggle_tools");
        player.tap("toggle_gear_selection");
        for (const char* work : {"toggle_check_gear", "toggle_gear"}) {
            // Gives the pin a known catch of 5, so that checking it and then hauling it each have
            // something to bring aboard. The catch may move only after the reply.
            owned().pin_list.at(0)->fish_inventory.clear();
            owned().pin_list.at(0)->fish_inventory["blue_crab"] = std::make_shared<fish_data>(species("blue_crab"), 5);
            const int before = owned().current_fish_value;
            play("clock 5\nwait 1\ntap " + std::string(work));
            EXPECT_EQ(owned().current_fish_value, before) << work;
            answer();
            EXPECT_GT(owned().current_fish_value, before) << work;
        }
        EXPECT_TRUE(owned().pin_list.empty());
        player.wait(1);
    }
    // Two kinds of work in two rounds make four requests; the ones that failed to show are
    // recorded too.
    EXPECT_EQ(ads->shown.size(), 4u);
}

TEST_F(Online, ALandedFishIsShownAfterAnInterstitialWhetherOrNotItShowed) {
    buy_first_boat();
    unlock_all_achievements();
    pass_the_gate();
    player.tap("deploy");
    put_boat({900, 0});
    play("wait 5\ndismiss\ntap open");

    GameManager& game = *GameManager::instance;
    for (const bool showed : {true, false}) {
        ads->shows = showed;
        go_to(menu_state::fishing_cast);
        species("bluefish").generate_fish(*game.current_fishing_profile);
        // Hooks the generated fish directly, without a cast or a fight, so that landing it is the
        // only step under test.
        FishingManager::instance->fish_on = true;
        game.rig_fishing->capture_lure(false);
        play("wait 1\nexpect screen fishing_cast");
        answer();
        play("wait 1\nexpect screen fishing_results\nwait 4\ndismiss");
    }
}

TEST_F(Online, StartingUpSignsInAndWakesTheSocialNetwork) {
    EXPECT_EQ(sign_in->requests, 1);
    EXPECT_EQ(social->activations, 1);
    player.start();
    EXPECT_EQ(social->activations, 2);
}

TEST_F(Online, OnlyASocialLoginThatSucceedsIsRewarded) {
    const int gold = saved().gold;
    for (const bool accepted : {false, true}) {
        social->accepts = accepted;
        GameManager::instance->social_login->LOGIN();
        player.wait(1);
        answer();
        play("wait 1\ndismiss");
        EXPECT_EQ(saved().gold, gold + (accepted ? 5 : 0));
    }
    EXPECT_EQ(social->permissions, (std::vector<std::string>{"public_profile", "email"}));
}

TEST_F(Online, EachPlatformRatesAndSharesItsOwnWay) {
    MobileServicesManager& links = *MobileServicesManager::instance;
    links.ios_ID = "42";
    links.ios_store_host = "store.example";
    links.bundle_identifier = "org.example.brinehold";
    int ratings = 0;
    links.RatingCompletedHandler.add([&] { ++ratings; });
    for (const PlatformKind platform : {PlatformKind::desktop, PlatformKind::android, PlatformKind::ios}) {
        links.platform = platform;
        links.hyperlink_rating();
        links.send_message("a b&é~");
        links.hyperlink_support();
    }
    EXPECT_EQ(ratings, 3);
    // Desktop opens nothing, though its rating still counts as completed. The body is
    // percent-encoded byte by byte, so é becomes the two UTF-8 bytes %C3%A9, while ~ stays. The
    // platforms differ in what precedes "body".
    EXPECT_EQ(player.device().opened_urls,
              (std::vector<std::string>{
                  "market://details?id=org.example.brinehold", "sms:Your_Number?body=a%20b%26%C3%A9~",
                  "itms-apps://store.example/app/id42?action=write-review", "sms:Your_Number?&body=a%20b%26%C3%A9~"}));
}

TEST_F(Online, EachScreenshotReplacesTheLastWithAPngOfTheScreensSize) {
    MobileServicesManager& links = *MobileServicesManager::instance;
    player.tap("toggle_go_fishing");
    Bytes previous;
    const auto expect_new_picture = [&] {
        const Bytes png = files.read("screenshot.png");
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // Bytes 16 to 23 of a PNG hold width and height, high byte first: 0x0500 = 1280 and 0x02d0
        // = 720. The explicit length is needed because the literal begins with a zero byte.
        EXPECT_EQ(png.substr(16, 8), Bytes("\0\0\x05\0\0\0\x02\xd0", 8)) << "1280 by 720";
        EXPECT_TRUE(png != std::exchange(previous, png));
    };
    play("set screenshot_mode 1\nwait 0.5\nkey o\nwait 1\ntap save_screenshot");
    expect_new_picture();
    player.tap("savePNG_from_camera");
    expect_new_picture();
    // A texture of 4 by 4 must also come out at the screen's size, since the same check follows.
    // The save has to be committed before the file is read.
    links.savePNG_from_texture(Bitmap(4, 4, Color::red), 4, 4);
    player.commit_saves();
    expect_new_picture();
}

}  // namespace
}  // namespace brinehold
