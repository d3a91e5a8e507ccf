#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "apps/driver/handshake_flood.h"
#include "apps/driver/rooms_process.h"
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
        // The crowd comes from one address.
        RoomHost host("127.0.0.1", 0, {.players_per_address = clients});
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

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A line of the process's status, such as "VmRSS" for what it holds in memory now or "VmHWM" for the most ever, in MB.
double status_megabytes(int pid, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error("the room server has gone");
}

/// One of the players who share a room and fill it with their largest property tables, and read only now and then.
class Flooder {
public:
    static constexpr int room_size = 16;
    static constexpr auto between_reads = 250ms;
    /// Between two reads.
    static constexpr int tables_at_once = 8;

    explicit Flooder(int port) : transport_({}), port_(port) {}

    bool searching() const { return state_ == State::searching; }
    /// Times that the server dropped this player, who then came back.
    int dropped() const { return dropped_; }

    /// Does what is due by now. Sends at most `tables` tables, less those that it sends.
    void step(bool may_search, std::size_t& tables) {
        if (state_ == State::away && may_search && transport_.connect("127.0.0.1", port_)) state_ = State::searching;
        if (state_ == State::seated) {
            if (Clock::now() < next_read_) return;
            next_read_ = Clock::now() + between_reads;
            for (int i = 0; i < tables_at_once && tables > 0; ++i, --tables) transport_.send(0, table());
        }
        while (const auto event = transport_.poll()) answer(*event);
    }

private:
    enum class State { away, searching, seated };

    static const Bytes& table() {
        static const Bytes largest = [] {
            Properties table;
            for (int entry = 0; std::size_t(entry) < most_entries; ++entry)
                table[fmt::format("k{:02}", entry)] = std::string(longest_text, 'x');
            return encode(SetPlayerProperties{table});
        }();
        return largest;
    }

    void answer(const Transport::Event& event) {
        using enum Transport::Event::Kind;
        if (event.kind == connected) transport_.send(0, encode(Hello{"1"}));
        if (event.kind != connected && event.kind != message) {
            if (state_ == State::seated) ++dropped_;
            state_ = State::away;
        }
        const auto reply = event.kind == message ? decode_reply(event.message) : std::nullopt;
        if (!reply) return;
        if (std::holds_alternative<Welcome>(*reply))
            transport_.send(0, encode(JoinRandomRoom{{}, room_size, lobby, ""}));
        if (std::holds_alternative<JoinRandomFailed>(*reply))
            transport_.send(0, encode(CreateRoom{"", {.max_players = room_size}, lobby}));
        if (std::holds_alternative<RoomJoined>(*reply)) state_ = State::seated;
    }

    static inline const Lobby lobby{"flood", false};
    Transport transport_;
    int port_;
    State state_ = State::away;
    int dropped_ = 0;
    Clock::time_point next_read_;
};

/// Two players who find each other by matchmaking, one after the other, and read at once.
class Pair {
public:
    explicit Pair(int port) : transport_({.peers = 2}), port_(port) { transport_.connect("127.0.0.1", port_); }

    bool matched() const { return seated_ == 2; }

    /// Once matched: a small change of its own now and then, as a race would send.
    void trickle() {
        if (Clock::now() < next_change_) return;
        next_change_ = Clock::now() + 50ms;
        transport_.send(0, encode(SetPlayerProperties{{{"speed", ++changes_}}}));
    }

    void step() {
        while (const auto event = transport_.poll()) {
            if (event->kind == Transport::Event::Kind::connected) transport_.send(event->peer, encode(Hello{"1"}));
            const auto reply =
                event->kind == Transport::Event::Kind::message ? decode_reply(event->message) : std::nullopt;
            if (!reply) continue;
            if (std::holds_alternative<Welcome>(*reply))
                transport_.send(event->peer, encode(JoinRandomRoom{{}, 2, lobby_, ""}));
            if (std::holds_alternative<JoinRandomFailed>(*reply))
                transport_.send(event->peer, encode(CreateRoom{"", {.max_players = 2}, lobby_}));
            // The second comes once the first waits in its room.
            if (std::holds_alternative<RoomJoined>(*reply) && ++seated_ == 1) transport_.connect("127.0.0.1", port_);
        }
    }

private:
    Transport transport_;
    int port_;
    const Lobby lobby_{"pair", false};
    int seated_ = 0, changes_ = 0;
    Clock::time_point next_change_;
};

/// The room server program's memory under a flood of the largest property tables, and how long two others take to
/// be matched meanwhile.
void FloodOfPropertyTables(benchmark::State& state) {
    constexpr auto flood_time = 6s, matching_starts = 2s, settling = 3s;
    constexpr std::size_t most_tables = 200'000;
    for (auto _ : state) {
        // All of them come from one address here.
        const RoomsProcess server(fmt::format("--players-per-address {}", Flooder::room_size + 2));
        std::this_thread::sleep_for(500ms);
        state.counters["idle_MB"] = status_megabytes(server.pid(), "VmRSS");
        std::vector<std::unique_ptr<Flooder>> flood;
        for (int i = 0; i < Flooder::room_size; ++i) flood.push_back(std::make_unique<Flooder>(server.port));
        std::size_t tables_left = most_tables;
        std::optional<Pair> pair;
        Clock::time_point matching_began;
        const auto start = Clock::now();
        while (Clock::now() - start < flood_time) {
            // One searches at a time, so that all end up in one room.
            bool may_search = std::ranges::none_of(flood, &Flooder::searching);
            for (const auto& flooder : flood) {
                flooder->step(may_search, tables_left);
                may_search = may_search && !flooder->searching();
            }
            if (!pair && Clock::now() - start >= matching_starts)
                pair.emplace(server.port), matching_began = Clock::now();
            if (pair && !pair->matched()) {
                pair->step();
                if (pair->matched())
                    state.counters["match_ms"] =
                        double(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - matching_began)
                                   .count()) /
                        1000;
            }
            std::this_thread::sleep_for(1ms);
        }
        if (!pair || !pair->matched()) state.SkipWithError("the pair was not matched during the flood");
        state.counters["tables_sent"] = double(most_tables - tables_left);
        int dropped = 0;
        for (const auto& flooder : flood) dropped += flooder->dropped();
        state.counters["players_dropped"] = dropped;
        state.counters["peak_MB"] = status_megabytes(server.pid(), "VmHWM");
        flood.clear();
        // The pair goes on with a trickle of small changes, so that the server is never quiet.
        for (const auto settled = Clock::now() + settling; pair && Clock::now() < settled;
             std::this_thread::sleep_for(1ms))
            pair->trickle(), pair->step();
        state.counters["settled_MB"] = status_megabytes(server.pid(), "VmRSS");
    }
}
BENCHMARK(FloodOfPropertyTables)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Handshakes that never finish, from a thousand addresses at each rate, against the room server program on one core
/// of its own; and how long two honest players take to be matched meanwhile. `absorbed_per_s` is the highest rate
/// at which three pairs in turn are each matched in under a second, `broken_per_s` the lowest at which none of them is
/// matched in 3 s.
void FloodOfHandshakes(benchmark::State& state) {
    const int cores = int(std::thread::hardware_concurrency());
    for (auto _ : state) {
        const RoomsProcess server;
        // The server on the last core, everything here on the others.
        cpu_set_t only{}, others{}, before{};
        sched_getaffinity(0, sizeof before, &before);
        CPU_SET(cores - 1, &only);
        for (int core = 0; core < cores - 1; ++core) CPU_SET(core, &others);
        sched_setaffinity(server.pid(), sizeof only, &only);
        sched_setaffinity(0, sizeof others, &others);
        double absorbed = 0, broken = std::numeric_limits<double>::infinity();
        for (const int rate : {25'000, 50'000, 100'000, 200'000, 400'000, 600'000, 750'000, 900'000, 1'200'000}) {
            // One sender keeps up with about 150,000 a second.
            std::vector<std::unique_ptr<HandshakeFlood>> floods;
            const int senders = (rate + 149'999) / 150'000;
            for (int sender = 0; sender < senders; ++sender)
                floods.push_back(std::make_unique<HandshakeFlood>(HandshakeFlood::Options{.port = server.port,
                                                                                          .addresses = 1000 / senders,
                                                                                          .per_second = rate / senders,
                                                                                          .block = 1 + sender}));
            std::this_thread::sleep_for(500ms);
            const auto start = Clock::now();
            std::uint64_t sent_before = 0;
            for (const auto& flood : floods) sent_before += flood->requests();
            // Pairs one after another: under a flood that fills the server's socket, an honest datagram gets through
            // by chance, so one pair alone can be lucky or unlucky.
            constexpr int pairs = 3;
            int quick = 0, matched = 0;
            double slowest = 0;
            for (int n = 0; n < pairs; ++n) {
                const auto began = Clock::now();
                Pair pair(server.port);
                while (!pair.matched() && Clock::now() - began < 3s) pair.step(), std::this_thread::sleep_for(1ms);
                const double took = std::chrono::duration<double>(Clock::now() - began).count();
                matched += pair.matched(), quick += pair.matched() && took < 1;
                slowest = std::max(slowest, took);
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            std::uint64_t sent = 0;
            for (const auto& flood : floods) sent += flood->requests();
            const double sent_per_second = double(sent - sent_before) / seconds;
            state.counters[fmt::format("slowest_match_ms_at_{}k", rate / 1000)] =
                matched == pairs ? slowest * 1000 : -1;
            state.counters[fmt::format("sent_per_s_at_{}k", rate / 1000)] = sent_per_second;
            if (quick == pairs) absorbed = std::max(absorbed, sent_per_second);
            if (matched == 0) broken = std::min(broken, sent_per_second);
        }
        sched_setaffinity(0, sizeof before, &before);
        state.counters["absorbed_per_s"] = absorbed;
        // The lowest rate at which they were not matched in 3 s, if any.
        state.counters["broken_per_s"] = std::isinf(broken) ? -1 : broken;
        state.counters["server_peak_MB"] = status_megabytes(server.pid(), "VmHWM");
    }
}
BENCHMARK(FloodOfHandshakes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace brinehold::rooms
