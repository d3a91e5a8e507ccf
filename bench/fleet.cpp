// Changing screens and saving, for a player with a large fleet.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <optional>
#include <set>

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/script.h"
#include "apps/driver/shortcuts.h"
#include "apps/driver/temporary_folder.h"
#include "engine/graphics/renderer.h"
#include "engine/storage/disk_file_system.h"
#include "engine/widgets/image.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/davit.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_context.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "session.h"

namespace brinehold {
namespace {

constexpr std::size_t boats_owned = 20;

/// On a real disk, with the first boat current in its berth and the berths on either side of it built and empty, for
/// the shop.
class LargeFleet {
public:
    LargeFleet() {
        Session session;
        session.buy_the_first_boat();
        DataManager& data = *DataManager::instance;
        const boat_point& first = *own_boat().boat_point;
        const auto left_empty = [&](const boat_point& berth) {
            return &berth == &first || (berth.marina == first.marina && std::abs(berth.index - first.index) == 1);
        };
        for (const Ref<marina> harbour : data.marina_list)
            for (const Ref<boat_point> berth : harbour->boat_points) {
                if (left_empty(*berth)) berth->locked = false;
                if (data.owned_boats.size() == boats_owned || left_empty(*berth)) continue;
                boat& added = data.boat_list[data.owned_boats.size() % data.boat_list.size()]->make_copy();
                added.sale_index = SaveManager::instance->sale_count++;
                added.load_local_references();
                data.owned_boats.push_back(added);
                harbour->locked = berth->locked = false;
                berth->load_boat(added);
                SaveManager::instance->save_boat(added);
            }
        SaveManager::instance->save_progress();
        session.player.commit_saves();
        for (const auto& [name, contents] : session.files.files) disk.write(name, contents);
    }

    TemporaryFolder folder;
    DiskFileSystem disk{folder.path()};
};

/// The process's CPU time in milliseconds. With `LP_NUM_THREADS=0` it counts all the drawing, and barely depends on
/// what else the machine is doing.
double cpu_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Frames {
    double slowest_ms = 0;
    /// The CPU time of the costliest frame beyond that of the middle one of the rest, or none if the rest drew nothing:
    /// what the change itself cost.
    std::optional<double> extra_cpu_ms;
};

/// Times drawn frames, one at a time.
class FrameTimer {
public:
    explicit FrameTimer(Driver& player) : player_(player) {}

    /// Draws a frame, with `action` before it.
    void frame(const std::function<void()>& action = {}) {
        const Clock::time_point start = Clock::now();
        const double cpu_at_start = cpu_milliseconds();
        if (action) action();
        player_.step();
        player_.renderer().draw(player_.scene());
        wall_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpu_.push_back(cpu_milliseconds() - cpu_at_start);
    }
    void forget() { wall_.clear(), cpu_.clear(); }

    Frames frames() {
        constexpr double nothing_drawn_ms = 1;
        const double costliest = *std::ranges::max_element(cpu_);
        const auto middle = cpu_.begin() + std::ptrdiff_t(cpu_.size() / 2);
        std::ranges::nth_element(cpu_.begin() + 1, middle, cpu_.end());
        const double usual = *middle;
        return {*std::ranges::max_element(wall_),
                usual > nothing_drawn_ms ? std::optional(costliest - usual) : std::nullopt};
    }

private:
    using Clock = std::chrono::steady_clock;
    Driver& player_;
    std::vector<double> wall_, cpu_;
};

constexpr int frames_of_a_change = 6;

/// So many drawn frames, the first of which begins with `action`.
Frames time_frames(Driver& player, int frames, const std::function<void()>& action) {
    FrameTimer timer(player);
    timer.frame(action);
    for (int frame = 1; frame < frames; ++frame) timer.frame();
    return timer.frames();
}

/// Draws frames, with `each_frame` before each, until the screen is another than `screen`, and times the frame in which
/// it changed and those after it: for a change that comes of itself.
Frames time_leaving(Driver& player, const std::string& screen, const std::function<void()>& each_frame = {}) {
    FrameTimer timer(player);
    constexpr int longest_wait = 3 * 60 * 60;
    for (int frame = 0; player.screen() == screen && frame < longest_wait; ++frame) {
        timer.forget();
        timer.frame(each_frame);
    }
    for (int frame = 1; frame < frames_of_a_change; ++frame) timer.frame();
    return timer.frames();
}

/// Reels the fish in, resting while anything is overloaded.
Frames time_landing(Driver& player) {
    Thumb thumb(player);
    const Frames taken =
        time_leaving(player, "fishing_reel", [&] { thumb.rest_on(line_overloaded() ? "" : "reel_hold"); });
    thumb.rest_on("");
    return taken;
}

/// A control to tap and the screen that it leads to. `before` is a script played first, untimed, for what a player
/// does on a screen without leaving it. Three controls are not tapped: "escape" is the key, "cast" casts with the rod
/// until the lure lands, and "land" reels in the fish that has struck.
struct Step {
    std::string control, screen, before = "";
};
using Route = std::vector<Step>;

/// What it takes to reach a part of the game: `set_up` readies it before each round, and the route leads round it and
/// back to where it began, unless it is taken only `once`.
struct Leg {
    std::function<void(Driver&)> set_up;
    Route route;
    bool once = false;
};

struct Change {
    double slowest_frame_ms;
    std::optional<double> extra_cpu_ms;
    std::string control, screen;
};

/// Each change is timed over its first drawn frames; the route then waits half a second on the new screen.
void follow(Driver& player, const Route& route, std::vector<Change>& changes) {
    for (const auto& [control, screen, before] : route) {
        if (!before.empty()) run_script(player, before);
        Frames taken;
        if (control == "land") {
            taken = time_landing(player);
        } else if (control == "cast") {
            // The line is out when the lure lands.
            player.drag("cast_release", cast_backswing, 0.4f);
            taken = time_leaving(player, "fishing_cast");
            player.until("a strike", [] { return angling::controls().fish_compass->shown(); });
        } else if (control == "escape") {
            taken = time_frames(player, frames_of_a_change, [&] {
                player.input().set_key(Key::back, true);
                player.input().set_key(Key::back, false);
            });
        } else {
            player.hold(control);
            taken = time_frames(player, frames_of_a_change, [&] { player.release(control); });
        }
        changes.push_back({taken.slowest_ms, taken.extra_cpu_ms, control, player.screen()});
        if (player.screen() != screen)
            throw DriveError(fmt::format("{} led to {}, not {}", control, player.screen(), screen));
        player.wait(0.5f);
        player.dismiss();
    }
}

/// The boat that was bought first, which is current at the start.
boat& first_boat() { return *DataManager::instance->owned_boats.at(0); }

boat& owned(const std::string& model) {
    for (const Ref<boat> vessel : DataManager::instance->owned_boats)
        if (vessel->id == model) return *vessel;
    throw DriveError("no " + model + " in the fleet");
}

/// Fits the first of that gear to the boat in its berth, as if it had been bought.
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

/// From the home page, to the berth and then the helm of that boat, serviced, and there on the chart.
void put_to_sea(Driver& player, boat& vessel, Vec2 place) {
    if (!vessel.boat_point) throw DriveError(vessel.boat_name + " has no berth");
    vessel.refuel();
    vessel.repair();
    GameManager& game = *GameManager::instance;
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
    if (player.screen() == "boat") run_script(player, "tap toggle_map\n tap toggle_home\n dismiss");
}

constexpr Vec2 open_water{900, 0};

/// Every screen that a player can reach, with the set-ups that the tests use for those that need one. The drone and
/// the screenshot mode are unlocked and switched on first.
std::vector<Leg> tour() {
    const auto home_page = [](Driver& player) { come_ashore(player); };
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
          {"toggle_rod", "tacklebox_selection"},
          {"back", "tacklebox"},
          {"back", "fishing_cast"},
          {"cast", "fishing_reel", "wait 1"},
          {"land", "fishing_results"},
          {"toggle_keep", "fishing_cast", "wait 2\n dismiss"},
          {"back", "boat"}}},
        // A boat alongside with a catch to take aboard.
        {[](Driver& player) {
             boat &visitor = owned("sea_flea"), &helm = owned("good_turn");
             if (GameManager::instance->current_boat != &helm) {
                 come_ashore(player);
                 put_to_sea(player, visitor, open_water + Vec2{0, 120});
                 come_ashore(player);
                 // For the next leg.
                 fit(helm, "davit");
                 put_to_sea(player, helm, open_water);
             }
             visitor.add_fish(*DataManager::instance->fish_dictionary.at("bluefish"), 30, true);
             // Out of reach first, so that a later round comes alongside again.
             visitor.object().set_position(helm.object().to_world({60, 0, 0}));
             player.wait(0.5f);
             visitor.object().set_position(helm.object().to_world({7, 0, 0}));
             player.wait(1);
             player.dismiss();
         },
         {{"toggle_notification", "tender_menu"}, {"toggle_transfer_back", "boat"}}},
        // Beside the davit of the boat at sea from the last leg.
        {[](Driver& player) {
             boat &tender = owned("good_turn"), &helm = owned("puddle_jumper");
             if (GameManager::instance->current_boat != &helm) put_to_sea(player, helm, open_water);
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
             GameManager::instance->current_boat->breakdown_distance = 5;
             Bot(player).helm.set_lever(1);
             run_script(player, "until text \"ENGINE BROKEN\"\n dismiss");
         },
         {{"toggle_repair", "minigame_menu"}, {"back", "boat"}}},
    };
}

/// The label names the changes that missed the target. `extra_cpu_ms` is the mean of what a change cost, over those
/// that show their screen before their last frame.
void report(benchmark::State& state, std::vector<Change> changes) {
    constexpr double target_ms = 33;
    std::string slow;
    for (const Change& change : changes)
        if (change.slowest_frame_ms > target_ms)
            slow += fmt::format(" {} to {} {:.0f}", change.control, change.screen, change.slowest_frame_ms);
    state.SetLabel(slow.empty() ? "" : "over 33 ms:" + slow);
    std::vector<double> extras;
    for (const Change& change : changes)
        if (change.extra_cpu_ms) extras.push_back(*change.extra_cpu_ms);
    if (!extras.empty())
        state.counters["extra_cpu_ms"] = std::accumulate(extras.begin(), extras.end(), 0.0) / double(extras.size());
    std::set<std::string> screens;
    for (const Change& change : changes) screens.insert(change.screen);
    std::ranges::sort(changes, {}, &Change::slowest_frame_ms);
    state.counters["median_ms"] = changes[changes.size() / 2].slowest_frame_ms;
    state.counters["slowest_ms"] = changes.back().slowest_frame_ms;
    state.counters["changes"] = double(changes.size());
    state.counters["screens"] = double(screens.size());
    state.counters["boats"] = double(DataManager::instance->owned_boats.size());
}

void screen_changes(benchmark::State& state, bool seen_before) {
    constexpr int frames_on_the_home_page = 180;
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    player.dismiss();
    SaveManager::instance->drone_unlocked = SaveManager::instance->screenshot_mode = true;
    time_frames(player, frames_on_the_home_page, [] {});
    std::vector<Change> changes, uncounted;
    for (auto _ : state) {
        int legs = 0;
        try {
            for (const Leg& leg : tour()) {
                ++legs;
                if (seen_before && !leg.once) {
                    leg.set_up(player);
                    follow(player, leg.route, uncounted);
                }
                leg.set_up(player);
                follow(player, leg.route, seen_before && leg.once ? uncounted : changes);
            }
        } catch (const DriveError& error) {
            return state.SkipWithError(fmt::format("leg {}, on {}: {}", legs, player.screen(), error.what()).c_str());
        }
    }
    report(state, changes);
}
BENCHMARK_CAPTURE(screen_changes, first_visit, false)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screen_changes, later_visit, true)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void saving_an_action_with_a_large_fleet(benchmark::State& state) {
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    run_script(player, "dismiss\n tap toggle_go_fishing");
    // An action that spends fuel and earns money, so that the boat's file and the player's are written each time.
    boat& current = *GameManager::instance->current_boat;
    for (auto _ : state) {
        current.current_fuel_capacity *= 0.999f;
        SaveManager::instance->cash += 1;
        SaveManager::instance->save_progress();
        SaveManager::instance->save_logs();
        // Where the end of the action's frame lands it, all together.
        data_folder().commit();
    }
}
BENCHMARK(saving_an_action_with_a_large_fleet)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
