// Whole frames at 1280x720: the game's own work, and then all of the drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/graphics/renderer.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/settings.h"
#include "game/ui/ui_hud.h"
#include "session.h"

namespace brinehold {
namespace {

// Puts a fresh session into one of four situations (in a berth, under way, with a fish on, on the
// chart) and measures frames from there. Each benchmark is handed its situation as a function,
// calls it before any timing starts, and then steps and draws the player, or only steps it in the
// undrawn case. The first frame of the home page is the exception: it builds its own player and
// times a single draw.
constexpr int frames_measured = 240, frames_to_warm_up = 10;

void in_a_marina(Session& session) {
    constexpr float towards_the_town = -60;
    session.buy_the_first_boat();
    session.play("expect screen dock");
    // Set only once the dock screen is confirmed, so that the measured frames look the chosen way.
    GameManager::instance->rig_camera->vcam_freelook->horizontal.value = towards_the_town;
}

void at_sea(Session& session) {
    session.put_to_sea();
    session.play("key_down w\n wait 6\n key_up w\n dismiss");
}

void fighting_a_fish(Session& session) {
    session.put_to_sea();
    session.play("tap open\n wait 1\n drag cast_release 0 -90 0.4\n until screen fishing_reel");
    // The reel screen comes up before the fish strikes, so reaching it is not enough: the fight
    // starts when `fish_on` turns true.
    session.player.until("a strike", [] { return FishingManager::instance->fish_on; });
    session.play("wait 0.5");
}

void on_the_map(Session& session) {
    session.put_to_sea();
    session.play("key m\n wait 2\n dismiss\n expect screen map");
}

void time_frames(benchmark::State& state, Session& session) {
    using Clock = std::chrono::steady_clock;
    const auto run_frame = [&] {
        session.player.step();
        session.player.renderer().draw(session.player.scene());
    };
    // Outside the benchmark's loop, so these frames enter neither its time nor the counters.
    for (int i = 0; i < frames_to_warm_up; ++i) run_frame();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        run_frame();
        // The clock is read before `push_back` runs, so growth of the vector stays out of the
        // sample.
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Both counters are picked by rank, which needs sorted samples and at least one of them. With
    // 240 frames the median is index 120 and the p99 is 240 * 99 / 100 = 237, the third slowest.
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void default_quality(benchmark::State& state, void (*arrive)(Session&)) {
    Session session;
    arrive(session);
    time_frames(state, session);
}

void lowest_quality(benchmark::State& state, void (*arrive)(Session&)) {
    Session session;
    // Lowered before `arrive`, so the trip there and the warm-up already run at this quality.
    SaveManager::instance->quality_index = 0;
    ui_hud::instance->main_menu->settings->update_quality_level();
    arrive(session);
    time_frames(state, session);
}

void undrawn_frame(benchmark::State& state, void (*arrive)(Session&)) {
    Session session;
    arrive(session);
    for (auto _ : state) session.player.step();
}

/// What the start's figure leaves out: making the home page's pictures and glyphs, and drawing it.
void first_frame_of_the_home_page(benchmark::State& state) {
    MemoryFileSystem files;
    Driver player(files, {});
    player.start();
    // The loading screen will have opened the window by then.
    player.renderer().capture_view(player.scene(), *GameManager::instance->rig_camera->root_cam, 1, 1);
    for (auto _ : state) player.renderer().draw(player.scene());
}
// One iteration, because a second draw would find the pictures and glyphs already made.
BENCHMARK(first_frame_of_the_home_page)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The CPU column then counts the software renderer's threads too.
void as_drawn_frames(benchmark::internal::Benchmark* run) {
    run->Iterations(frames_measured)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The first `at_sea` is the label in the benchmark's name, the second the function passed as
// `arrive`.
BENCHMARK_CAPTURE(default_quality, at_sea, at_sea)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(default_quality, in_a_marina, in_a_marina)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(default_quality, fighting_a_fish, fighting_a_fish)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(default_quality, on_the_map, on_the_map)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(lowest_quality, at_sea, at_sea)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(lowest_quality, in_a_marina, in_a_marina)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(lowest_quality, fighting_a_fish, fighting_a_fish)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(lowest_quality, on_the_map, on_the_map)->Apply(as_drawn_frames);
BENCHMARK_CAPTURE(undrawn_frame, at_sea, at_sea)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
