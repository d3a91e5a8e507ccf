// The server on which players meet for the race mode.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <csignal>
#include <utility>

#include "engine/net/rooms/room_host.h"

using namespace brinehold;

namespace {
// Set by the signal handler and read by the main loop. A handler may write only a few kinds of
// object, and this type is one of them.
volatile std::sig_atomic_t asked_to_stop = 0;
}

int main(int argc, char** argv) try {
    CLI::App app{"The room server of Brinehold's race mode.", "brinehold-rooms"};
    std::string address = "127.0.0.1";
    int port = rooms::default_port;
    app.add_option("--port", port, "The UDP port; 0 takes any that is free")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--address", address, "Where to listen; 0.0.0.0 lets other machines in")->capture_default_str();
    rooms::RoomHost::Limits limits;
    app.add_option("--players", limits.players, "Players connected at once; others are told that it is full")
        ->check(CLI::Range(0, rooms::RoomHost::most_players))
        ->capture_default_str();
    app.add_option("--players-per-address", limits.players_per_address,
                   "Players connected at once from one address, such as a club's behind one router")
        ->check(CLI::Range(1, rooms::RoomHost::most_players))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    rooms::RoomHost host(address, port, limits);
    // The handler does no more than set the flag. The loop sees it once `serve` returns, and
    // `main` then ends in the ordinary way, so that the host is destroyed.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { asked_to_stop = 1; });
    // The port is asked of the host, because with `--port 0` the number is known only once it is
    // listening.
    fmt::print("listening on {}:{}\n", address, host.port());
    // Output to a pipe or a file is held in a buffer, so without this a program that waits for the
    // line might not see it.
    std::fflush(stdout);
    // What a flood left behind goes back to the system after a tenth of a second of quiet, and every few seconds
    // under traffic that never lets up.
    constexpr auto trim_every = std::chrono::seconds(2);
    auto trimmed = std::chrono::steady_clock::now();
    for (bool busy = false; !asked_to_stop;) {
        const bool served = host.serve(100);
        const auto now = std::chrono::steady_clock::now();
        // `busy` is cleared by the first quiet round, so the end of a spell of traffic trims once.
        // `std::exchange` is skipped when something was served, which leaves `busy` set. The
        // second condition goes by time alone, with or without traffic.
        if ((!served && std::exchange(busy, false)) || now - trimmed >= trim_every) {
            malloc_trim(0);
            trimmed = now;
        }
        busy = busy || served;
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold-rooms: {}\n", failure.what());
    return 1;
}
