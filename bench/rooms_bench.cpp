#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/net/rooms/room_host.h"
#include "heap.h"

namespace brinehold::rooms {
namespace {

constexpr std::chrono::seconds time_limit{30};
/// Clients that are on their way in at once.
constexpr int arriving_together = 2;

/// Many players behind one socket on this machine, each doing what the game's open match does.
class Crowd {
public:
    Crowd(int size, int port) : transport_({.peers = size}), size_(size), port_(port) {}

    int matched() const { return matched_; }

    void step() {
        // One searches while the next connects; two searching at once would each open a room of their own.
        if (connected_ < size_ && connected_ - seated_ < arriving_together)
            transport_.connect("127.0.0.1", port_), ++connected_;
        if (searching_ == seated_ && searching_ < welcomed_)
            transport_.send(searching_++, encode(JoinRandomRoom{{}, 2, lobby_, "C0 = 0 AND C1 = 'any';C0 = 0;"}));
        while (const auto event = transport_.poll()) {
            if (event->kind == Transport::Event::Kind::connected) transport_.send(event->peer, encode(Hello{"1"}));
            if (const auto reply = decode_reply(event->message)) answer(event->peer, *reply);
        }
    }

private:
    void answer(int peer, const Reply& reply) {
        const RoomOptions options{true, 2, {{"C0", 0}, {"C1", std::string("any")}}, {"C0", "C1"}};
        if (std::holds_alternative<Welcome>(reply)) ++welcomed_;
        if (std::holds_alternative<JoinRandomFailed>(reply))
            transport_.send(peer, encode(CreateRoom{"", options, lobby_}));
        if (std::holds_alternative<PlayerEntered>(reply)) matched_ += 2;
        if (std::holds_alternative<RoomJoined>(reply)) ++seated_;
    }

    Transport transport_;
    Lobby lobby_{"races", true};
    int size_, port_, connected_ = 0, welcomed_ = 0, searching_ = 0, seated_ = 0, matched_ = 0;
};

void MatchClients(benchmark::State& state) {
    const int clients = int(state.range(0));
    for (auto _ : state) {
        const std::size_t heap_before = heap_in_use();
        RoomHost host("127.0.0.1", 0);
        Crowd crowd(clients, host.port());
        const auto deadline = std::chrono::steady_clock::now() + time_limit;
        while (crowd.matched() < clients && std::chrono::steady_clock::now() < deadline) {
            crowd.step();
            while (host.serve(0)) continue;
        }
        if (crowd.matched() < clients) return state.SkipWithError("not everyone was matched in time");
        state.counters["rooms"] = double(host.server().room_count());
        state.counters["heap_MB_both_sides"] = double(heap_in_use() - heap_before) / 1e6;
    }
}
BENCHMARK(MatchClients)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brinehold::rooms
