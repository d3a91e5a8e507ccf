// The game.
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "apps/command_line.h"
#include "engine/backend/display.h"
#include "engine/backend/fonts.h"
#include "engine/backend/speakers.h"
#include "engine/backend/system_device.h"
#include "engine/base/clock.h"
#include "engine/storage/content.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/journaled_file_system.h"
#include "engine/storage/preferences.h"
#include "stage/stage.h"
#include "stage/start_up_watch.h"

using namespace brinehold;

namespace {
using Seconds = std::chrono::duration<float>;
using std::chrono::steady_clock;

// Frames per second while the window is minimised. The scene still runs then, but nothing is
// drawn. The loop divides by this, so it has to stay above zero.
constexpr int minimised_frame_rate = 10;

// The order of the declarations matters. The scene is handed plain pointers to the objects
// declared before it, and locals are destroyed in reverse, so the scene goes before the things
// that it points to.
void play(const std::filesystem::path& data_folder, const DisplayOptions& options) {
    Content content(installed_content_folder());
    DiskFileSystem disk(data_folder.empty() ? user_data_folder() : data_folder);
    // Before anything reads the folder, a save that was cut short is finished or dropped.
    JournaledFileSystem files(disk);
    Preferences preferences(files);
    Display display(options);
    SystemDevice device;
    const std::unique_ptr<AudioDevice> speakers = open_speakers();
    SystemClock clock;
    RandomSource random(std::random_device{}());
    Input input;
    // The input knows the screen's size before the scene is built. The loop repeats this before
    // each frame, so that a resized window is followed.
    input.resize(display.size());

    Scene scene({.clock = &clock,
                 .random = &random,
                 .input = &input,
                 .device = &device,
                 .typesetter = &installed_fonts(),
                 .files = &files,
                 .preferences = &preferences,
                 .content = &content,
                 .audio = speakers.get(),
                 .renderer = &display});
    StartUpWatch start_up;
    build_boot_scene(scene);

    // Polling fills the input ahead of the frame, and ends the loop when it returns false.
    // `previous` starts at the present moment, so the first frame gets a step close to zero.
    for (auto previous = steady_clock::now(); device.poll(input);) {
        const auto start = steady_clock::now();
        input.resize(display.size());
        // The step runs from the start of one frame to the start of the next, so it takes in the
        // drawing and the sleep of the frame before.
        scene.run_frame(Seconds(start - std::exchange(previous, start)).count(), [&] {
            if (!display.minimised()) display.draw(scene);
        });
        start_up.update(scene);
        // A display that paces the frames has used this time up already; the margin keeps out of its way.
        const int rate = display.minimised() ? minimised_frame_rate : device.target_frame_rate();
        // Sleeps until 95% of a frame's time has passed since `start`: 15,833 microseconds at a
        // rate of 60, or 95 milliseconds when minimised. The work already done counts towards it,
        // and a frame that took longer does not sleep at all.
        std::this_thread::sleep_until(start + std::chrono::microseconds(950'000 / rate));
    }
}
}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Brinehold: own boats, fish the open sea, sell the catch, grow a fleet.", "brinehold"};
    std::string data_folder;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    app.set_version_flag("--version", "Brinehold " BRINEHOLD_VERSION);
    app.add_option("--data", data_folder, "Where the saves are kept (default: your data folder)")->type_name("DIR");
    add_size_option(app, size);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // This macro returns from `main` by itself after `--help`, `--version` or a bad option, so the
    // game does not start then.
    CLI11_PARSE(app, argc, argv);
    play(data_folder, {.size = size, .fullscreen = fullscreen});
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold: {}\n", failure.what());
    return 1;
}
