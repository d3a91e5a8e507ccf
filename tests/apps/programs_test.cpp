// The real programs, run as a person would run them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Each test gets a scratch folder of its own, which is what `run` works in. The folder and the
// build's location reach the shell through the environment, so `run` and `drive` can be static.
class Programs : public testing::Test {
protected:
    struct Outcome {
        // The exit code, or -1 if the shell did not exit in the ordinary way.
        int status;
        std::string output;
    };

    Programs() {
        // Members are ready before the constructor's body, so scratch_ already has its path here.
        // The 1 replaces the values that an earlier test left behind.
        setenv("BUILD", installed_content_folder().parent_path().c_str(), 1);
        setenv("SCRATCH", scratch_.path().c_str(), 1);
    }

    /// In an empty folder, with no display.
    static Outcome run(const std::string& command) {
        // The display variables are unset before the command, so a command may still set one for
        // itself, as the SDL_VIDEODRIVER case does. The exec joins stderr to stdout, so both
        // arrive in `output`.
        const std::string setting =
            R"(cd "$SCRATCH"; PATH="$BUILD:$PATH"; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; )"
            "export LSAN_OPTIONS=print_suppressions=0; exec 2>&1; ";
        FILE* pipe = popen((setting + command).c_str(), "r");
        std::string output;
        // `character` is an int so that a byte of 0xff is not taken for EOF. Reading to the end
        // before pclose keeps a talkative program from blocking on a full pipe.
        for (int character; (character = fgetc(pipe)) != EOF;) output += char(character);
        const int ending = pclose(pipe);
        return {WIFEXITED(ending) ? WEXITSTATUS(ending) : -1, output};
    }
    static Outcome drive(const std::string& script, const std::string& options = "") {
        // The quotes round END stop the shell from expanding anything in the script, so `$` and
        // backquotes reach the drive as written. A script must not hold a line that is just END.
        return run("brinehold-drive " + options + " <<'END'\n" + script + "\nEND");
    }

    const std::filesystem::path& scratch() const { return scratch_.path(); }

private:
    TemporaryFolder scratch_;
};

/// brinehold-drive as a process of its own, on a display of none, fed its commands through a pipe.
class DriveProcess {
public:
    using Clock = std::chrono::steady_clock;

    /// Its temporary folders are made in `temporary`.
    explicit DriveProcess(const std::filesystem::path& temporary) {
        // In each pair, [0] is the end to read and [1] the end to write. The drive gets
        // commands[0] and said[1]; the test keeps the other two.
        int commands[2], said[2];
        if (pipe(commands) != 0 || pipe(said) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, said[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files, said[1], STDERR_FILENO);
        // The actions run in the order they were added, so these closes come after the copies onto
        // 0, 1 and 2. Left open, the drive's own copy of commands[1] would keep it from ever
        // seeing the end of its input.
        for (const int end : {commands[0], commands[1], said[0], said[1]})
            posix_spawn_file_actions_addclose(&files, end);
        // As from a terminal: whatever this process does with the signals, the drive starts with their defaults.
        posix_spawnattr_t settings;
        posix_spawnattr_init(&settings);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM}) sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&settings, &defaults);
        // Without this flag the set of default signals would be ignored.
        posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGDEF);

        std::vector<std::string> environment{"TMPDIR=" + temporary.string(), "LSAN_OPTIONS=print_suppressions=0"};
        for (char** variable = environ; *variable; ++variable) {
            // Compares the name up to the `=`, so `DISPLAY=:0` is dropped but a longer name that
            // merely begins the same way is kept. Dropping the inherited TMPDIR and LSAN_OPTIONS
            // leaves the values above as the only ones.
            const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
            if (name != "TMPDIR" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER" &&
                name != "LSAN_OPTIONS")
                environment.emplace_back(*variable);
        }
        // Taken only once `environment` is complete, because a vector that grows moves its strings
        // and would leave these pointers dangling. posix_spawn needs the null at the end.
        std::vector<char*> pointers;
        for (std::string& variable : environment) pointers.push_back(variable.data());
        pointers.push_back(nullptr);
        std::string program = installed_content_folder().parent_path() / "brinehold-drive";
        char* arguments[] = {program.data(), nullptr};
        // posix_spawn returns its error rather than setting errno. It is looked at last, after the
        // spawn settings are released and the drive's ends closed.
        const int failure = posix_spawn(&pid_, program.c_str(), &files, &settings, arguments, pointers.data());
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&settings);
        // The drive has its own copies by now. If this process kept said[1] open, reading would
        // never reach an end after the drive had gone.
        close(commands[0]);
        close(said[1]);
        commands_ = commands[1];
        said_ = said[0];
        if (failure != 0) throw std::runtime_error("cannot start " + program);
    }
    ~DriveProcess() {
        // gone() comes first because a process that has been waited for no longer owns its number,
        // and the kill could hit another. The wait after the kill collects the process, so no
        // zombie remains.
        if (pid_ > 0 && !gone()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(commands_);
        close(said_);
    }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    void send(const std::string& lines) const {
        // The ASSERT macros return from the function without a value, which is why this one is
        // void. A partial write counts as a failure.
        ASSERT_EQ(write(commands_, lines.data(), lines.size()), ssize_t(lines.size()));
    }

    /// Whether it prints `wanted` within `limit`; all that it printed is in `output`.
    bool prints(const std::string& wanted, Clock::duration limit) {
        // The limit covers the whole call, not each read: what is left is worked out anew on every
        // round. Output builds up from call to call, so text that has already been printed is
        // found at once.
        const Clock::time_point end = Clock::now() + limit;
        while (output.find(wanted) == output.npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd ready{.fd = said_, .events = POLLIN};
            if (left <= 0 || poll(&ready, 1, int(left)) <= 0) return false;
            char buffer[4096];
            const ssize_t read_now = read(said_, buffer, sizeof buffer);
            // 0 means that the drive has closed its output, so nothing more can come.
            if (read_now <= 0) return false;
            output.append(buffer, std::size_t(read_now));
        }
        return true;
    }

    /// Whether it has ended within `limit`.
    bool ends_within(Clock::duration limit) {
        for (const Clock::time_point end = Clock::now() + limit; !gone() && Clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Asked once more, so that an end during the last pause still counts.
        return gone();
    }

    pid_t pid() const { return pid_; }
    /// How it ended, as waitpid tells it.
    int ending = 0;
    std::string output;

private:
    bool gone() {
        if (ended_) return true;
        // waitpid reports an ended child once and fails after that, which would look like a child
        // still running. ended_ keeps the answer, and `ending` keeps the status from that one
        // call.
        ended_ = waitpid(pid_, &ending, WNOHANG) == pid_;
        return ended_;
    }

    pid_t pid_ = 0;
    int commands_ = -1, said_ = -1;
    bool ended_ = false;
};

TEST_F(Programs, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    // The cases share a folder. In the third a plain file stands where a folder is needed, and in
    // the fourth the program is copied away from its content.
    const std::pair<const char*, const char*> cases[] = {
        {"brinehold --data saves", "no display"},
        {"SDL_VIDEODRIVER=dummy brinehold --data saves", "OpenGL ES 3"},
        {"touch file; brinehold --data file/saves", "file/saves"},
        {R"(cp "$BUILD/brinehold" alone; ./alone --data saves)", "content"},
    };
    for (const auto& [command, reason] : cases) {
        const auto [status, output] = run(command);
        EXPECT_EQ(status, 1) << command;
        // The pattern must match the whole output, so a second line or a message from another
        // source fails it.
        EXPECT_THAT(output, MatchesRegex("brinehold: [^\n]*\n"));
        EXPECT_THAT(output, HasSubstr(reason));
    }
    EXPECT_EQ(run("brinehold --version").output, "Brinehold " BRINEHOLD_VERSION "\n");
    EXPECT_NE(run("brinehold --size 12").status, 0);
}

TEST_F(Programs, TheDriverKeepsItsDataFolderAndTheSameSeedGivesTheSameGame) {
    EXPECT_EQ(drive("# a comment\nset gold 77\nshot home.png", "--data saves --size 960x540").status, 0);
    // A PNG begins with the byte 0x89 followed by the letters PNG, so four bytes are enough.
    EXPECT_THAT(run("head -c 4 home.png").output, HasSubstr("PNG"));
    EXPECT_EQ(drive("get gold", "--data saves").output, "gold 77\n");
    // Both values are tried, since one alone might only be reading back the default.
    for (const char* value : {"1", "0"})
        EXPECT_EQ(drive(fmt::format("set drone_unlocked {0}\nget drone_unlocked", value)).output,
                  fmt::format("drone_unlocked {}\n", value));
    // Without --data the drive must not find the game saved above.
    EXPECT_NE(drive("get gold").output, "gold 77\n");

    const std::string script = "monkey 120\nlook\nget cash";
    const Outcome first = drive(script, "--seed 5");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("monkey 120 actions, "));
    EXPECT_EQ(drive(script, "--seed 5").output, first.output);
    EXPECT_NE(drive(script, "--seed 6").output, first.output);
}

TEST_F(Programs, TheDriverComparesWhatThePlayerOwnsWithWhatItPrintedBefore) {
    // Three drives in turn: the first saves 77, the second lists the possessions into `owned`, the
    // third saves 78. The list is therefore older than the save, and the next drive must report 77
    // became 78.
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

TEST_F(Programs, TheDriverStopsWhenItIsToldToAndTakesItsTemporaryFolderWithIt) {
    // Playing, or waiting for its next command. The bounds are generous: only that it stops is claimed.
    const struct {
        int signal;
        const char* then;
    } cases[] = {{SIGTERM, "wait 36000\n"}, {SIGTERM, ""}, {SIGINT, "monkey 1000000\n"}, {SIGINT, ""}};
    for (const auto& [signal, then] : cases) {
        // The name holds the signal and whether a command follows, so the four cases never share a
        // folder: SIGTERM gives temporary-15-true and temporary-15-false.
        const std::filesystem::path temporary = scratch() / fmt::format("temporary-{}-{}", signal, *then != 0);
        std::filesystem::create_directory(temporary);
        DriveProcess drive(temporary);
        // The first picture starts the display, whose library would take the signals for a window's closing.
        drive.send(fmt::format("shot {}\nget gold\n{}", (scratch() / "first.png").string(), then));
        // Commands run in order, so an answer to `get gold` means that the picture before it is
        // done.
        ASSERT_TRUE(drive.prints("gold ", std::chrono::minutes(3))) << drive.output;
        // Something must be there now, or the check for an empty folder at the end would prove
        // nothing.
        EXPECT_FALSE(std::filesystem::is_empty(temporary));
        // Gives the long command time to begin, so that the signal lands while it plays.
        if (*then) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(drive.pid(), signal);
        ASSERT_TRUE(drive.ends_within(std::chrono::minutes(1))) << strsignal(signal) << " " << then;
        // The drive must die of the signal itself, as a shell expects; tidying up and then exiting
        // with a code would fail here.
        EXPECT_TRUE(WIFSIGNALED(drive.ending) && WTERMSIG(drive.ending) == signal)
            << strsignal(signal) << " " << then << ": " << drive.ending << "\n"
            << drive.output;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << strsignal(signal) << " " << then;
    }
}

}  // namespace
}  // namespace brinehold
