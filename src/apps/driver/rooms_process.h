#pragma once

#include <fmt/format.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/backend/system_device.h"

namespace brinehold {

/// The room server program beside this one, on a free port of this machine's loopback.
class RoomsProcess {
public:
    /// `options` are more of the program's own.
    explicit RoomsProcess(const std::string& options = "") {
        const std::string program = installed_content_folder().parent_path() / "brinehold-rooms";
        setenv("ROOMS_PROGRAM", program.c_str(), 1);
        output_ = popen(fmt::format(R"(echo $$; exec "$ROOMS_PROGRAM" --port 0 {})", options).c_str(), "r");
        if (!output_ || fscanf(output_, "%d listening on 127.0.0.1:%d", &pid_, &port) != 2)
            throw std::runtime_error("the room server did not start");
    }
    ~RoomsProcess() {
        vanish();
        pclose(output_);
    }
    RoomsProcess(const RoomsProcess&) = delete;
    RoomsProcess& operator=(const RoomsProcess&) = delete;

    /// Ends it at once, as a crash would.
    void vanish() const { kill(pid_, SIGKILL); }
    int pid() const { return pid_; }

    int port = 0;

private:
    FILE* output_;
    int pid_ = 0;
};

}  // namespace brinehold
