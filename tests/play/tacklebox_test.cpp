/*
 * Works the tacklebox screen with a rigged rod on the spot and checks that gear, bait and money
 * add up. Gear is either a spare in the manager's inventory or a part in one of the spot's slots,
 * and items_owned counts both, so a move between them must leave the total alone. The fixture
 * starts with four parts on the rod. Health values are set by hand to tell one item from another
 * of the same kind, and restarts show that the state was saved.
 */
#include "game/fishing/tacklebox.h"

#include <set>

#include "game/fishing/pole.h"
#include "game/ui/info_stripe.h"
#include "play/rod_test.h"

namespace brinehold {
namespace {

class Tacklebox : public RodTest {
protected:
    void SetUp() override {
        RodTest::SetUp();
        player.tap("toggle_tacklebox");
    }

    static tacklebox& box() { return *ui_hud::instance->tacklebox; }
    static int spares(const std::string& key) { return int(manager().gear_inventory.at(key).size()); }
    /// In the box and on the rod.
    static int items_owned() {
        int count = 0;
        for (const auto& [key, items] : manager().gear_inventory) count += int(items.size());
        // An empty slot still holds an object, so its flag is counted and not its pointer.
        for (const TacklePtr& part : spot().slots()) count += !part->isEmpty;
        return count;
    }
    // The first tap opens the choice of spares and the second confirms it. The wait lets the
    // change finish before anything is read.
    void install() { play("tap toggle_install\n tap toggle_install_fishing_gear\n wait 0.5"); }
};

TEST_F(Tacklebox, BuyingInstallingAndSellingMintsAndLosesNothing) {
    wallet().cash_sport_fishing = 150;
    play("tap toggle_reel\n tap toggle_header_left\n expect text \"BAITMASTER SKIFF\"\n tap toggle_buy_cash");
    // The reel costs 90, so 150 becomes 60, and the four parts on the rod become five items in
    // all.
    EXPECT_EQ(wallet().cash_sport_fishing, 60);
    EXPECT_EQ(items_owned(), 5);
    install();
    EXPECT_EQ(spot().data_reel->id, "reel_skiff_0");
    EXPECT_EQ(spares("reel_minnow_0"), 1);
    // The old reel goes back to the box as a spare, so the swap leaves the count at five.
    EXPECT_EQ(items_owned(), 5);

    // Worn to half, the reel that cost 90 sells for 29.
    spot().data_reel->health = 0.5f;
    player.tap("toggle_sell");
    EXPECT_EQ(wallet().cash_sport_fishing, 60 + 29);
    EXPECT_FALSE(player.can_reach("toggle_sell"));

    restart();
    EXPECT_EQ(wallet().cash_sport_fishing, 89);
    EXPECT_EQ(items_owned(), 4);
    // The spot counts as empty as soon as one part is missing. Three parts are still on the rod
    // here, and the old reel is the fourth item.
    EXPECT_TRUE(spot().isEmpty);
    play("tap toggle_tacklebox\n tap toggle_reel\n tap toggle_header_right");
    install();
    play("key escape\n wait 0.5\n key escape\n wait 1");
    EXPECT_EQ(items_owned(), 4);
    // A cast shows that the refitted rig works and is not merely listed.
    cast();
}

TEST_F(Tacklebox, OnlyTheInstalledPartComesOffAndItKeepsItsWear) {
    spot().data_rod->health = 0.4f;
    // The next tier of the same rod is on view but is not the one installed. Calling the handler
    // directly must not turn it into a spare or take off the other.
    play("tap toggle_rod\n tap toggle_tier_right");
    EXPECT_FALSE(player.can_reach("toggle_uninstall"));
    box().toggle_uninstall();
    EXPECT_EQ(spares("rod_dockside_1"), 0);

    play("tap toggle_tier_left\n tap toggle_uninstall");
    restart();
    EXPECT_EQ(items_owned(), 4);
    ASSERT_EQ(spares("rod_dockside_0"), 1);
    EXPECT_FLOAT_EQ(manager().gear_inventory.at("rod_dockside_0")[0]->health, 0.4f);
}

TEST_F(Tacklebox, AShortBalanceFallsBackOnGoldAndThenGoesToTheStore) {
    // The cash falls short, so the first purchase takes the 2 gold and leaves all 49 cash alone. A
    // price is not split between the two. With the gold gone the second attempt buys nothing and
    // leads to the store.
    wallet().cash_sport_fishing = 49;
    wallet().gold = 2;
    play("tap toggle_rod\n tap toggle_buy_cash");
    EXPECT_EQ(wallet().gold, 0);
    play("tap toggle_buy_cash\n expect text \"Insufficient funds\"\n dismiss\n expect screen purchase_gold");
    EXPECT_EQ(wallet().cash_sport_fishing, 49);
    EXPECT_EQ(spares("rod_dockside_0"), 1);
    play("key escape\n wait 0.5\n expect screen tacklebox_selection");
}

TEST_F(Tacklebox, ABaitThatWasUsedUpCanBeBoughtAgain) {
    wallet().cash_sport_fishing = 100;
    play("tap toggle_bait\n tap \"Herring\"");
    // Bait is bought by quantity through its own buttons, so the ordinary buy buttons must be out
    // of reach.
    EXPECT_FALSE(player.can_reach("toggle_buy_cash") || player.can_reach("toggle_buy_gold"));
    player.tap("toggle_buy_bait_cash:3");
    // Uses up all three, so the bait has to be picked and bought from a stock of none.
    manager().remove_bait("bait_herring_0", 3);
    play("tap \"Herring\"\n tap toggle_buy_bait_cash:10");
    restart();
    EXPECT_EQ(baits_left(), 10);
    // Three cost 6 and ten cost 18, so 100 ends at 76.
    EXPECT_EQ(wallet().cash_sport_fishing, 100 - 6 - 18);
}

TEST_F(Tacklebox, FinerBaitIsSoldForGoldAndTheFinestForChips) {
    play("set gold 5\n set auto_soaks_remaining 4\n set level_sport_fishing 50\n tap toggle_bait\n tap \"Squid\"");
    play("tap toggle_tier_right\n tap toggle_buy_bait_gold:10");
    play("tap toggle_tier_right\n tap toggle_buy_bait_blue_chip:10");
    // Ten of the finest took 3 of the 4 chips. The one left is too few for ten more, so the tap
    // brings up the offer and changes neither the stock nor the chips.
    play("tap toggle_buy_bait_blue_chip:10\n expect text \"Buy blue chips!\"");
    restart();
    EXPECT_EQ(manager().bait_inventory.get("bait_squid_1"), 10);
    EXPECT_EQ(manager().bait_inventory.get("bait_squid_2"), 10);
    EXPECT_EQ(wallet().gold, 0);
    EXPECT_EQ(wallet().auto_soaks_remaining, 1);
}

TEST_F(Tacklebox, OfTwoSparesTheOneThatIsPickedGoesOn) {
    // Two spares share one id and differ only in wear, so the health on the rod shows which of
    // them was installed.
    for (const float health : {0.9f, 0.35f}) {
        const TacklePtr spare = make_tackle("reel_skiff");
        spare->health = health;
        manager().store_gear(spare);
    }
    play("tap toggle_reel\n tap toggle_header_left\n tap toggle_install\n tap toggle_entry#2");
    player.tap("toggle_install_fishing_gear");
    EXPECT_EQ(spot().data_reel->health, 0.35f);
    EXPECT_EQ(spares("reel_skiff_0"), 1);
}

TEST_F(Tacklebox, ADownriggerIsBoughtOnceForItsSpot) {
    // The price is spent once, after which the button is gone. The flag belongs to the spot and
    // has to survive the restart.
    play("set gold 500\n tap toggle_install_downrigger\n tap toggle_buy_downrigger\n wait 1");
    EXPECT_FALSE(player.can_reach("toggle_install_downrigger"));
    restart();
    EXPECT_TRUE(spot().downrigger_enabled);
    EXPECT_EQ(wallet().gold, 500 - info_stripe::downrigger_gold);
}

TEST_F(Tacklebox, ALoadoutRestoresAStrippedRigFromTheBox) {
    // The wear marks this very line. A loadout that handed out a new one would bring back full
    // health.
    spot().data_line->health = 0.7f;
    play("tap toggle:Loadouts\n tap toggle_loadout_1\n tap toggle_fishing_loadout_save\n key escape\n wait 1");
    play("tap toggle:Loadouts\n tap toggle:Strip\n tap toggle_center");
    EXPECT_TRUE(spot().isEmpty);
    // Stripping moves the four parts to the box and loses none.
    EXPECT_EQ(items_owned(), 4);

    restart();
    play("tap toggle_tacklebox\n tap toggle:Loadouts\n tap toggle_loadout_1\n tap toggle_fishing_loadout_load");
    EXPECT_FALSE(spot().isEmpty);
    EXPECT_EQ(items_owned(), 4);
    EXPECT_FLOAT_EQ(spot().data_line->health, 0.7f);
}

TEST_F(Tacklebox, AReelThatDoesNotSuitTheRodCannotBeInstalled) {
    // The rod is already owned, so buying is not what is missing. The mismatch is named, install
    // stays out of reach, and the level unlock is offered.
    manager().store_gear(make_tackle("rod_boatman"));
    play("tap toggle_rod\n tap \"Boatman\"\n expect text \"DO NOT MATCH\"");
    EXPECT_FALSE(player.can_reach("toggle_install"));
    EXPECT_TRUE(player.can_reach("toggle_unlock_level"));
    EXPECT_FALSE(player.can_reach("toggle_buy_cash"));
}

TEST_F(Tacklebox, TheTabsKeepThePlaceInTheListAsFarAsTheNextListGoes) {
    player.tap("toggle_lure");
    // Shortens the list by one lure. An index carried over unchecked from a longer list could then
    // point past the end of a shorter one.
    std::erase(box().fishing_gear_list, manager().get_gear("lure_phantom"));
    box().set_gear_index(4);
    play("tap toggle_header_right\n expect text \"REDLINE BALLYHOO\"\n tap toggle_header_right");
    EXPECT_TRUE(player.shows("REDLINE SCIMITAR"));
}

TEST_F(Tacklebox, EveryItemIsListedAndShowsItsModelEvenOnABareSpot) {
    // With the rod bare, any model seen below comes from browsing and not from an installed part.
    play("tap toggle:Strip\n tap toggle_center");
    std::set<std::string> seen;
    for (const std::string category : {"rod", "reel", "line", "lure", "bait"}) {
        play("tap toggle_" + category + "\n tap toggle_info");
        // Five rounds are an upper limit. Once there is no further tab the same tiles are visited
        // again, and the set absorbs the repeats.
        for (int tab = 0; tab < 5; ++tab) {
            for (int i = 0; i < std::ssize(box().tacklebox_menu_tiles); ++i) {
                box().set_gear_index(i);
                // The selection needs a frame to take effect before its data and model are read.
                player.step();
                seen.insert(box().fishing_gear_data.metadata_id);
                if (category == "rod") EXPECT_TRUE(spot().handle && spot().pole);
                if (category == "reel") EXPECT_TRUE(spot().reel);
                if (category == "lure") EXPECT_TRUE(spot().lure_static);
            }
            if (player.can_reach("toggle_header_right")) player.tap("toggle_header_right");
        }
        play("key escape\n wait 0.5");
    }
    EXPECT_EQ(seen.size(), manager().gear_dictionary.size());
    EXPECT_EQ(items_owned(), 4) << "browsing installs nothing";
    // The preview model must go when the page is closed, since no rod is installed.
    EXPECT_FALSE(spot().pole);
}

}  // namespace
}  // namespace brinehold
