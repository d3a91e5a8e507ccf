// The real programs, run as a person would run them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    Programs() {
        setenv("BUILD", installed_content_folder().parent_path().c_str(), 1);
        setenv("SCRATCH", scratch_.path().c_str(), 1);
    }

    /// In an empty folder, with no display.
    static Outcome run(const std::string& command) {
        const std::string setting =
            R"(cd "$SCRATCH"; PATH="$BUILD:$PATH"; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; )"
            "export LSAN_OPTIONS=print_suppressions=0; exec 2>&1; ";
        FILE* pipe = popen((setting + command).c_str(), "r");
        std::string output;
        for (int character; (character = fgetc(pipe)) != EOF;) output += char(character);
        const int ending = pclose(pipe);
        return {WIFEXITED(ending) ? WEXITSTATUS(ending) : -1, output};
    }
    static Outcome drive(const std::string& script, const std::string& options = "") {
        return run("brinehold-drive " + options + " <<'END'\n" + script + "\nEND");
    }

private:
    TemporaryFolder scratch_;
};

TEST_F(Programs, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"brinehold --data saves", "no display"},
        {"SDL_VIDEODRIVER=dummy brinehold --data saves", "OpenGL ES 3"},
        {"touch file; brinehold --data file/saves", "file/saves"},
        {R"(cp "$BUILD/brinehold" alone; ./alone --data saves)", "content"},
    };
    for (const auto& [command, reason] : cases) {
        const auto [status, output] = run(command);
        EXPECT_EQ(status, 1) << command;
        EXPECT_THAT(output, MatchesRegex("brinehold: [^\n]*\n"));
        EXPECT_THAT(output, HasSubstr(reason));
    }
    EXPECT_EQ(run("brinehold --version").output, "Brinehold " BRINEHOLD_VERSION "\n");
    EXPECT_NE(run("brinehold --size 12").status, 0);
}

TEST_F(Programs, TheDriverKeepsItsDataFolderAndTheSameSeedGivesTheSameGame) {
    EXPECT_EQ(drive("# a comment\nset gold 77\nshot home.png", "--data saves --size 960x540").status, 0);
    EXPECT_THAT(run("head -c 4 home.png").output, HasSubstr("PNG"));
    EXPECT_EQ(drive("get gold", "--data saves").output, "gold 77\n");
    for (const char* value : {"1", "0"})
        EXPECT_EQ(drive(fmt::format("set drone_unlocked {0}\nget drone_unlocked", value)).output,
                  fmt::format("drone_unlocked {}\n", value));
    EXPECT_NE(drive("get gold").output, "gold 77\n");

    const std::string script = "monkey 120\nlook\nget cash";
    const Outcome first = drive(script, "--seed 5");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("monkey 120 actions, "));
    EXPECT_EQ(drive(script, "--seed 5").output, first.output);
    EXPECT_NE(drive(script, "--seed 6").output, first.output);
}

TEST_F(Programs, TheDriverComparesWhatThePlayerOwnsWithWhatItPrintedBefore) {
    EXPECT_EQ(run("echo 'set gold 77' | brinehold-drive --data saves; echo possessions | brinehold-drive --data saves "
                  ">owned; echo 'set gold 78' | brinehold-drive --data saves")
                  .status,
              0);
    const Outcome now = drive("expect possessions owned", "--data saves");
    EXPECT_EQ(now.status, 1);
    EXPECT_THAT(now.output, HasSubstr("against owned:\n/player/gold: 77 became 78"));
    EXPECT_EQ(drive("set gold 77\nexpect possessions owned owned", "--data saves").status, 0);
}

TEST_F(Programs, AFailedCommandEndsTheDriveWithItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap toggle_go_fishing", "a finger cannot reach"},  // A message covers it.
        {"expect screen boat", "screen main_menu_home shows"},
        {"set cash plenty", "is not a value"},
        {"set drone_unlocked yes", "is not a value"},
        {"set drone_unlocked 2", "is not a value"},
        {"boat", "no boat"},
        {"dance", "no such command"},
        {"expect possessions nowhere", "cannot read nowhere"},
    };
    for (const auto& [command, reason] : cases) {
        const auto [status, output] = drive(std::string("wait 1\n") + command + "\nlook");
        EXPECT_EQ(status, 1) << command;
        EXPECT_THAT(output, testing::StartsWith(std::string("brinehold-drive: line 2 (") + command));
        EXPECT_THAT(output, HasSubstr(reason));
    }
}

}  // namespace
}  // namespace brinehold
