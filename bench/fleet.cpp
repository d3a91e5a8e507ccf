// Changing screens and saving, for a player with a large fleet.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <optional>
#include <set>

#include "apps/driver/screen_tour.h"
#include "apps/driver/script.h"
#include "apps/driver/temporary_folder.h"
#include "engine/graphics/renderer.h"
#include "engine/storage/disk_file_system.h"
#include "game/boat/boat.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"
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
        gather_fleet(session.player, boats_owned);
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

struct Change {
    double slowest_frame_ms;
    std::optional<double> extra_cpu_ms;
    std::string control, screen;
};

/// Each change is timed over its first drawn frames.
void time_route(Driver& player, const Route& route, std::vector<Change>& changes) {
    Frames taken;
    const Pace timed{
        [&](const std::function<void()>& first) { taken = time_frames(player, frames_of_a_change, first); },
        [&](const std::string& screen, const std::function<void()>& each) {
            taken = time_leaving(player, screen, each);
        }};
    follow(player, route, timed, [&](const TourStep& step) {
        changes.push_back({taken.slowest_ms, taken.extra_cpu_ms, step.control, step.screen});
    });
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
            for (const Leg& leg : screen_tour()) {
                ++legs;
                if (seen_before && !leg.once) {
                    leg.set_up(player);
                    time_route(player, leg.route, uncounted);
                }
                leg.set_up(player);
                time_route(player, leg.route, seen_before && leg.once ? uncounted : changes);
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
