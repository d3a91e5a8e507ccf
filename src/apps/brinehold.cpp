// The game.
#include <fmt/format.h>

#include <chrono>
#include <random>
#include <thread>

#include "apps/command_line.h"
#include "engine/backend/fonts.h"
#include "engine/backend/gl_renderer.h"
#include "engine/backend/speakers.h"
#include "engine/backend/system_device.h"
#include "engine/backend/window.h"
#include "engine/base/clock.h"
#include "engine/storage/content.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/preferences.h"
#include "stage/stage.h"

using namespace brinehold;

namespace {
using Seconds = std::chrono::duration<float>;
using std::chrono::steady_clock;

constexpr int minimised_frame_rate = 10;

void play(const std::filesystem::path& data_folder, const Window::Options& options) {
    Content content(installed_content_folder());
    DiskFileSystem files(data_folder.empty() ? user_data_folder() : data_folder);
    Preferences preferences(files);
    Window window(options);
    const std::unique_ptr<Renderer> renderer = make_renderer(window);
    SystemDevice device;
    const std::unique_ptr<AudioDevice> speakers = open_speakers();
    SystemClock clock;
    RandomSource random(std::random_device{}());
    Input input;
    input.resize(window.pixel_size());

    Scene scene({.clock = &clock,
                 .random = &random,
                 .input = &input,
                 .device = &device,
                 .typesetter = &installed_fonts(),
                 .files = &files,
                 .preferences = &preferences,
                 .content = &content,
                 .audio = speakers.get(),
                 .renderer = renderer.get()});
    build_boot_scene(scene);

    for (auto previous = steady_clock::now(); device.poll(input);) {
        const auto start = steady_clock::now();
        input.resize(window.pixel_size());
        scene.run_frame(Seconds(start - std::exchange(previous, start)).count(), [&] {
            if (!window.minimised()) renderer->draw(scene);
        });
        // A display that paces the frames has used this time up already; the margin keeps out of its way.
        const int rate = window.minimised() ? minimised_frame_rate : device.target_frame_rate();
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
    CLI11_PARSE(app, argc, argv);
    play(data_folder, {.title = "Brinehold", .width = int(size.x), .height = int(size.y), .fullscreen = fullscreen});
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold: {}\n", failure.what());
    return 1;
}
