// Plays the game from a script. docs/testing.md lists the commands.
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "apps/command_line.h"
#include "apps/driver/script.h"
#include "apps/driver/temporary_folder.h"
#include "engine/backend/speakers.h"
#include "engine/storage/disk_file_system.h"

using namespace brinehold;

int main(int argc, char** argv) try {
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

    const std::unique_ptr<LoopbackDevice> mix = sound ? open_loopback() : nullptr;
    options.audio = mix.get();
    std::optional<TemporaryFolder> scratch;
    DiskFileSystem files(data_folder.empty() ? scratch.emplace().path().string() : data_folder);
    Driver driver(files, options);
    driver.start();
    std::ifstream script(script_file);
    run_script(driver, script_file.empty() ? std::cin : script, std::cout);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold-drive: {}\n", failure.what());
    return 1;
}
