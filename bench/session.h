#pragma once

#include <string>

#include "apps/driver/driver.h"
#include "apps/driver/script.h"
#include "engine/storage/memory_file_system.h"

namespace brinehold {

/// A new game, played by the driver up to the point that a benchmark measures.
class Session {
public:
    explicit Session(DriverOptions options = {}) : player(files, std::move(options)) {
        player.start();
        player.dismiss();
    }

    void play(const std::string& script) { run_script(player, script); }

    void buy_the_first_boat() {
        play(
            "tap toggle_go_fishing\n tap open_selection\n tap go_to_shop:fishing\n tap toggle_buy_cash\n wait 2\n "
            "dismiss");
    }
    /// Within sight of the coast, on the fishing ground.
    void put_to_sea() {
        buy_the_first_boat();
        play("tap deploy\n boat 700 0\n wait 2\n dismiss");
    }

    MemoryFileSystem files;
    Driver player;
};

}  // namespace brinehold
