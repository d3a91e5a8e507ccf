/*
 * Describes a walk through the game's screens as data and plays it. screen_tour returns legs,
 * whose set-ups bring the player to where their routes begin; follow plays a route step by step
 * through take_step and throws when a step ends on another screen than the one it names. A Pace
 * decides how frames pass meanwhile, so the same route serves for timing and for checking. The
 * legs act on shared game state and lean on their order: later ones look up boats by model, which
 * gather_fleet has to have added, and one uses the davit that the leg before it fitted.
 */
#include "apps/driver/screen_tour.h"

#include <fmt/format.h>

#include <cmath>

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/rod_hand.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/script.h"
#include "apps/driver/shortcuts.h"
#include "engine/widgets/image.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/davit.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_context.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

// How many frames untimed steps after a change. follow compares the screen right after them, so a
// change that needs more frames to show would fail its step.
constexpr int frames_of_a_change = 6;
constexpr Vec2 open_water{900, 0};

/// The boat that was bought first, which is current at the start.
boat& first_boat() { return *DataManager::instance->owned_boats.at(0); }

// Takes the first boat of that model in the order of the fleet. The set-ups call it anew in each
// round and so find the same boat again, even where the fleet holds several of one model.
boat& owned(const std::string& model) {
    for (const Ref<boat> vessel : DataManager::instance->owned_boats)
        if (vessel->id == model) return *vessel;
    throw DriveError("no " + model + " in the fleet");
}

/// From the home page, to the berth and then the helm of that boat, serviced, and there on the chart.
void put_to_sea(Driver& player, boat& vessel, Vec2 place) {
    // Checked before anything is changed, since the berth's marina is read below.
    if (!vessel.boat_point) throw DriveError(vessel.boat_name + " has no berth");
    vessel.refuel();
    vessel.repair();
    GameManager& game = *GameManager::instance;
    // Marina and berth are chosen before the dock menu opens, so that "deploy" there sends out
    // this boat and not the one used last.
    game.current_marina = vessel.boat_point->marina;
    game.current_boat_point = vessel.boat_point;
    ui_hud::instance->switch_menu(menu_state::dock);
    player.wait(0.5f);
    player.tap("deploy");
    put_boat(place);
    player.wait(1);
    player.dismiss();
}

/// Back from the helm to the home page.
void come_ashore(Driver& player) {
    // Does nothing away from the helm. A leg that starts with it therefore counts on the player
    // being on the home page already, which is why the routes that end ashore close with
    // "toggle_home".
    if (player.screen() == "boat") run_script(player, "tap toggle_map\n tap toggle_home\n dismiss");
}

void take_step(Driver& player, const TourStep& step, const Pace& pace) {
    if (step.control == "land") {
        Thumb thumb(player);
        // The overload is asked about again on each call, since the pull on the line changes while
        // the fish fights. "reel_hold" is named only while the line is not overloaded.
        pace.leave("fishing_reel", [&] { thumb.rest_on(line_overloaded() ? "" : "reel_hold"); });
    } else if (step.control == "cast") {
        // The line is out when the lure lands.
        player.drag("cast_release", cast_backswing, 0.4f);
        // Nothing needs doing while the lure flies, so there is no function to call before each
        // frame.
        pace.leave("fishing_cast", {});
        // The wait for the strike belongs to the cast, outside the paced part: "land" comes next
        // in the route and needs a fish on the line.
        player.until("a strike", [] { return angling::controls().fish_compass->shown(); });
    } else if (step.control == "escape") {
        // The key goes down and up within one call, before any frame is stepped by the pace.
        pace.change([&] {
            player.input().set_key(Key::back, true);
            player.input().set_key(Key::back, false);
        });
    } else {
        // The press comes before the paced part and only the release is in it, so a benchmark
        // times the frames from the release on.
        player.hold(step.control);
        pace.change([&] { player.release(step.control); });
    }
}

}  // namespace

// Looks through rigs, extras and traps alike, and takes only slots of tier 0. A name that matches
// none of them equips nothing, though the boat is still deactivated and saved.
void fit(boat& vessel, const std::string& gear) {
    for (const auto* slots : {&vessel.rigs, &vessel.extras, &vessel.traps})
        for (const GearPtr& slot : *slots)
            if (slot->gear_id == gear && slot->tier_index == 0) {
                slot->unlocked = true;
                vessel.equip(slot);
            }
    vessel.deactivate();
    SaveManager::instance->save_boat(vessel);
}

// Both functions hold a reference to the player, so the Pace must not outlive the Driver.
Pace untimed(Driver& player) {
    return {[&player](const std::function<void()>& first) {
                first();
                for (int frame = 0; frame < frames_of_a_change; ++frame) player.step();
            },
            [&player](const std::string& screen, const std::function<void()>& each) {
                // `each` runs inside the condition, ahead of the comparison, so it acts every time
                // the condition is asked. It may be empty, as it is for a cast.
                player.until("the screen to change from " + screen, [&] {
                    if (each) each();
                    return player.screen() != screen;
                });
            }};
}

void gather_fleet(Driver& player, std::size_t boats) {
    DataManager& data = *DataManager::instance;
    // The first boat needs a berth before this is called, as it is the mark by which the empty
    // berths are found.
    const boat_point& first = *first_boat().boat_point;
    // The first boat's own berth counts as well, so that no second boat is loaded into it. With
    // the first boat at index 2, berths 1, 2 and 3 of that marina match; the same indices in
    // another marina do not.
    const auto left_empty = [&](const boat_point& berth) {
        return &berth == &first || (berth.marina == first.marina && std::abs(berth.index - first.index) == 1);
    };
    for (const Ref<marina> harbour : data.marina_list)
        for (const Ref<boat_point> berth : harbour->boat_points) {
            // Unlocked even when the fleet is complete, which is why the next line goes on to the
            // next berth and does not end the loop.
            if (left_empty(*berth)) berth->locked = false;
            // The test is for equality, so `boats` has to be at least the number already owned.
            // With fewer free berths than boats asked for, the fleet ends up smaller.
            if (data.owned_boats.size() == boats || left_empty(*berth)) continue;
            // The size of the fleet picks the model. With one boat owned and 5 models, the copies
            // are of models 1, 2, 3, 4, then 0 again.
            boat& added = data.boat_list[data.owned_boats.size() % data.boat_list.size()]->make_copy();
            // Counting up gives each copy a number of its own: at a count of 7 this boat gets 7
            // and the next one 8.
            added.sale_index = SaveManager::instance->sale_count++;
            added.load_local_references();
            data.owned_boats.push_back(added);
            // A harbour is opened only once a boat goes into it, along with that one berth.
            harbour->locked = berth->locked = false;
            berth->load_boat(added);
            SaveManager::instance->save_boat(added);
        }
    SaveManager::instance->save_progress();
    player.commit_saves();
}

// Stops at the first step that fails, leaving the game on the screen it reached.
void follow(Driver& player, const Route& route, const Pace& pace, const std::function<void(const TourStep&)>& arrived) {
    for (const TourStep& step : route) {
        // Played on the screen that the step before led to, ahead of this step's own control.
        if (!step.before.empty()) run_script(player, step.before);
        take_step(player, step, pace);
        // A step may name the screen it starts on, as "move_right" does on the dock. It then
        // passes as long as nothing leads away from there.
        if (player.screen() != step.screen)
            throw DriveError(fmt::format("{} led to {}, not {}", step.control, player.screen(), step.screen));
        // The wait gives late messages time to appear, so that `arrived` sees the screen after
        // they have been closed.
        player.wait(0.5f);
        player.dismiss();
        if (arrived) arrived(step);
    }
}

std::vector<Leg> screen_tour() {
    const auto home_page = [](Driver& player) { come_ashore(player); };
    // The first four routes start and end on the home page. The one taken once moves the player to
    // the helm, and the routes after it start and end there, so changing the order means changing
    // the set-ups too.
    return {
        {home_page,
         {{"toggle_career", "main_menu_career"},
          {"toggle_contracts", "main_menu_career_selection"},
          {"back", "main_menu_career"},
          {"toggle_aquarium", "aquarium"},
          {"back", "main_menu_career"},
          {"toggle_journal", "main_menu_journal"},
          {"toggle_store", "main_menu_store"},
          {"toggle_chests", "purchase_chest"},
          {"toggle_home", "main_menu_home"},
          {"toggle_multiplayer", "main_menu_multiplayer"},
          {"toggle_settings", "main_menu_settings"},
          {"toggle_home", "main_menu_home"},
          {"toggle_help_guide", "help_menu"},
          {"back", "main_menu_home"},
          {"toggle_market_prices", "main_menu_market_prices"},
          {"toggle_home", "main_menu_home"}}},
        // A chest, as the chest store gives it.
        {[](Driver& player) {
             come_ashore(player);
             // Set afresh for each round, since the route opens the chest.
             SaveManager::instance->chest_basic_count = 1;
             SaveManager::instance->timed_basic_chest_primed = false;
         },
         {{"toggle_career", "main_menu_career"},
          {"toggle_purchase", "purchase_gold"},
          {"toggle_cash", "purchase_cash"},
          {"toggle_earn_gold", "purchase_earn"},
          {"toggle_blue_chip", "purchase_blue_chip"},
          {"toggle_chests", "purchase_chest"},
          {"toggle_basic_chest", "loot"},
          {"toggle_queue_next", "purchase_chest", "wait 3\n tap toggle_open_chest\n wait 5\n dismiss"},
          {"back", "main_menu_career"},
          {"toggle_home", "main_menu_home"}}},
        {home_page,
         {{"toggle_go_fishing", "dock"},
          {"move_right", "dock"},
          {"open_selection", "boat_selection"},
          {"go_to_shop:fishing", "shop"},
          {"back", "boat_selection"},
          {"back", "dock"},
          {"move_left", "dock"},
          {"go_to_upgrade", "dock_upgrade"},
          {"load_gear_menu:traps", "dock_upgrade_selection"},
          {"back", "dock_upgrade"},
          {"back", "dock"},
          {"go_to_maintenance", "dock_maintenance"},
          {"back", "dock"},
          {"go_to_customize", "dock_customize"},
          {"toggle_paint", "dock_customize_selection"},
          {"back", "dock_customize"},
          {"back", "dock"},
          {"toggle_purchase", "purchase_gold"},
          {"back", "dock"},
          {"toggle_auto_soak", "auto_soak"},
          {"toggle_cancel_soak_yes", "dock", "tap back"},
          {"toggle_map", "map"},
          {"back", "dock"},
          {"toggle_home", "main_menu_home"}}},
        // A catch to sell, as if brought home.
        {[](Driver& player) {
             come_ashore(player);
             // Added in each round, because the route sells what is in the hold.
             first_boat().add_fish(*DataManager::instance->fish_dictionary.at("bluefish"), 20, false);
             SaveManager::instance->save_boat(first_boat());
         },
         {{"toggle_go_fishing", "dock"},
          {"deploy", "boat"},
          {"toggle_notification", "transfer", "wait 1\n dismiss"},
          {"toggle_continue:0", "results", "tap toggle_set_max"},
          {"toggle_continue", "dock", "wait 8\n dismiss"},
          {"toggle_home", "main_menu_home"}}},
        {home_page, {{"toggle_go_fishing", "dock"}, {"deploy", "boat"}}, true},
        // On the home ground, in sight of the coast.
        {[](Driver& player) {
             // In the first round the player already comes from the helm and only the move below
             // is needed. Going to sea again covers a start from the home page.
             if (player.screen() != "boat") put_to_sea(player, first_boat(), Bot::home_ground);
             put_boat(Bot::home_ground);
             player.wait(1);
             player.dismiss();
         },
         {{"toggle_map", "map"},
          {"back", "boat"},
          {"toggle_drone", "drone"},
          {"back", "boat"},
          {"toggle_screenshot", "screenshot"},
          {"escape", "boat"},
          {"open", "fishing_cast"},
          {"toggle_tacklebox", "tacklebox"},
          {"toggle:Loadouts", "tacklebox"},
          {"toggle:Strip", "tacklebox"},
          {"toggle:Strip", "tacklebox"},
          {"toggle_rod", "tacklebox_selection"},
          {"back", "tacklebox"},
          {"back", "fishing_cast"},
          {"cast", "fishing_reel", "wait 1"},
          {"land", "fishing_results"},
          {"toggle_keep", "fishing_cast", "wait 2\n dismiss"},
          {"back", "boat"},
          // The hold, with the fish just caught.
          {"toggle_inventory", "boat"},
          {"toggle_inventory", "boat"}}},
        // A boat alongside with a catch to take aboard.
        {[](Driver& player) {
             // The visitor goes out first because the boat put to sea last is the one with the
             // player at its helm. Later rounds find the helm current and skip all of this.
             boat &visitor = owned("sea_flea"), &helm = owned("good_turn");
             if (GameManager::instance->current_boat != &helm) {
                 come_ashore(player);
                 // At (900, 120), clear of (900, 0), where the helm is put.
                 put_to_sea(player, visitor, open_water + Vec2{0, 120});
                 come_ashore(player);
                 // For the next leg.
                 fit(helm, "davit");
                 put_to_sea(player, helm, open_water);
             }
             visitor.add_fish(*DataManager::instance->fish_dictionary.at("bluefish"), 30, true);
             // Out of reach first, so that a later round comes alongside again.
             visitor.object().set_position(helm.object().to_world({60, 0, 0}));
             // These frames let the game notice that the visitor is gone. Without them both moves
             // would fall between two frames and only the second would be seen.
             player.wait(0.5f);
             // Measured along the helm's own axes, so the visitor lies 7 units to the same side
             // whichever way the helm is heading.
             visitor.object().set_position(helm.object().to_world({7, 0, 0}));
             player.wait(1);
             player.dismiss();
         },
         {{"toggle_notification", "tender_menu"}, {"toggle_transfer_back", "boat"}}},
        // Beside the davit of the boat at sea from the last leg.
        {[](Driver& player) {
             // The tender is the boat that had the helm in the leg before, where the davit was
             // fitted and she was left at sea. That leg has to have run, since the rig is used
             // below.
             boat &tender = owned("good_turn"), &helm = owned("puddle_jumper");
             if (GameManager::instance->current_boat != &helm) put_to_sea(player, helm, open_water);
             // First 120 units off and then under the beam, so that the approach is noticed anew
             // in later rounds too.
             put_boat(chart_position(tender.object()) + Vec2{0, -120});
             player.wait(0.5f);
             put_boat(chart_position(*tender.davit_rig->beam));
             player.wait(1);
             player.dismiss();
         },
         // Stored on the davit, and put back in the water at her helm.
         {{"toggle_notification", "dinghy_menu"}, {"toggle_drop_boat", "boat"}}},
        // An engine that breaks down under way.
        {[](Driver& player) {
             // Left broken by the round before.
             if (player.can_reach("toggle_repair")) return;
             // A short distance to the breakdown, which the boat covers once the lever is set. The
             // route only opens the repair and goes back, so the engine stays broken for the next
             // round.
             GameManager::instance->current_boat->breakdown_distance = 5;
             Bot(player).helm.set_lever(1);
             // "dismiss" needs a line of its own, since a text condition takes everything up to
             // the end of its line.
             run_script(player, "until text \"ENGINE BROKEN\"\n dismiss");
         },
         {{"toggle_repair", "minigame_menu"}, {"back", "boat"}}},
    };
}

}  // namespace brinehold
