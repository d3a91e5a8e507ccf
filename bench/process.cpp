// The game as a process of its own, in a window.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/journaled_file_system.h"
#include "engine/storage/memory_file_system.h"
#include "engine/storage/preferences.h"

namespace brinehold {
namespace {

/// Market, every species in the aquarium, harbour, shop, every marina from the sea, chart, tacklebox and a cast.
/// The aquarium brings out each species' model and skin, as landing it does.
constexpr const char* tour = R"(dismiss
    tap toggle_market_prices
    tap toggle_home
    tap toggle_career
    tap toggle_aquarium
    {}
    tap back
    tap toggle_home
    tap toggle_go_fishing
    tap open_selection
    tap go_to_shop:fishing
    tap toggle_buy_cash
    wait 2
    dismiss
    tap deploy
    boat 400 8000
    wait 1
    dismiss
    drag 640,500 600 0 0.5
    boat 400 -9000
    wait 1
    dismiss
    drag 640,500 600 0 0.5
    boat 400 17000
    wait 1
    dismiss
    drag 640,500 600 0 0.5
    boat 400 -19000
    wait 1
    dismiss
    drag 640,500 600 0 0.5
    boat 14500 24000
    wait 1
    dismiss
    drag 640,500 600 0 0.5
    boat 700 0
    wait 1
    dismiss
    key m
    dismiss
    key escape
    tap open
    key t
    key escape
    drag cast_release 0 -90 0.4
    until screen fishing_reel
    wait 1)";

/// Starts one of the programs beside this one.
pid_t launch(std::vector<std::string> words) {
    if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    words[0] = installed_content_folder().parent_path() / words[0];
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + words[0]);
    return child;
}

double cpu_seconds_of(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the game has gone");
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

/// Opening the home page for the first time schedules the next quota reset, and saves that.
bool home_page_has_opened(const std::filesystem::path& data) {
    if (!std::filesystem::exists(data / Preferences::file_name)) return false;
    MemoryFileSystem copy;
    copy.files[Preferences::file_name] = read_file(data / Preferences::file_name);
    return DateTime::parse(Preferences(copy).get_string("metric_reset_timestamp")) > SystemClock().now();
}

void start_to_the_home_page(benchmark::State& state) {
    using std::chrono::steady_clock;
    for (auto _ : state) {
        const TemporaryFolder data;
        const auto start = steady_clock::now();
        const pid_t game = launch({"brinehold", "--data", data.path()});
        while (!home_page_has_opened(data.path())) {
            if (waitpid(game, nullptr, WNOHANG) != 0) return state.SkipWithError("the game did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        state.SetIterationTime(std::chrono::duration<double>(steady_clock::now() - start).count());
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
    }
}
BENCHMARK(start_to_the_home_page)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Leaves in `data` what a crash leaves that stopped a commit which rewrote every file, once its journal was written:
/// the journal and its outline, and the files as they were. The next quota reset is put back in the past first, so that
/// the home page saves it again.
void crash_mid_commit(const std::filesystem::path& data) {
    const LogListener quiet([](LogLevel, std::string_view) {});  // The failure is the crash.
    MemoryFileSystem disk;
    DiskFileSystem folder(data);
    for (const std::string& name : folder.list()) disk.files[name] = folder.read(name);
    Preferences store(disk);
    store.set_string("metric_reset_timestamp", SystemClock().now().add_days(-1).text());
    store.flush();
    JournaledFileSystem files(disk);
    for (const auto& [name, contents] : std::map(disk.files)) files.write(name, contents);
    // The commit writes its journal and then the outline of what it changes; the crash comes after them.
    disk.on_write = [&](const std::string& name, std::string_view) {
        if (name == JournaledFileSystem::outline_file) disk.fail_from_operation(1);
    };
    files.commit();
    for (const auto& [name, contents] : disk.files) folder.write(name, contents);
}

/// The game run once and ended, then started again after a crash in the middle of a commit.
void start_after_a_crash_mid_commit(benchmark::State& state) {
    using std::chrono::steady_clock;
    for (auto _ : state) {
        const TemporaryFolder data;
        for (const bool crashed : {false, true}) {
            if (crashed) crash_mid_commit(data.path());
            const auto start = steady_clock::now();
            const pid_t game = launch({"brinehold", "--data", data.path()});
            while (!home_page_has_opened(data.path())) {
                if (waitpid(game, nullptr, WNOHANG) != 0) return state.SkipWithError("the game did not start");
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (crashed) state.SetIterationTime(std::chrono::duration<double>(steady_clock::now() - start).count());
            kill(game, SIGTERM);
            waitpid(game, nullptr, 0);
        }
        if (std::filesystem::exists(data.path() / JournaledFileSystem::journal_file))
            return state.SkipWithError("the unfinished commit was not finished");
    }
}
BENCHMARK(start_after_a_crash_mid_commit)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The share of one core that the game takes while it is left on the home page.
void idling_on_the_home_page(benchmark::State& state) {
    constexpr std::chrono::seconds settling{5}, watched{5};
    const TemporaryFolder data;
    for (auto _ : state) {
        const pid_t game = launch({"brinehold", "--data", data.path()});
        std::this_thread::sleep_for(settling);
        const double before = cpu_seconds_of(game);
        std::this_thread::sleep_for(watched);
        state.counters["percent_of_a_core"] = 100 * (cpu_seconds_of(game) - before) / double(watched.count());
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
        if (!home_page_has_opened(data.path())) return state.SkipWithError("the game did not start");
    }
}
BENCHMARK(idling_on_the_home_page)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Round the aquarium's whole list, and a little more.
constexpr int aquarium_steps = 64;

void peak_memory_of_a_tour(benchmark::State& state) {
    const TemporaryFolder scratch;
    std::string steps;
    for (int step = 0; step < aquarium_steps; ++step) steps += "tap toggle_right\n";
    scratch.put("tour", fmt::format(tour, steps));
    for (auto _ : state) {
        int status = 0;
        rusage usage{};
        wait4(launch({"brinehold-drive", "--window", "--sound", scratch.path() / "tour"}), &status, 0, &usage);
        if (status != 0) return state.SkipWithError("the tour failed");
        state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
    }
}
BENCHMARK(peak_memory_of_a_tour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brinehold
