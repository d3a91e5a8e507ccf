#include "engine/net/rooms/room_host.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <thread>

#include "engine/net/rooms/room_client.h"

namespace brinehold::rooms {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Looks for any open room, and opens one if there is none.
class Seeker : public Callbacks {
public:
    void OnConnectedToMaster() override { client().send(JoinRandomRoom{{}, 2, {}, ""}); }
    void OnJoinRandomFailed(const std::string& /*reason*/) override {
        client().send(CreateRoom{"", {.max_players = 2}, {}});
    }
    void OnPlayerPropertiesUpdate(const Player& player, const Properties& /*changed*/) override {
        if (player.is_local) ++own_changes_back;
    }

    /// The player's own property changes that the server has passed back to it.
    std::size_t own_changes_back = 0;
};

/// A player with the engine's own client, in a scene of its own.
struct Racer {
    Scene scene{{}};
    Seeker& seeker = scene.add_object().add<Seeker>();
    /// It stops reading.
    bool frozen = false;

    explicit Racer(int port) {
        scene.system<RoomClient>().server_port = port;
        scene.system<RoomClient>().connect();
    }
    std::size_t players_in_room() {
        const Room* room = scene.system<RoomClient>().current_room();
        return room ? room->players.size() : 0;
    }
    bool waiting() { return players_in_room() == 1; }
    bool matched() { return players_in_room() == 2; }
};

/// Asks the server at `port` for `count` connections from one socket and never finishes them, as a sender of forged
/// requests would.
void open_handshakes(int port, int count, const char* from = "127.0.0.1") {
    ENetAddress server{.port = enet_uint16(port)}, sender{};
    enet_address_set_host(&server, "127.0.0.1");
    enet_address_set_host(&sender, from);
    while (count > 0) {
        // The library's most for one socket.
        const int batch = std::min(count, 2000);
        ENetHost* flood = enet_host_create(&sender, std::size_t(batch), 1, 0, 0);
        ASSERT_TRUE(flood);
        enet_socket_set_option(flood->socket, ENET_SOCKOPT_SNDBUF, 8 << 20);
        for (int i = 0; i < batch; ++i) enet_host_connect(flood, &server, 1, 0);
        enet_host_flush(flood);
        // Lets its places go without a word.
        enet_host_destroy(flood);
        count -= batch;
    }
}

/// True once `done` is, within that long of real time, with the server and the racers at work meanwhile.
bool within(Clock::duration limit, RoomHost& host, std::list<Racer>& racers, const std::function<bool()>& done) {
    for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        while (host.serve(0)) continue;
        for (Racer& racer : racers)
            if (!racer.frozen) racer.scene.run_frame(1.0f / 60);
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(RoomHost, StrangersAreMatchedRightAfterABurstOfHandshakesThatNeverFinish) {
    RoomHost host("127.0.0.1", 0);
    open_handshakes(host.port(), 4100);
    while (host.serve(0)) continue;
    // Short of the six seconds after which a client gives up on the server.
    const auto deadline = Clock::now() + 5s;
    std::list<Racer> racers;
    // One waits in a room of its own, the other finds it: two searching at once would each open one.
    racers.emplace_back(host.port());
    ASSERT_TRUE(within(deadline - Clock::now(), host, racers, [&] { return racers.front().waiting(); }));
    // Again, before the first burst's handshakes have run out of time.
    open_handshakes(host.port(), 4100);
    racers.emplace_back(host.port());
    EXPECT_TRUE(within(deadline - Clock::now(), host, racers,
                       [&] { return racers.front().matched() && racers.back().matched(); }));
}

TEST(Transport, UnfinishedHandshakesHoldFewPlacesAndNotForLong) {
    struct Case {
        const char* limit;
        int peers_per_address, handshakes, handshakes_per_address;
        /// Rather than once the burst's handshakes have been given up.
        bool stranger_gets_in_at_once;
    };
    const Case cases[] = {
        {"none but time", 16, 16, 16, false},
        {"places for one address", 2, 16, 16, true},
        {"handshakes in all", 16, 2, 16, true},
        {"handshakes from one address", 16, 16, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.limit);
        Transport server({.listen_address = "127.0.0.1",
                          .peers = 8,
                          .peers_per_address = test.peers_per_address,
                          .handshakes = test.handshakes,
                          .handshakes_per_address = test.handshakes_per_address,
                          .handshake_milliseconds = 1000});
        open_handshakes(server.port(), 8, "127.0.0.2");
        while (server.poll()) continue;
        Transport stranger({});
        stranger.connect("127.0.0.1", server.port());
        const auto start = Clock::now();
        bool connected = false;
        while (!connected && Clock::now() - start < 4s) {
            while (server.poll()) continue;
            while (const auto event = stranger.poll()) connected = event->kind == Transport::Event::Kind::connected;
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(connected);
        EXPECT_EQ(Clock::now() - start < 1s, test.stranger_gets_in_at_once);
    }
}

TEST(RoomHost, APlayerWhoStopsReadingIsDroppedAndTheOtherPlaysOn) {
    RoomHost host("127.0.0.1", 0);
    std::list<Racer> racers;
    Racer& reader = racers.emplace_back(host.port());
    ASSERT_TRUE(within(5s, host, racers, [&] { return reader.waiting(); }));
    Racer& sleeper = racers.emplace_back(host.port());
    ASSERT_TRUE(within(5s, host, racers, [&] { return sleeper.matched(); }));

    sleeper.frozen = true;
    Properties largest;
    for (std::size_t entry = 0; entry < most_entries; ++entry)
        largest[fmt::format("{:02}", entry)] = std::string(longest_text, 'x');
    // Every change comes back to everyone in the room, so each of these waits for the sleeper too.
    const std::size_t tables = 2 * RoomHost::Limits{}.waiting_bytes / encode(SetPlayerProperties{largest}).size();
    std::size_t sent = 0;
    EXPECT_TRUE(within(5s, host, racers, [&] {
        // A few ahead of what has come back, so that neither the reader's side nor the server's side of its
        // connection ever has much to take in, however slowly this machine runs.
        for (; sent < tables && sent < reader.seeker.own_changes_back + 4; ++sent)
            reader.scene.system<RoomClient>().send(SetPlayerProperties{largest});
        return sent == tables && reader.waiting();
    }));
    EXPECT_LE(host.transport().waiting_bytes(), RoomHost::Limits{}.waiting_bytes);
}

}  // namespace
}  // namespace brinehold::rooms
