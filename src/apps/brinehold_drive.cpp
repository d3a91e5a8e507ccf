// Plays the game from a script. docs/testing.md lists the commands.
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iostream>

#include "apps/command_line.h"
#include "apps/driver/script.h"
#include "apps/driver/temporary_folder.h"
#include "engine/backend/speakers.h"
#include "engine/storage/disk_file_system.h"

using namespace brinehold;

namespace {
volatile std::sig_atomic_t stopping_signal = 0;

/// SIGINT and SIGTERM stop the drive at its next frame or command, so that the temporary folder goes with it. Set
/// before the display starts, at the first picture: its library leaves a handler that is already there alone, and its
/// own would only queue a quit that a drive without a window never reads.
void stop_on_signals() {
    struct sigaction action {};
    action.sa_handler = [](int signal) {
        const int saved = errno;
        stopping_signal = signal;
        // A wait for the next command ends as well: the script reads as ended from here on.
        if (const int nothing = open("/dev/null", O_RDONLY); nothing >= 0) {
            dup2(nothing, STDIN_FILENO);
            close(nothing);
        }
        errno = saved;
    };
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART, a read under way is cut short. One that is ignored, as in a program started in the
    // background of a script, stays ignored.
    for (const int signal : {SIGINT, SIGTERM})
        if (struct sigaction before{}; sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
}
}  // namespace

int main(int argc, char** argv) try {
    stop_on_signals();
    CLI::App app{"Plays Brinehold from a script, one command a line.", "brinehold-drive"};
    DriverOptions options;
    std::string data_folder, script_file;
    const auto read_time = [&](const std::string& text) {
        const auto time = DateTime::parse(text);
        if (!time) throw CLI::ValidationError("--now", "give a time such as 2026-06-01T12:00");
        options.now = *time;
    };
    app.add_option("--data", data_folder, "Where the saves are kept (default: a fresh temporary folder)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of every random draw (default 1)")->type_name("N");
    app.add_option_function<std::string>("--now", read_time, "The wall clock at the start (default 2026-06-01T12:00)");
    add_size_option(app, options.size);
    app.add_flag("--window", options.window, "Show every frame in a window");
    bool sound = false;
    app.add_flag("--sound", sound, "Make and mix the sounds, into memory");
    app.add_option("SCRIPT", script_file, "The commands (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    options.asked_to_stop = [] { return stopping_signal != 0; };

    const std::unique_ptr<LoopbackDevice> mix = sound ? open_loopback() : nullptr;
    options.audio = mix.get();
    std::optional<TemporaryFolder> scratch;
    DiskFileSystem files(data_folder.empty() ? scratch.emplace().path().string() : data_folder);
    Driver driver(files, options);
    driver.start();
    std::ifstream script(script_file);
    run_script(driver, script_file.empty() ? std::cin : script, std::cout);
    driver.stop_if_asked();
    return 0;
} catch (const DriveStopped&) {
    // The game and the temporary folder are gone by now; end as the signal would have ended us.
    std::cout.flush();
    std::signal(stopping_signal, SIG_DFL);
    std::raise(stopping_signal);
    return 128 + stopping_signal;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold-drive: {}\n", failure.what());
    return 1;
}
