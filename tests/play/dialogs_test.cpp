/*
 * Exercises the dialogs of the message strip, first for layout on several screen shapes and then
 * for the money, state and saved results behind their buttons. A dialog is opened either by
 * tapping as a player would or by calling strip() directly, which needs a short wait before its
 * buttons are tapped. Scripts that end in a restart make the checks after them read saved state,
 * so boats are looked up again through owned(). Balances are set or noted beforehand and then
 * compared exactly.
 */
#include <functional>
#include <string_view>

#include "game/boat/material_flag.h"
#include "game/career/career_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/core/fish_data.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/ui/info_stripe.h"
#include "game/zones/pin.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class Dialogs : public HarbourTest {
protected:
    void SetUp() override {
        HarbourTest::SetUp();
        // So that their rewards do not disturb the wallet.
        for (auto& [id, unlocked] : CareerManager::instance->achievement_dictionary) unlocked = true;
        give_boat("skipjack", 1);
    }

    static info_stripe& strip() { return *ui_hud::instance->info_stripe; }
    static marina& place(const std::string& name) { return *DataManager::instance->marina_dictionary.at(name); }
    // Finds the chart pin that refers to this very marina object. A place without one throws with
    // its name, so callers can use the result unchecked.
    static pin& pin_of(const std::string& name) {
        for (pin* each : game().point_of_origin->find_all<pin>(true))
            if (each->marina == Ref(place(name))) return *each;
        throw DriveError(name + " has no pin");
    }

    // Skips the chart and opens the card itself; the half second lets the dialog appear before a
    // script taps its buttons.
    void open_card(const std::string& name) {
        strip().open_port_dialog(pin_of(name));
        player.wait(0.5f);
    }
};

TEST_F(Dialogs, EveryOneFitsEveryScreenAndClosesOnEscape) {
    // Needed only as the target of the "switch" dialog. The first boat puts to sea after this one,
    // which makes her the current boat.
    boat& other = give_boat("skipjack", 2);
    put_to_sea(2, open_water + Vec2{200, 0});
    put_to_sea(1);
    // Opens the fishing screen, to which each dialog must return when it closes.
    player.tap("open");
    metadata& fish = species("atlantic_mackerel");
    const ContractPtr job = CareerManager::instance->generate_random_contract(home());
    const TacklePtr part = current().fishing_spots.at(0)->data_reel;
    const ui_hud& hud = *ui_hud::instance;

    info_stripe& s = strip();
    // Each entry opens one dialog. Where two calls are joined by a comma, the second turns the
    // dialog to its further page, which then gets the same checks.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"text", [&] { s.send_message("Marina out of range (40 km minimum). Move closer to a owned marina."); }},
        {"picture", [&] { s.send_message(hud.icon_gold, "Thank you for the feedback- here's a 5 gold reward!"); }},
        {"flag", [&] { s.send_message(hud.flags.at(0).texture, "\"Gullhaven\" flag unlocked!"); }},
        {"achievement", [&] { s.send_message(*CareerManager::instance->achievement_list.at(0)); }},
        {"question", [&] { s.send_yes_no("Are you sure?", {}); }},
        {"sell", [&] { s.open_sell_dialog(); }},
        {"mod", [&] { s.open_mod_dialog(); }},
        {"radio", [&] { s.open_radio_menu(); }},
        {"tow", [&] { s.open_tow_dialog(); }},
        {"switch", [&] { s.open_switch_boat(other); }},
        {"dump", [&] { s.open_dump_fish(std::make_shared<fish_data>(fish, 120)); }},
        {"drone", [&] { s.open_drone_purchase(); }},
        {"marina", [&] { s.open_port_dialog(pin_of("gullhaven")); }},
        {"locked_marina", [&] { s.open_port_dialog(pin_of("saltmarsh")); }},
        {"port", [&] { s.open_port_dialog(pin_of("ironhook")); }},
        {"landmark", [&] { s.open_landmark_dialog(hud.icon_lighthouse, "Tern Light", "It has stood since 1871."); }},
        {"restock", [&] { s.open_fish_population_dialog(); }},
        {"surge", [&] { s.open_surge_dialog(fish); }},
        {"super_soak", [&] { s.open_super_soak_dialog(); }},
        {"cancel_soak", [&] { s.open_cancel_soak_dialog(); }},
        {"species", [&] { s.open_fish_info(fish); }},
        {"species_details", [&] { s.open_fish_info(fish), s.toggle_fish_info(); }},
        {"spot", [&] { s.open_purchase_fishing_slot(current().fishing_spots.at(1)); }},
        {"downrigger", [&] { s.open_downrigger_prompt(); }},
        {"loadout_slot", [&] { s.open_purchase_fishing_loadout(0); }},
        {"loadout", [&] { s.open_fishing_loadout_menu(0), s.toggle_fishing_loadout_save(); }},
        {"install",
         [&] {
             s.open_gear_inventory_dialog({part, current().fishing_spots[0]->data_rod});
         }},
        {"rig", [&] { s.open_fishing_gear_info(); }},
        {"offer", [&] { s.open_contract_dialog(job); }},
        {"contract", [&] { s.open_contract_dialog_full(job); }},
        {"completed", [&] { s.send_message(job); }},
        {"level", [&] { s.open_unlock_level_dialog(7, false); }},
        {"rating", [&] { s.open_rating_dialog(), s.toggle_star(3); }},
        {"feedback", [&] { s.open_send_message_dialog(); }},
        {"chests", [&] { s.open_chest_info(); }},
    };
    // Three shapes: 16:9, 4:3 and the long 20:9. The dialogs are opened afresh at each size.
    for (const Vec2 size : {Vec2{960, 540}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        player.input().resize(size);
        for (const auto& [name, open] : dialogs) {
            SCOPED_TRACE(name);
            open();
            player.wait(0.4f);
            ASSERT_TRUE(s.shown());
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the faults themselves.
            EXPECT_EQ(layout_faults(player.scene()), std::vector<std::string>{});
            EXPECT_EQ(faint_texts(player.scene()), std::vector<std::string>{});
            // There escape is the second step back, which leaves the auto soak.
            const bool leaves = std::string_view(name) == "cancel_soak";
            play(leaves ? "tap toggle_stripe\nwait 0.3" : "key back\nwait 0.3");
            // Stops at the first dialog that stays open, since it would spoil the checks of those
            // after it.
            ASSERT_FALSE(s.shown());
            ASSERT_EQ(player.screen(), "fishing_cast");
        }
    }
}

TEST_F(Dialogs, SellingPaysSeventyPercentAndKeepingTheBoatKeepsItsPaint) {
    visit_berth(1);
    play("tap go_to_customize");
    current().set_name("Second Wind");
    // Refusing the sale must leave the boat as she was, including the name just given.
    play("tap back\ntap go_to_maintenance\ntap toggle_sell_boat\ntap toggle_sell_no\nexpect screen dock");
    EXPECT_EQ(current().boat_name, "Second Wind");

    // Worked out while the boat still exists. A value of 1001 gives 700.7, which is rounded up to
    // 701.
    const float expected = wallet().cash + std::ceil(current().get_sale_value() * 0.7f);
    play("tap go_to_maintenance\ntap toggle_sell_boat\ntap toggle_sell_yes\nrestart");
    EXPECT_EQ(wallet().cash, expected);
    EXPECT_TRUE(DataManager::instance->owned_boats.empty());
}

TEST_F(Dialogs, ANewLookIsPaidForOnTheWayOutOrWaitsWhileGoldIsFetched) {
    visit_berth(1);
    // With no gold the new colour can be tried but not paid for.
    play("set gold 0\ntap go_to_customize\ntap toggle_paint\ntap toggle_button_color#5\ntap done");
    const Color chosen = current().material_groups.at(0).color;
    // Leaving asks for payment, and with no gold that leads to the store. The chosen colour has to
    // survive the detour, so that it can be bought on the next way out.
    play(R"(tap back
            tap toggle_mods_yes
            expect screen purchase_gold
            expect text "Insufficient funds"
            dismiss
            set gold 12
            tap back
            tap back
            tap toggle_mods_yes
            tap back
            expect screen dock
            restart)");
    // The look cost 10 of the 12 gold.
    EXPECT_EQ(wallet().gold, 2);
    EXPECT_EQ(owned(0).material_groups.at(0).color, chosen);
}

TEST_F(Dialogs, ReportingHerPositionSavesTheBoatWhereSheLies) {
    put_to_sea(1);
    put_boat(open_water + Vec2{0, 400});
    play("tap toggle_radio\ntap toggle_save\nrestart");
    // The margin of 5 leaves room for the boat to drift before her position is reported.
    EXPECT_NEAR(chart_position(owned(0).object()).y, 400, 5);
}

TEST_F(Dialogs, RefuellingAtSeaBringsTheThrottleBackAndIsSaved) {
    put_to_sea(1);
    // Holds the fuel that is left, not the size of the tank, so 1 runs dry soon after the lever is
    // pushed.
    current().current_fuel_capacity = 1;
    set_lever(1);
    player.until(
        "the tank is dry", [] { return current().out_of_fuel; }, 30);
    settle();
    // An empty tank takes the throttle away; without this check its return below would prove
    // nothing.
    ASSERT_FALSE(player.can_reach("set_throttle"));

    const int chips = wallet().auto_soaks_remaining - current().blue_chip_cost;
    play("tap toggle_radio\ntap toggle_tow\ntap toggle_refuel");
    EXPECT_TRUE(player.can_reach("set_throttle"));
    play("restart");
    EXPECT_EQ(wallet().auto_soaks_remaining, chips);
    // Read after the restart, so the fuel was saved along with the chips that paid for it.
    EXPECT_GT(owned(0).current_fuel_capacity, 1000);
}

TEST_F(Dialogs, ATowTakesItsFeeAndTheHoldOnlyWhenThereIsABerth) {
    put_to_sea(1);
    current().add_fish(species("atlantic_mackerel"), 20, false);
    // The fee is a twentieth of this value: 49.5, which the dialog shows as $50.
    current().cash_value = 990;
    const float cash = wallet().cash;
    for (const auto& berth : home().boat_points) berth->locked = true;
    // The raw string needs its own delimiter, because the text "($50)" contains a bracket followed
    // by a quote, which would end a plain one.
    play(R"play(tap toggle_radio
            tap toggle_tow
            expect text "($50)"
            tap toggle_tow_yes
            expect text "no free berth"
            dismiss
            expect screen boat)play");
    // With every berth at home locked the tow fails, and neither fee nor catch may be taken.
    EXPECT_EQ(wallet().cash, cash);
    EXPECT_EQ(read_boat().hold, 20);

    home().boat_points.at(2)->locked = false;
    play("tap toggle_radio\ntap toggle_tow\ntap toggle_tow_yes\nexpect screen dock");
    // The exact 49.5 is charged, not the rounded figure on the button.
    EXPECT_EQ(wallet().cash, cash - 49.5f);
    EXPECT_EQ(read_boat().hold, 0);
    // The one unlocked berth is the third, so the tow has to pass over the locked ones.
    EXPECT_EQ(current().boat_point, home().boat_points[2]);
}

TEST_F(Dialogs, ATowTriesEachMarinaFartherThanTheLastAndPassesOverOneJustAsFar) {
    put_to_sea(1);
    marina& twin = place("saltmarsh");
    twin.locked = false;
    // Puts the second marina at exactly the distance of the first. The search goes on only to
    // places strictly farther than the last one tried, so this free berth is not found.
    twin.object().set_position(home().object().position());
    for (const auto& berth : home().boat_points) berth->locked = true;
    play("tap toggle_radio\ntap toggle_tow\ntap toggle_tow_yes\nexpect text \"no free berth\"\ndismiss");

    // One metre more makes it farther, and the same tow now succeeds.
    twin.object().set_position(home().object().position() + Vec3{1, 0, 0});
    play("tap toggle_radio\ntap toggle_tow\ntap toggle_tow_yes\nexpect screen dock");
    EXPECT_EQ(current().boat_point, twin.boat_points[0]);
}

TEST_F(Dialogs, TheStoreReturnsToTheHelmWhenThatIsWhereTheMoneyRanOut) {
    put_to_sea(1);
    // Each shortage is met in turn: too few chips leads to the chip store, and too little gold is
    // refused there. Going back must then end at the helm.
    play(R"(set auto_soaks_remaining 0
            set gold 0
            tap toggle_radio
            tap toggle_time_machine
            expect screen purchase_blue_chip
            tap toggle_auto_soak_20
            expect text "Insufficient funds"
            dismiss
            tap back
            expect screen boat)");

    // With no berth to return to, a request for the dock has to end at the helm instead.
    game().current_boat_point = nullptr;
    ui_hud::instance->switch_menu(menu_state::dock);
    EXPECT_EQ(player.screen(), "boat");
}

TEST_F(Dialogs, APortTakesCashFirstThenGoldAndOtherwiseLeadsToTheStore) {
    marina& port = place("ironhook");
    // Makes the port use the cash price set below, so that the cases have a known threshold.
    port.custom_price = true;
    port.cash_value = 900;
    const struct {
        int cash, gold, cash_left, gold_left;
        bool unlocked;
    } cases[] = {{900, 9, 0, 9, true}, {899, 9, 899, 4, true}, {899, 4, 899, 4, false}};
    // With 900 in cash the price is paid and the gold kept. With 899 the cash stays whole and 5
    // gold are taken, 9 leaving 4. With 4 gold as well as 899 in cash, nothing is taken.
    play("tap toggle_map");
    for (const auto& each : cases) {
        // The earlier cases unlock the port, so it is locked again before each one.
        port.locked = true;
        wallet().cash = float(each.cash);
        wallet().gold = each.gold;
        open_card("ironhook");
        play("expect text \"$900\"\ntap toggle_port_unlock");
        EXPECT_EQ(port.locked, !each.unlocked);
        EXPECT_EQ(wallet().cash, float(each.cash_left));
        EXPECT_EQ(wallet().gold, each.gold_left);
    }
    // Relies on the unaffordable case being the last, because that is the one that leads to the
    // store.
    play("expect screen purchase_gold\ndismiss\ntap back\nexpect screen map");
}

TEST_F(Dialogs, ANewMarinaBringsItsFlagAndCanBeVisitedAfterARestart) {
    play("set gold 60\ntap toggle_map\ndismiss");
    open_card("saltmarsh");
    play("tap toggle_port_unlock\nexpect text \"flag unlocked!\"\nrestart\ndismiss\ntap toggle_map");
    // The marina cost 50 of the 60 gold.
    EXPECT_EQ(wallet().gold, 10);
    EXPECT_TRUE(ui_hud::instance->get_flag(place("saltmarsh").flag_state_id)->unlocked);

    open_card("saltmarsh");
    play("tap toggle_port_go_here\nexpect screen dock\ntap move_right");
    EXPECT_EQ(game().current_marina, Ref(place("saltmarsh")));
}

TEST_F(Dialogs, EachFixedPriceBuysItsThingOrLeadsToTheStore) {
    put_to_sea(1);
    // The store must lead back to the screen it was reached from, so the tacklebox is opened
    // before any offer.
    play("tap open\ntap toggle_tacklebox");
    const ProfilePtr first_spot = current().fishing_spots.at(0), second_spot = current().fishing_spots.at(1);
    metadata& fish = species("bluefish");
    zone& waters = *ZoneManager::instance->fish_zones.at(fish.id).at(0);
    // Emptied so that any fish found here later must come from the restocking.
    waters.current_amount = 0;

    info_stripe& s = strip();
    int &gold = wallet().gold, &chips = wallet().auto_soaks_remaining;
    const struct {
        const char* button;
        // A reference to the live balance, so one loop can set it, check it and tell by its
        // address which store to expect.
        int& balance;
        int price;
        std::function<void()> open;
        std::function<bool()> bought;
    } offers[] = {
        {"toggle_buy_drone", gold, 100, [&] { s.open_drone_purchase(); }, [] { return wallet().drone_unlocked; }},
        {"toggle_buy_fishing_spot", gold, 50, [&] { s.open_purchase_fishing_slot(second_spot); },
         [&] { return !second_spot->locked; }},
        {"toggle_buy_downrigger", gold, 25, [&] { s.open_downrigger_prompt(); },
         [&] { return first_spot->downrigger_enabled; }},
        {"toggle_buy_fishing_loadout", gold, 25, [&] { s.open_purchase_fishing_loadout(2); },
         [] { return FishingManager::instance->loadout_C_unlocked; }},
        {"toggle_fish_population_yes", chips, 10, [&] { s.open_fish_population_dialog(); },
         [&] { return waters.current_amount > 0; }},
        {"toggle_fish_surge_yes", chips, fish.fish_surge_cost, [&] { s.open_surge_dialog(fish); },
         [&] { return waters.current_amount == 3 * waters.amount_total; }},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.button);
        const auto buy_with = [&](int balance) {
            offer.balance = balance;
            offer.open();
            play(std::string("wait 0.5\ntap ") + offer.button + "\ndismiss");
        };
        // One short comes first, because a purchase lasts: after the exact price has been paid, a
        // refusal could no longer be seen.
        buy_with(offer.price - 1);
        EXPECT_FALSE(offer.bought());
        EXPECT_EQ(offer.balance, offer.price - 1);
        EXPECT_EQ(player.screen(), &offer.balance == &gold ? "purchase_gold" : "purchase_blue_chip");
        play("tap back\nexpect screen tacklebox");

        buy_with(offer.price);
        // The exact price must be enough, and it must leave nothing over.
        EXPECT_TRUE(offer.bought());
        EXPECT_EQ(offer.balance, 0);
    }
}

TEST_F(Dialogs, DumpedFishStayDumpedAndACancelledContractStaysCancelled) {
    owned(0).add_fish(species("bluefish"), 20, true);
    put_to_sea(1);
    // The first restart has to keep both the dumped fish and the accepted contract, which is then
    // cancelled; the second has to keep the cancellation.
    play(R"(tap toggle_radio
            tap toggle_find_contract
            tap toggle_contract_accept
            dismiss
            tap toggle_inventory
            scroll dump_fish
            tap dump_fish
            expect text "Dump 20 lbs of Bluefish"
            tap toggle_dump_fish
            restart
            dismiss
            tap toggle_career
            tap toggle_contracts
            tap toggle_contract
            tap toggle_contract_cancel
            restart)");
    EXPECT_TRUE(owned(0).fish_inventory.empty());
    EXPECT_FALSE(CareerManager::instance->contract_A->is_active);
}

TEST_F(Dialogs, TheRadioOffersContractsUntilTheSlotsAreFull) {
    put_to_sea(1);
    // Fills the three slots, so the fourth offer is the one turned away.
    for (int slot = 0; slot < 3; ++slot)
        play("tap toggle_radio\ntap toggle_find_contract\ntap toggle_contract_accept\ndismiss");
    play("tap toggle_radio\ntap toggle_find_contract\nexpect text \"All contract slots have been filled.\"");
}

TEST_F(Dialogs, BuyingLevelsCostsGoldAndGivesAChestForEach) {
    play("set level 4\nset gold 80");
    const int chests = wallet().chest_basic_count;
    strip().open_unlock_level_dialog(7, false);
    // From level 4 to 7 is three levels at 25 gold each, or 75, which leaves 5 of the 80 and
    // brings three chests.
    play("wait 0.5\nexpect text \"Level up to Lvl.7 for 75 gold?\"\ntap toggle_buy_level_up\nrestart");
    EXPECT_EQ(wallet().level, 7);
    EXPECT_EQ(wallet().gold, 5);
    EXPECT_EQ(wallet().chest_basic_count, chests + 3);
}

TEST_F(Dialogs, OnlyALowRatingLeadsToFeedbackAndItsReward) {
    const int gold = wallet().gold;
    strip().open_rating_dialog();
    // Four stars count as a good rating: the prompt closes and is marked as claimed, but no gold
    // is paid.
    play("wait 0.5\ntap toggle_star:4\ntap toggle_send_rating\nwait 1\nexpect no text \"Enjoying\"");
    EXPECT_TRUE(wallet().reward_rating_claimed);
    EXPECT_EQ(wallet().gold, gold);

    MobileServicesManager::instance->support_page = "https://example.org/support";
    // Both answers to the three-star prompt earn 5 gold, but only sending opens the support page.
    for (const std::string answer : {"toggle_cancel_send_message", "toggle_send_message"}) {
        // Cleared each round, so that the count belongs to this answer alone.
        player.device().opened_urls.clear();
        strip().open_rating_dialog();
        play("wait 0.5\ntap toggle_star:3\ntap toggle_send_rating\ntap " + answer + "\ndismiss");
        EXPECT_EQ(player.device().opened_urls.size(), answer == "toggle_send_message" ? 1u : 0u);
    }
    EXPECT_EQ(wallet().gold, gold + 2 * 5);
}

TEST_F(Dialogs, TheBetaGiftPaysEveryTimeAndRemembersTheFirst) {
    const int gold = wallet().gold;
    // The second round shows other words, so the first gift has been remembered across the
    // restart, yet both rounds pay 6000.
    for (const std::string words : {"Welcome to beta testing!", "don't be greedy"}) {
        play("tap toggle_settings\ntap \"Beta gift\"\nwait 0.5\nexpect text \"" + words + "\"\nrestart\ndismiss");
    }
    EXPECT_EQ(wallet().gold, gold + 2 * 6000);
}

}  // namespace
}  // namespace brinehold
