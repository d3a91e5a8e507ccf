/*
 * Tests buying, upgrading, repairing and selling boats and gear through the shop, the upgrade
 * pages and the inventory, checking cash, gold and the owned boat afterwards. BoatTrade adds
 * shortcuts that reach a boat or a piece of gear by what it is instead of by its place in a list.
 * Tests often follow a deal with restart_at_berth, so that what is checked is what was saved.
 * Prices are mostly read from the game's own data before the deal, since buying a level changes
 * the next price.
 */
#include <algorithm>
#include <string>

#include "game/boat/boat_point.h"
#include "game/boat/dock.h"
#include "game/career/exp_manager.h"
#include "game/career/level_stat_tile.h"
#include "game/career/shop.h"
#include "game/career/upgrade.h"
#include "game/career/upgrade_menu.h"
#include "game/core/engine_profile.h"
#include "game/core/gear_data.h"
#include "game/core/metadata_gear.h"
#include "play/career_test.h"

namespace brinehold {
namespace {

class BoatTrade : public CareerTest {
protected:
    static upgrade& yard() { return *ui_hud::instance->dock->upgrade; }
    static const Refs<boat>& fleet() { return DataManager::instance->owned_boats; }

    /// Opens the shop at the first model that suits.
    boat& find_in_shop(const std::function<bool(const boat&)>& suits) {
        if (player.screen() != "dock") player.tap("toggle_go_fishing");
        DataManager& catalogue = *DataManager::instance;
        const auto model =
            std::ranges::find_if(catalogue.boat_list, [&](const Ref<boat>& each) { return suits(*each); });
        if (model == catalogue.boat_list.end()) throw std::runtime_error("no such boat is on sale");
        // The shop is narrowed to this one model and its index reset before the page opens, so the
        // page shows that model first. The returned boat is the catalogue's model, not one the
        // player owns.
        catalogue.boat_list_temp = {*model};
        ui_hud::instance->shop->shop_index = 0;
        go_to(menu_state::shop);
        return **model;
    }

    void buy_boat_that_takes(gear_type type) {
        play("set gold 100000\nset cash 1000000");
        // Models with chest_only set are claimed as a prize and have no buy button, so they're
        // passed over.
        find_in_shop([&](const boat& model) { return !model.chest_only && model.contains_gear(type); });
        play("tap toggle_buy_gold\ntap go_to_upgrade");
    }

    // Goes to the left end of the list first, so that the search to the right passes every entry
    // wherever the page opened. The list has to hold gear of that type, as that is what ends the
    // second loop.
    void view(const std::string& list, gear_type type) {
        player.tap("load_gear_menu:" + list);
        while (player.can_reach("toggle_gear_left")) player.tap("toggle_gear_left");
        while (yard().gear_data.at(yard().gear_index)->metadata_gear->type != type) player.tap("toggle_gear_right");
    }
};

TEST_F(BoatTrade, ABoatIsBoughtUpgradedKeptAndSold) {
    const float start = saved().cash;
    buy_first_boat();
    const int price = owned().cash_value, hold = owned().fish_capacity;
    EXPECT_EQ(saved().cash, start - float(price));
    EXPECT_EQ(career().metric_dictionary.at("total_boat_count").value, 1);
    EXPECT_EQ(career().journal_list.at(0).logs.at(0), "You purchased the " + owned().title + ".");

    // Read before the level is bought, because the next level costs more.
    const int level_price = exp_manager::instance->get_upgrade_cash_value(owned());
    play("tap go_to_upgrade\ntap load_upgrade_menu\ntap toggle_level_up");
    restart_at_berth();
    EXPECT_EQ(saved().cash, start - float(price + level_price));
    EXPECT_EQ(owned().fish_storage_level, 1);
    EXPECT_GT(owned().fish_capacity, hold);
    EXPECT_GT(exp_manager::instance->get_upgrade_cash_value(owned()), level_price);

    play("tap go_to_maintenance\ntap toggle_sell_boat\ntap toggle_sell_yes\ndismiss");
    restart_at_berth();
    EXPECT_TRUE(fleet().empty());
    // The sale gives back part of what was spent: the cash ends above start - (price +
    // level_price) and below start.
    EXPECT_GT(saved().cash, start - float(price + level_price));
    EXPECT_LT(saved().cash, start);
}

TEST_F(BoatTrade, ShortCashSpendsGoldAndShortGoldLeadsToTheStoreAndBack) {
    open_shop("fishing");
    const int gold_price = DataManager::instance->boat_list_temp.at(0)->gold_value;
    play(
        "set cash 0\nset gold 0\ntap toggle_buy_cash\nexpect screen purchase_gold\ndismiss\ntap back\nexpect screen "
        "shop");
    // Exactly the gold price, so the cash button, with no cash to take, has to spend all of it.
    saved().gold = gold_price;
    play("tap toggle_buy_cash\nexpect screen dock");
    EXPECT_EQ(saved().gold, 0);
    EXPECT_EQ(fleet().size(), 1u);
}

TEST_F(BoatTrade, NoBoatIsSoldBeyondTheBerths) {
    open_shop("fishing");
    // Locking every berth leaves nowhere to put a new boat, so the purchase must be refused
    // without any cash being taken.
    for (const auto& berth : GameManager::instance->current_marina->boat_points) berth->locked = true;
    const float cash = saved().cash;
    play("tap toggle_buy_cash\nexpect text \"maximum amount of boats\"");
    EXPECT_EQ(saved().cash, cash);
    EXPECT_TRUE(fleet().empty());
}

TEST_F(BoatTrade, AClassWithoutBoatsOffersNothing) {
    player.tap("toggle_go_fishing");
    ui_hud::instance->dock->go_to_shop("submarine");
    play("wait 1\nexpect text \"no boats\"");
    EXPECT_FALSE(player.can_reach("toggle_buy_cash") || player.can_reach("toggle_right"));
}

TEST_F(BoatTrade, AWonBoatIsClaimedOnceAndTheHelmPropsOutliveIt) {
    boat& prize = find_in_shop([](const boat& model) { return model.chest_only; });
    EXPECT_FALSE(player.can_reach("toggle_claim") || player.can_reach("toggle_buy_gold"));
    saved().claim_exclusive_boat = true;
    // The prize is matched by its object name, and the page is opened again to pick up the claim.
    saved().claim_exclusive_boat_id = prize.object().name;
    go_to(menu_state::shop);
    play("tap toggle_claim\nexpect screen dock");
    EXPECT_EQ(owned().title, prize.title);
    EXPECT_FALSE(saved().claim_exclusive_boat);

    play("tap go_to_maintenance\ntap toggle_sell_boat\ntap toggle_sell_yes\ndismiss");
    buy_first_boat();
    play("tap deploy\nwait 2\nexpect screen boat");
}

TEST_F(BoatTrade, TrapsAreBoughtUntilTheSpaceIsFullAndSellForTheirHealth) {
    buy_first_boat();
    play("set cash 10000\ntap go_to_upgrade\ntap load_gear_menu:traps");
    // Copied, so the figures outlast the restart below.
    const gear_stat_profile trap = owned().traps.at(0)->profile;
    // Whole traps only: a capacity of 10 and a storage cost of 3 make room for 3. The loop below
    // then taps 4 times, and the last tap must neither add a trap nor cost anything.
    const int room = owned().gear_capacity / trap.storage_cost;
    for (int i = 0; i <= room; ++i) player.tap("toggle_buy_cash");
    EXPECT_EQ(std::ssize(owned().gear_inventory), room);
    EXPECT_EQ(saved().cash, 10000 - room * trap.monetary_value);

    owned().gear_inventory.at(0)->health = 0.5f;
    play("tap back\ntap load_inventory\ntap toggle_sell");
    restart_at_berth();
    EXPECT_EQ(std::ssize(owned().gear_inventory), room - 1);
    // A trap at half health sells for half its value, so with room for 3 the player is out 2.5
    // traps' worth.
    EXPECT_EQ(saved().cash, 10000 - (float(room) - 0.5f) * float(trap.monetary_value));
}

TEST_F(BoatTrade, ARepairCostsCashOrElseGoldAndTheListOutlivesAVisitToTheStore) {
    buy_first_boat();
    play("tap go_to_upgrade\ntap load_gear_menu:traps\ntap toggle_buy_cash\ntap toggle_buy_cash\ntap back");
    for (const auto& trap : owned().gear_inventory) trap->health = 0.5f;
    // Enough for one repair and no more. The second of the two traps finds neither cash nor gold
    // and leads to the store, and after the return one gold repairs it.
    saved().cash = float(owned().gear_inventory.at(0)->calculate_repair_cost());
    play("set gold 0\ntap load_inventory\ntap toggle_repair\ntap toggle_repair\nexpect screen purchase_gold");
    EXPECT_EQ(saved().cash, 0);

    play("dismiss\nset gold 1\ntap back\ntap toggle_repair");
    restart_at_berth();
    EXPECT_EQ(saved().gold, 0);
    for (const auto& trap : owned().gear_inventory) EXPECT_EQ(trap->health, 1);
}

TEST_F(BoatTrade, ANetNeedsItsRigWhichThenStaysWhileTheNetIsAboard) {
    buy_boat_that_takes(gear_type::rig_net);
    view("traps", gear_type::net);
    play("expect text \"NET RIG REQUIRED\"\ntap toggle_requirement\ntap toggle_buy_gold\ntap toggle_install\ntap back");
    view("traps", gear_type::net);
    // The net is aboard by now, so the rig's removal has to be refused.
    play("tap toggle_buy_gold\ntap back\ntap load_inventory\ntap toggle_modify\ntap toggle_uninstall");
    play("expect text \"before uninstalling this rig\"");
    restart_at_berth();
    EXPECT_TRUE(owned().gear_equipped(gear_type::rig_net));
    EXPECT_EQ(owned().gear_inventory.size(), 1u);
}

TEST_F(BoatTrade, ANewEngineReplacesTheOldAndDrivesHerHarder) {
    buy_first_boat();
    const float thrust = owned().engine_drive_force;
    play("set gold 1000\ntap go_to_upgrade\ntap load_gear_menu:engine\ntap toggle_gear_right\ntap toggle_gear_right");
    // The last tap only leafs to another engine, which mustn't change the one installed.
    play("tap toggle_buy_gold\ntap toggle_install\ntap toggle_gear_left");
    restart_at_berth();
    EXPECT_EQ(owned().engine_profile->id, "engine_outboard_race");
    EXPECT_FALSE(owned().engine.at(0)->equipped);
    EXPECT_GT(owned().engine_drive_force, thrust);
}

TEST_F(BoatTrade, TheShopIsLeafedThroughAndALockedBoatOffersItsLevel) {
    open_shop("fishing");
    while (!player.can_reach("toggle_unlock_level")) player.tap("toggle_right");
    const Refs<boat>& on_offer = DataManager::instance->boat_list_temp;
    EXPECT_EQ(std::ranges::count_if(on_offer, [](const Ref<boat>& model) { return model->shown(); }), 1);
    play("set gold 100000\ntap toggle_unlock_level");
    play("tap toggle_buy_level_up\ndismiss");
    EXPECT_EQ(saved().level, on_offer.at(ui_hud::instance->shop->shop_index)->level_requirement);
    EXPECT_TRUE(player.can_reach("toggle_buy_cash"));
}

TEST_F(BoatTrade, ADavitStaysInstalledAndSaysSo) {
    buy_boat_that_takes(gear_type::davit);
    view("extras", gear_type::davit);
    play("tap toggle_buy_gold\ntap toggle_install\ntap toggle_uninstall\nexpect text \"Installed\"");
    EXPECT_TRUE(owned().gear_equipped(gear_type::davit));
}

TEST_F(BoatTrade, TheTenthLevelCostsGoldAndThereIsNoEleventh) {
    buy_first_boat();
    owned().quota_fish_level = 9;
    // Three times the price, so it isn't lack of gold that stops an eleventh level. The direct
    // toggle_level_up calls below go round the button to try for it.
    saved().gold = 3 * owned().gold_only_upgrade_value;
    const float cash = saved().cash;
    play("tap go_to_upgrade\ntap load_captains_menu\ntap toggle_level_up\nexpect text \"UNLIMITED\"");
    play("tap back\ntap load_captains_menu\nexpect text \"UNLIMITED\"");
    for (level_stat_tile* tile : yard().captain_menu->find_all<level_stat_tile>())
        if (tile->type == stat_type::fish_quota) tile->toggle_level_up();
    EXPECT_EQ(owned().quota_fish_level, 10);
    EXPECT_EQ(saved().gold, 2 * owned().gold_only_upgrade_value);
    EXPECT_EQ(saved().cash, cash);
}

TEST_F(BoatTrade, LevelsArePaidInWhateverTheToggleShows) {
    buy_first_boat();
    play("set cash 0\nset gold 100\ntap go_to_upgrade\ntap load_upgrade_menu\ntap toggle_level_up");
    // With no cash the first tap buys nothing and only points to the toggle; after the switch the
    // same button takes gold.
    play("expect text \"Tap the TOGGLE button\"\ndismiss\ntap toggle_payment\ntap toggle_level_up");
    EXPECT_EQ(owned().total_level, 1);
    EXPECT_EQ(saved().gold, 100 - level_gold_price(owned().gold_only_upgrade_value));
}

}  // namespace
}  // namespace brinehold
