// Changing screens and saving, for a player with a large fleet.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <optional>

#include "apps/driver/bot/watch.h"
#include "apps/driver/temporary_folder.h"
#include "engine/graphics/renderer.h"
#include "engine/storage/disk_file_system.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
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

/// So many drawn frames, the first of which begins with `action`.
Frames time_frames(Driver& player, int frames, const std::function<void()>& action) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> slowest{0};
    std::vector<double> cpu;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const double cpu_at_start = cpu_milliseconds();
        if (frame == 0) action();
        player.step();
        player.renderer().draw(player.scene());
        slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
        cpu.push_back(cpu_milliseconds() - cpu_at_start);
    }
    constexpr double nothing_drawn_ms = 1;
    const double costliest = *std::ranges::max_element(cpu);
    std::ranges::nth_element(cpu.begin() + 1, cpu.begin() + frames / 2, cpu.end());
    const double usual = cpu[std::size_t(frames / 2)];
    return {slowest.count(), usual > nothing_drawn_ms ? std::optional(costliest - usual) : std::nullopt};
}

/// The controls to tap. A round ends where it began.
using Route = std::vector<std::string>;
const Route round_ashore{"toggle_career",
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
                         "toggle_home"};
const Route putting_out{"toggle_go_fishing", "deploy"};
const Route round_afloat{"open", "toggle_tacklebox", "back", "back", "toggle_map", "back"};

struct Change {
    double slowest_frame_ms;
    std::optional<double> extra_cpu_ms;
    std::string screen;
};

void follow(Driver& player, const Route& route, std::vector<Change>& changes) {
    constexpr int frames_after_a_tap = 6;
    for (const std::string& control : route) {
        player.hold(control);
        const Frames taken = time_frames(player, frames_after_a_tap, [&] { player.release(control); });
        changes.push_back({taken.slowest_ms, taken.extra_cpu_ms, player.screen()});
        player.wait(0.5f);
        player.dismiss();
    }
}

/// The label names the changes that missed the target. `extra_cpu_ms` is the mean of what a change cost, over those
/// that show their screen before their last frame.
void report(benchmark::State& state, std::vector<Change> changes) {
    constexpr double target_ms = 33;
    std::string slow;
    for (const Change& change : changes)
        if (change.slowest_frame_ms > target_ms)
            slow += fmt::format(" {} {:.0f}", change.screen, change.slowest_frame_ms);
    state.SetLabel(slow.empty() ? "" : "over 33 ms:" + slow);
    std::vector<double> extras;
    for (const Change& change : changes)
        if (change.extra_cpu_ms) extras.push_back(*change.extra_cpu_ms);
    if (!extras.empty())
        state.counters["extra_cpu_ms"] = std::accumulate(extras.begin(), extras.end(), 0.0) / double(extras.size());
    std::ranges::sort(changes, {}, &Change::slowest_frame_ms);
    state.counters["median_ms"] = changes[changes.size() / 2].slowest_frame_ms;
    state.counters["slowest_ms"] = changes.back().slowest_frame_ms;
    state.counters["changes"] = double(changes.size());
    state.counters["boats"] = double(DataManager::instance->owned_boats.size());
}

void screen_changes(benchmark::State& state, bool seen_before) {
    constexpr int frames_on_the_home_page = 180;
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    player.dismiss();
    time_frames(player, frames_on_the_home_page, [] {});
    std::vector<Change> changes, uncounted;
    for (auto _ : state) {
        if (seen_before) follow(player, round_ashore, uncounted);
        follow(player, round_ashore, changes);
        follow(player, putting_out, seen_before ? uncounted : changes);
        if (seen_before) follow(player, round_afloat, uncounted);
        follow(player, round_afloat, changes);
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
    }
}
BENCHMARK(saving_an_action_with_a_large_fleet)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
