// Changing screens and saving, for a player with a large fleet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "apps/driver/bot/watch.h"
#include "apps/driver/temporary_folder.h"
#include "engine/graphics/renderer.h"
#include "engine/storage/disk_file_system.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/save/save_manager.h"
#include "session.h"

namespace brinehold {
namespace {

constexpr std::size_t boats_owned = 20;

/// On a real disk, with the first boat current in its berth.
class LargeFleet {
public:
    LargeFleet() {
        Session session;
        session.buy_the_first_boat();
        DataManager& data = *DataManager::instance;
        for (const Ref<marina> harbour : data.marina_list)
            for (const Ref<boat_point> berth : harbour->boat_points) {
                if (data.owned_boats.size() == boats_owned || berth == own_boat().boat_point) continue;
                boat& added = data.boat_list[data.owned_boats.size() % data.boat_list.size()]->make_copy();
                added.sale_index = SaveManager::instance->sale_count++;
                added.load_local_references();
                data.owned_boats.push_back(added);
                harbour->locked = berth->locked = false;
                berth->load_boat(added);
                SaveManager::instance->save_boat(added);
            }
        SaveManager::instance->save_progress();
        for (const auto& [name, contents] : session.files.files) disk.write(name, contents);
    }

    TemporaryFolder folder;
    DiskFileSystem disk{folder.path()};
};

/// The milliseconds of the slowest of so many drawn frames, the first of which begins with `action`.
double slowest_frame(Driver& player, int frames, const std::function<void()>& action) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> slowest{0};
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        if (frame == 0) action();
        player.step();
        player.renderer().draw(player.scene());
        slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
    }
    return slowest.count();
}

/// From the home page and back to it.
const std::vector<std::string> round_of_the_screens{"toggle_career",
                                                    "toggle_aquarium",
                                                    "back",
                                                    "toggle_journal",
                                                    "toggle_store",
                                                    "toggle_chests",
                                                    "toggle_home",
                                                    "toggle_multiplayer",
                                                    "toggle_settings",
                                                    "toggle_home",
                                                    "toggle_help_guide",
                                                    "back",
                                                    "toggle_market_prices",
                                                    "toggle_home",
                                                    "toggle_go_fishing",
                                                    "go_to_upgrade",
                                                    "load_gear_menu:traps",
                                                    "back",
                                                    "back",
                                                    "go_to_maintenance",
                                                    "back",
                                                    "go_to_customize",
                                                    "back",
                                                    "move_right",
                                                    "move_left",
                                                    "toggle_map",
                                                    "back",
                                                    "deploy",
                                                    "open",
                                                    "toggle_tacklebox",
                                                    "back",
                                                    "back",
                                                    "toggle_map",
                                                    "toggle_home"};

/// Reports the slowest frame of all, and how many of the changes had one that a player would notice.
void visit_every_screen(benchmark::State& state, Driver& player) {
    constexpr int frames_after_a_tap = 6;
    constexpr double noticeable_ms = 33;
    double slowest = 0, slow_changes = 0;
    for (const std::string& control : round_of_the_screens) {
        player.hold(control);
        const double taken = slowest_frame(player, frames_after_a_tap, [&] { player.release(control); });
        if (taken > slowest) state.SetLabel("slowest: " + player.screen());
        slowest = std::max(slowest, taken);
        slow_changes += taken > noticeable_ms;
        player.wait(0.5f);
        player.dismiss();
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["changes"] = double(round_of_the_screens.size());
    state.counters["over_33_ms"] = slow_changes;
    state.counters["boats"] = double(DataManager::instance->owned_boats.size());
}

void screen_changes(benchmark::State& state, int earlier_rounds) {
    constexpr int frames_on_the_home_page = 180;
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    player.dismiss();
    slowest_frame(player, frames_on_the_home_page, [] {});
    for (int round = 0; round < earlier_rounds; ++round) visit_every_screen(state, player);
    for (auto _ : state) visit_every_screen(state, player);
}
BENCHMARK_CAPTURE(screen_changes, first_visit, 0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screen_changes, later_visit, 1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void saving_an_action_with_a_large_fleet(benchmark::State& state) {
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    run_script(player, "dismiss\n tap toggle_go_fishing");
    for (auto _ : state) {
        SaveManager::instance->save_progress();
        SaveManager::instance->save_logs();
    }
}
BENCHMARK(saving_an_action_with_a_large_fleet)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
