#pragma once

#include <gtest/gtest.h>

#include "apps/driver/driver.h"
#include "apps/driver/script.h"
#include "apps/driver/shortcuts.h"
#include "engine/storage/memory_file_system.h"

namespace brinehold {

/// The whole game on an empty data folder, at its home page.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(DriverOptions options = {}) : player(files, std::move(options)) {}

    /// A fixture that prepares the data folder overrides this.
    void SetUp() override { player.start(); }

    /// Runs lines of `brinehold-drive`'s commands, and returns what they print.
    std::string play(const std::string& script) { return run_script(player, script); }

    MemoryFileSystem files;
    Driver player;
};

}  // namespace brinehold
