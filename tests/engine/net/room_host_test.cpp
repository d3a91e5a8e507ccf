#include "engine/net/rooms/room_host.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <list>
#include <thread>

#include "apps/driver/handshake_flood.h"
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

TEST(Transport, AHandshakeThatNeverFinishesGetsBackNoMoreThanItSent) {
    // Whether the sender sends back the token of the first answer, and so is given a place for a while, and whether it
    // then asks for the answer that opens its connection again and again, as if its acknowledgements were lost: slowly
    // enough that every one of its handshakes is given a place and answered.
    struct Case {
        const char* sender;
        bool answering, asking_again;
        int per_second;
    };
    for (const auto& [sender, answering, asking_again, per_second] :
         {Case{"forged", false, false, 400}, Case{"answering", true, false, 400},
          Case{"asking again", true, true, 40}}) {
        SCOPED_TRACE(sender);
        Transport server({.listen_address = "127.0.0.1",
                          .peers = 256,
                          .handshakes = 64,
                          .handshakes_per_address = 4,
                          .handshake_milliseconds = 500});
        {
            // Slow enough for each address that every request gets its token.
            HandshakeFlood flood({.port = server.port(),
                                  .addresses = 64,
                                  .per_second = per_second,
                                  .answering = answering,
                                  .asking_again = asking_again});
            // Past the time in which the library would have sent its answers again, twice.
            for (const auto end = Clock::now() + 1600ms; Clock::now() < end; std::this_thread::sleep_for(1ms))
                while (server.poll()) continue;
            EXPECT_GT(flood.requests(), std::uint64_t(per_second));
            EXPECT_GT(flood.bytes_back(), 0u);
            EXPECT_LE(flood.bytes_back(), flood.bytes_sent());
        }
        // Their places are free again.
        for (const auto end = Clock::now() + 600ms; Clock::now() < end; std::this_thread::sleep_for(1ms))
            while (server.poll()) continue;
        Transport stranger({});
        stranger.connect("127.0.0.1", server.port());
        bool connected = false;
        for (const auto end = Clock::now() + 2s; !connected && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
            while (server.poll()) continue;
            while (const auto event = stranger.poll()) connected = event->kind == Transport::Event::Kind::connected;
        }
        EXPECT_TRUE(connected);
    }
}

/// One request to connect, sent by hand from an address of its own with the last token that came back, as a sender
/// that hears the answers and never finishes would.
class Asker {
public:
    Asker(int port, const char* from) : server_(HandshakeFlood::at("127.0.0.1", port)) {
        socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        const sockaddr_in own = HandshakeFlood::at(from, 0);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0)
            throw std::runtime_error(fmt::format("cannot send from {}", from));
    }
    ~Asker() { ::close(socket_); }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

    void ask(enet_uint32 token) {
        const HandshakeFlood::Request request = HandshakeFlood::request(connect_id, token);
        sendto(socket_, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
        sent += sizeof request;
    }
    /// Takes in what came back: a token, or an answer that opens the connection, whose size and place it notes.
    void read() {
        std::array<enet_uint8, 2048> datagram{};
        for (ssize_t size; (size = recv(socket_, datagram.data(), datagram.size(), 0)) > 0;) {
            back += std::size_t(size);
            if (size == 12 && datagram[0] == 0x0f && datagram[1] == 0xff) {
                std::memcpy(&token, datagram.data() + 8, 4);
                continue;
            }
            ++answers;
            answer_sizes.push_back(std::size_t(size));
            if (std::size_t(size) >= sizeof answer_)
                std::memcpy(&answer_, datagram.data() + size - sizeof answer_, sizeof answer_);
        }
    }
    /// The shortest datagram for the place that the last answer named, as a client whose acknowledgement was lost
    /// sends one: it asks for that answer again.
    void prod() {
        const HandshakeFlood::Prod prod = HandshakeFlood::prod(answer_);
        sendto(socket_, &prod, sizeof prod, 0, reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
        sent += sizeof prod;
    }

    static constexpr enet_uint32 connect_id = 0x5eed;
    enet_uint32 token = 0;
    std::size_t sent = 0, back = 0;
    int answers = 0;
    std::vector<std::size_t> answer_sizes;

private:
    sockaddr_in server_;
    int socket_ = -1;
    ENetProtocolVerifyConnect answer_{};
};

/// Lets the server deal with what comes, and the asker read what it sends back, for that long.
void serve_asker(Transport& server, Asker& asker, Clock::duration time) {
    for (const auto end = Clock::now() + time; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        while (server.poll()) continue;
        asker.read();
    }
}

TEST(Transport, ASenderWhoseHandshakeWasGivenUpIsNotAnsweredAgainForItsToken) {
    Transport server({.listen_address = "127.0.0.1", .peers = 16, .handshake_milliseconds = 1});
    Asker asker(server.port(), "127.30.0.1");
    const auto serve = [&](Clock::duration time) { serve_asker(server, asker, time); };
    asker.ask(0);
    serve(50ms);
    const enet_uint32 first = asker.token;
    ASSERT_NE(first, 0u);
    asker.ask(first);
    serve(50ms);
    ASSERT_EQ(asker.answers, 1);
    // Given up for time, and asked again with the same token, again and again.
    const std::size_t sent = asker.sent, back = asker.back;
    for (int round = 0; round < 3; ++round) {
        // Past the next look over the handshakes.
        serve(300ms);
        asker.ask(first);
        serve(50ms);
    }
    EXPECT_EQ(asker.answers, 1);
    EXPECT_LE(asker.back - back, asker.sent - sent);
    // What it was sent in place of the answer is a fresh token, good once.
    ASSERT_NE(asker.token, first);
    serve(300ms);
    asker.ask(asker.token);
    serve(50ms);
    EXPECT_EQ(asker.answers, 2);
    EXPECT_LE(asker.back, asker.sent);
}

TEST(Transport, AnAnswerAskedForAgainByTheShortestDatagramsNeverBringsBackMoreThanWasSent) {
    Transport server({.listen_address = "127.0.0.1", .peers = 16});
    Asker asker(server.port(), "127.32.0.1");
    const auto serve = [&](Clock::duration time) { serve_asker(server, asker, time); };
    asker.ask(0);
    serve(50ms);
    asker.ask(asker.token);
    serve(50ms);
    ASSERT_EQ(asker.answers, 1);
    // One at a time, each taken in before the next, and what came back weighed against what was sent after each.
    for (int prod = 0; prod < 40; ++prod) {
        asker.prod();
        serve(5ms);
        ASSERT_LE(asker.back, asker.sent) << "after " << prod + 1;
    }
    // It was answered again, three times, as often as a handshake may be: the bound held while answers came back.
    EXPECT_EQ(asker.answers, 4);
    // What the server counts an answer at is what it is on the wire.
    for (const std::size_t size : asker.answer_sizes) EXPECT_EQ(size, 48u);
}

TEST(Transport, AGoodTokenSentAgainAndAgainIsHeardOnlyAFewTimesASecond) {
    // A full server answers each request that brings a good token with a refusal, so what comes back counts them. Its
    // clock stands still, a few seconds on, so that a count started afresh with each second would show.
    Clock::time_point now = Clock::now();
    Transport server({.listen_address = "127.0.0.1", .peers = 16, .now = [&] { return now; }});
    server.refuse_newcomers(true);
    Asker asker(server.port(), "127.31.0.1");
    now += 3s;
    asker.ask(0);
    for (const auto end = Clock::now() + 50ms; !asker.token && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        while (server.poll()) continue;
        asker.read();
    }
    ASSERT_NE(asker.token, 0u);
    for (int i = 0; i < 200; ++i) asker.ask(asker.token);
    for (const auto end = Clock::now() + 100ms; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        while (server.poll()) continue;
        asker.read();
    }
    EXPECT_GT(asker.answers, 0) << "it is told that the server is full";
    EXPECT_LE(asker.answers, 16) << "within one second of the server's";
}

TEST(Transport, AnAddressIsNeverCountedAsAnotherThatFloodsTheSameRecords) {
    // Records for one set of addresses, so that all three share it, as a few do by chance among many; and a clock
    // that stands still, so that no count starts afresh with a new second.
    const Clock::time_point now = Clock::now();
    Transport server({.listen_address = "127.0.0.1", .peers = 16, .address_records = 4, .now = [&] { return now; }});
    Asker flooder(server.port(), "127.33.0.1"), replayer(server.port(), "127.33.0.2"),
        honest(server.port(), "127.33.0.3");
    replayer.ask(0);
    serve_asker(server, replayer, 50ms);
    const enet_uint32 replayed = replayer.token;
    ASSERT_NE(replayed, 0u);
    // One asks for tokens and the other sends its good one back, each far more often than an address is heard.
    for (const auto end = Clock::now() + 2s; honest.answers == 0 && Clock::now() < end;) {
        for (int i = 0; i < 40; ++i) flooder.ask(0), replayer.ask(replayed);
        honest.ask(honest.token);
        for (const auto pause = Clock::now() + 20ms; Clock::now() < pause; std::this_thread::sleep_for(1ms)) {
            while (server.poll()) continue;
            for (Asker* asker : {&flooder, &replayer, &honest}) asker->read();
        }
    }
    EXPECT_NE(honest.token, 0u) << "the honest address was sent its token";
    EXPECT_EQ(honest.answers, 1) << "and heard when it sent it back";
}

TEST(Transport, WhatWaitsForAllPeersIsBoundedAndTheSlowestReaderMakesRoom) {
    constexpr std::size_t message = 64 << 10;
    Transport server({.listen_address = "127.0.0.1",
                      .peers = 4,
                      .most_waiting_bytes = 1 << 20,
                      .most_waiting_bytes_in_all = 4 * message});
    // Three that never read once they are in.
    std::vector<std::unique_ptr<Transport>> sleepers;
    std::vector<Transport::PeerId> peers;
    for (int i = 0; i < 3; ++i) {
        sleepers.push_back(std::make_unique<Transport>(Transport::Options{}));
        sleepers.back()->connect("127.0.0.1", server.port());
        for (const auto end = Clock::now() + 2s; peers.size() == std::size_t(i) && Clock::now() < end;) {
            while (sleepers.back()->poll()) continue;
            if (const auto event = server.poll(1); event && event->kind == Transport::Event::Kind::connected)
                peers.push_back(event->peer);
        }
        ASSERT_EQ(peers.size(), std::size_t(i + 1));
    }
    const Bytes bytes(message, 'x');
    for (int i = 0; i < 3; ++i) server.send(peers[0], bytes);
    server.send(peers[1], bytes);
    EXPECT_EQ(server.waiting_bytes(), 4 * message);
    // One more would pass the bound: the first, with the most waiting, is dropped for it.
    server.send(peers[2], bytes);
    EXPECT_EQ(server.waiting_bytes(), 2 * message);
    const auto event = server.poll();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, Transport::Event::Kind::lost);
    EXPECT_EQ(event->peer, peers[0]);
    // When the one to be sent to has the most waiting, it is the one dropped.
    server.send(peers[1], Bytes(3 * message, 'x'));
    EXPECT_EQ(server.waiting_bytes(), message);
}

TEST(Transport, HandshakesFromOneAddressHoldOnlyTheirShareOfPlaces) {
    // A sender that sends back its tokens holds places: its share, or with no share for one address all that
    // handshakes may, a quarter of them. Either way a stranger gets in, in a place left free or in one that the
    // sender's newest handshake gives up for it.
    for (const int per_address : {4, 64}) {
        SCOPED_TRACE(per_address);
        Transport server({.listen_address = "127.0.0.1", .peers = 64, .handshakes_per_address = per_address});
        const HandshakeFlood flood(
            {.port = server.port(), .addresses = 1, .per_second = 2000, .answering = true, .block = 3});
        for (const auto end = Clock::now() + 200ms; Clock::now() < end; std::this_thread::sleep_for(1ms))
            while (server.poll()) continue;
        Transport stranger({});
        stranger.connect("127.0.0.1", server.port());
        bool connected = false;
        for (const auto end = Clock::now() + 400ms; !connected && Clock::now() < end;
             std::this_thread::sleep_for(1ms)) {
            while (server.poll()) continue;
            while (const auto event = stranger.poll()) connected = event->kind == Transport::Event::Kind::connected;
        }
        EXPECT_TRUE(connected);
    }
}

TEST(Transport, HandshakesThatTakeThePlacesThatPlayersLeaveMakeWayForAStranger) {
    // Thirteen players and three handshakes of one sender that sends back its tokens take all sixteen places, though
    // handshakes may have four.
    Transport server({.listen_address = "127.0.0.1", .peers = 16});
    std::vector<std::unique_ptr<Transport>> players;
    int connected = 0;
    const auto serve = [&] {
        while (const auto event = server.poll()) connected += event->kind == Transport::Event::Kind::connected;
        for (const auto& player : players)
            while (player->poll()) continue;
    };
    for (int i = 0; i < 13; ++i) {
        players.push_back(std::make_unique<Transport>(Transport::Options{}));
        players.back()->connect("127.0.0.1", server.port());
        for (const auto end = Clock::now() + 2s; connected <= i && Clock::now() < end; std::this_thread::sleep_for(1ms))
            serve();
        ASSERT_EQ(connected, i + 1);
    }
    const HandshakeFlood flood(
        {.port = server.port(), .addresses = 1, .per_second = 500, .answering = true, .block = 4});
    for (const auto end = Clock::now() + 200ms; Clock::now() < end; std::this_thread::sleep_for(1ms)) serve();
    Transport stranger({});
    stranger.connect("127.0.0.1", server.port());
    bool in = false;
    for (const auto end = Clock::now() + 1s; !in && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        serve();
        while (const auto event = stranger.poll()) in = event->kind == Transport::Event::Kind::connected;
    }
    EXPECT_TRUE(in);
}

TEST(Transport, AnAddressWithAllItsPlacesIsToldSo) {
    Transport server({.listen_address = "127.0.0.1", .peers = 8, .peers_per_address = 2});
    std::vector<std::unique_ptr<Transport>> clients;
    std::vector<std::optional<Transport::Event>> outcomes(3);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        clients.push_back(std::make_unique<Transport>(Transport::Options{}));
        clients.back()->connect("127.0.0.1", server.port());
        for (const auto end = Clock::now() + 2s; !outcomes[i] && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
            while (server.poll()) continue;
            outcomes[i] = clients.back()->poll();
        }
        ASSERT_TRUE(outcomes[i]) << i;
    }
    EXPECT_EQ(outcomes[0]->kind, Transport::Event::Kind::connected);
    EXPECT_EQ(outcomes[1]->kind, Transport::Event::Kind::connected);
    EXPECT_EQ(outcomes[2]->kind, Transport::Event::Kind::turned_away);
    EXPECT_EQ(outcomes[2]->reason, Transport::crowded);
}

/// Passes datagrams between one client and a server on the loopback, and loses those that it is told to. What the
/// client sends can be held for a while first, as on a slow line.
class LossyRelay {
public:
    /// Whether to lose the `nth` datagram, from 0, of one direction.
    using Lose = std::function<bool(bool to_server, int nth)>;

    LossyRelay(int server_port, Lose lose, Clock::duration to_server_delay = {})
        : lose_(std::move(lose)), to_server_delay_(to_server_delay), server_(at(server_port)) {
        for (int& socket : {std::ref(front_), std::ref(back_)}) {
            socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
            const sockaddr_in any = at(0);
            bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any);
        }
    }
    ~LossyRelay() { ::close(front_), ::close(back_); }

    int port() const {
        sockaddr_in own{};
        socklen_t size = sizeof own;
        getsockname(front_, reinterpret_cast<sockaddr*>(&own), &size);
        return ntohs(own.sin_port);
    }
    /// Datagrams from the server that it has passed on or lost.
    int to_client() const { return to_client_; }

    void pump() {
        std::array<char, 2048> datagram{};
        socklen_t size = sizeof client_;
        for (ssize_t got; (got = recvfrom(front_, datagram.data(), datagram.size(), 0,
                                          reinterpret_cast<sockaddr*>(&client_), &size)) > 0;)
            if (!lose_(true, to_server_++))
                held_.emplace_back(Clock::now() + to_server_delay_, std::string(datagram.data(), std::size_t(got)));
        for (; !held_.empty() && held_.front().first <= Clock::now(); held_.pop_front())
            sendto(back_, held_.front().second.data(), held_.front().second.size(), 0,
                   reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
        for (ssize_t got; (got = recv(back_, datagram.data(), datagram.size(), 0)) > 0;)
            if (!lose_(false, to_client_++))
                sendto(front_, datagram.data(), std::size_t(got), 0, reinterpret_cast<const sockaddr*>(&client_),
                       sizeof client_);
    }

private:
    static sockaddr_in at(int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        return address;
    }

    Lose lose_;
    Clock::duration to_server_delay_;
    /// What the client sent, and when it is passed on.
    std::deque<std::pair<Clock::time_point, std::string>> held_;
    sockaddr_in server_, client_{};
    int front_ = -1, back_ = -1, to_server_ = 0, to_client_ = 0;
};

TEST(Transport, AHandshakeThatLosesADatagramStillFinishes) {
    struct Case {
        const char* lost;
        LossyRelay::Lose lose;
        /// How long the server waits for the handshake to finish.
        int handshake_milliseconds = 3000;
    };
    const Case cases[] = {
        {"nothing", [](bool, int) { return false; }},
        {"the token", [](bool to_server, int nth) { return !to_server && nth == 0; }},
        {"the answer to the request with the token", [](bool to_server, int nth) { return !to_server && nth == 1; }},
        {"the acknowledgement of the answer", [](bool to_server, int nth) { return to_server && nth == 2; }},
        // Its token is spent then, and a fresh one comes back to its asking again.
        {"the answer, and the server gives the handshake up before the client asks again",
         [](bool to_server, int nth) { return !to_server && nth == 1; }, 300},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lost);
        Transport server(
            {.listen_address = "127.0.0.1", .peers = 8, .handshake_milliseconds = test.handshake_milliseconds});
        LossyRelay relay(server.port(), test.lose);
        Transport client({});
        client.connect("127.0.0.1", relay.port());
        bool connected = false, heard = false;
        for (const auto end = Clock::now() + 4s; !heard && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
            relay.pump();
            while (const auto event = server.poll()) heard = event->kind == Transport::Event::Kind::message;
            while (const auto event = client.poll())
                if (event->kind == Transport::Event::Kind::connected) connected = true, client.send(0, "hello");
        }
        EXPECT_TRUE(connected);
        EXPECT_TRUE(heard);
    }
}

TEST(Transport, TwoPlayersOfOneHouseholdBothGetInWhileStrangersCrowdTheHandshakes) {
    // Sixteen places for handshakes, four of them from one address, as the room server has it.
    Transport server({.listen_address = "127.0.0.1", .peers = 64, .handshakes_per_address = 4});
    // Two players behind one address, on a slow line: what they send takes 300 ms to arrive, so each acknowledges the
    // answer that opens its connection that long after it counts itself connected.
    std::list<LossyRelay> lines;
    std::vector<std::unique_ptr<Transport>> household;
    for (int player = 0; player < 2; ++player) {
        lines.emplace_back(
            server.port(), [](bool, int) { return false; }, 300ms);
        household.push_back(std::make_unique<Transport>(Transport::Options{}));
        household.back()->connect("127.0.0.1", lines.back().port());
    }
    int connected_there = 0;
    std::vector<int> echoes(household.size());
    std::vector<bool> in(household.size()), dropped(household.size());
    const auto serve = [&] {
        for (LossyRelay& line : lines) line.pump();
        while (const auto event = server.poll()) {
            connected_there += event->kind == Transport::Event::Kind::connected;
            if (event->kind == Transport::Event::Kind::message) server.send(event->peer, event->message);
        }
        for (std::size_t player = 0; player < household.size(); ++player) {
            while (const auto event = household[player]->poll()) {
                using enum Transport::Event::Kind;
                if (event->kind == connected) in[player] = true, household[player]->send(0, "hello");
                if (event->kind == message) ++echoes[player];
                if (event->kind != connected && event->kind != message) dropped[player] = true;
            }
        }
    };
    const auto both_answered = [&] {
        return std::ranges::all_of(lines, [](auto& line) { return line.to_client() >= 2; });
    };
    for (const auto end = Clock::now() + 2s; !both_answered() && Clock::now() < end; std::this_thread::sleep_for(1ms))
        serve();
    // Each has its token and its answer, and its acknowledgement is on its way.
    ASSERT_TRUE(both_answered());
    {
        // Strangers from many addresses send back their tokens and go no further: they take every place left, and
        // more keep coming, from addresses that hold none, while the household's acknowledgements are on their way
        // and for a while after, past the time after which the strangers' own make way for newer ones.
        const HandshakeFlood strangers(
            {.port = server.port(), .addresses = 500, .per_second = 5000, .answering = true, .block = 7});
        for (const auto end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(1ms)) serve();
        EXPECT_GT(strangers.requests(), 5000u);
    }
    EXPECT_EQ(connected_there, 2);
    EXPECT_EQ(in, std::vector<bool>(2, true));
    EXPECT_EQ(echoes, std::vector<int>(2, 1));
    // And they are still there.
    for (const auto& player : household) player->send(0, "still here");
    for (const auto end = Clock::now() + 1s;
         std::ranges::any_of(echoes, [](int n) { return n < 2; }) && Clock::now() < end;
         std::this_thread::sleep_for(1ms))
        serve();
    EXPECT_EQ(echoes, std::vector<int>(2, 2));
    EXPECT_EQ(dropped, std::vector<bool>(2, false));
}

/// True once `done` is, within that long of real time, with the server and the racers at work meanwhile.
bool all_matched(RoomHost& host, std::list<Racer>& racers, Clock::duration limit) {
    return within(limit, host, racers, [&] { return std::ranges::all_of(racers, &Racer::matched); });
}

TEST(RoomHost, HonestPairsMatchDuringAFloodOfHandshakesFromAThousandAddresses) {
    // The six honest racers all come from 127.0.0.1.
    RoomHost host("127.0.0.1", 0, {.players_per_address = 6});
    // The rate that kept every honest pair out before handshakes had to show that their senders hear the answers.
    const HandshakeFlood flood({.port = host.port(), .addresses = 1000, .per_second = 60'000});
    std::list<Racer> racers;
    // The flood is in full swing first.
    within(500ms, host, racers, [] { return false; });
    const auto start = Clock::now();
    for (int pair = 0; pair < 3; ++pair) {
        racers.emplace_back(host.port());
        ASSERT_TRUE(within(3s, host, racers, [&] { return racers.back().waiting(); })) << "pair " << pair;
        racers.emplace_back(host.port());
        ASSERT_TRUE(all_matched(host, racers, 3s)) << "pair " << pair;
    }
    EXPECT_GT(double(flood.requests()), 0.5 * 60'000 * std::chrono::duration<double>(Clock::now() - start).count())
        << "the flood kept up";
}

TEST(RoomHost, HonestPairsMatchWhileAddressesThatSendBackTheirTokensHoldEveryHandshakePlaceTheyMay) {
    // Enough addresses, at four handshakes each, to hold every place that the server lets handshakes wait in: each
    // address's handshakes beyond its second make way for one from an address that has none. Or more addresses than
    // there are such places, at one each: the handshakes that have waited longer than an honest client needs make way
    // for a newcomer, and once theirs have been given up those addresses keep to half of the places.
    constexpr int most = RoomHost::Limits{}.players;
    for (const auto& [players, addresses] :
         {std::pair{most, 64}, std::pair{100, 12}, std::pair{most, 300}, std::pair{100, 60}}) {
        SCOPED_TRACE(fmt::format("{} players, {} addresses", players, addresses));
        RoomHost host("127.0.0.1", 0, {.players = players});
        const HandshakeFlood flood(
            {.port = host.port(), .addresses = addresses, .per_second = 2000, .answering = true, .block = 3});
        std::list<Racer> racers;
        within(500ms, host, racers, [] { return false; });
        // Short of the six seconds after which a client gives up on the server.
        for (int pair = 0; pair < 2; ++pair) {
            racers.emplace_back(host.port());
            ASSERT_TRUE(within(5s, host, racers, [&] { return racers.back().waiting(); })) << "pair " << pair;
            racers.emplace_back(host.port());
            ASSERT_TRUE(all_matched(host, racers, 5s)) << "pair " << pair;
        }
    }
}

TEST(RoomHost, AFullServerTellsANewcomerSoDuringAFloodFromSixteenAddresses) {
    RoomHost host("127.0.0.1", 0, {.players = 2});
    std::list<Racer> racers;
    racers.emplace_back(host.port());
    ASSERT_TRUE(within(3s, host, racers, [&] { return racers.back().waiting(); }));
    racers.emplace_back(host.port());
    ASSERT_TRUE(all_matched(host, racers, 3s));
    // Forged requests, and requests that send back their tokens and go no further.
    const HandshakeFlood forged({.port = host.port(), .addresses = 16, .per_second = 5000});
    const HandshakeFlood answering(
        {.port = host.port(), .addresses = 16, .per_second = 2000, .answering = true, .block = 2});
    for (int newcomer = 0; newcomer < 3; ++newcomer) {
        Transport client({});
        client.connect("127.0.0.1", host.port());
        std::optional<Transport::Event> outcome;
        ASSERT_TRUE(within(3s, host, racers, [&] {
            if (auto event = client.poll()) outcome = std::move(event);
            return outcome.has_value();
        }));
        EXPECT_EQ(outcome->kind, Transport::Event::Kind::turned_away);
        // Full, which the game tells its player as such, and not that the address has all its places.
        EXPECT_EQ(outcome->reason, Transport::full);
    }
    EXPECT_TRUE(std::ranges::all_of(racers, &Racer::matched));
}

TEST(RoomHost, AHundredPlacesAdmitHonestPlayersDuringAFloodFromAHundredAddresses) {
    // The honest players all come from one address here.
    RoomHost host("127.0.0.1", 0, {.players = 100, .players_per_address = 20});
    const HandshakeFlood flood({.port = host.port(), .addresses = 100, .per_second = 1000});
    std::list<Racer> racers;
    for (int pair = 0; pair < 10; ++pair) {
        racers.emplace_back(host.port());
        ASSERT_TRUE(within(3s, host, racers, [&] { return racers.back().waiting(); })) << "pair " << pair;
        racers.emplace_back(host.port());
    }
    EXPECT_TRUE(all_matched(host, racers, 3s));
}

/// Hears how its connection ends.
struct Ending : Callbacks {
    std::optional<DisconnectCause> cause;
    void OnDisconnected(DisconnectCause why) override { cause = why; }
};

TEST(RoomHost, AnIdlePlayerAndARoomThatWaitedTooLongAreLetGoAndToldWhy) {
    Ration::Clock::time_point now = Ration::Clock::now();
    RoomHost host("127.0.0.1", 0, {}, [&] { return now; });
    struct Case {
        const char* who;
        std::function<void(RoomClient&)> after_hello;
        Ration::Clock::duration limit;
        DisconnectCause cause;
    };
    const Case cases[] = {
        {"in no room", [](RoomClient&) {}, RoomServer::most_idle, DisconnectCause::idle},
        {"in a room of its own naming",
         [](RoomClient& client) {
             client.send(CreateRoom{"ab12", {.listed = false}});
         },
         RoomServer::most_waiting, DisconnectCause::room_given_up},
        {"in a room that the server named",
         [](RoomClient& client) {
             client.send(CreateRoom{"", {}});
         },
         RoomServer::most_waiting, DisconnectCause::room_given_up},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.who);
        Scene scene{{}};
        Ending& ending = scene.add_object().add<Ending>();
        RoomClient& client = scene.system<RoomClient>();
        client.server_port = host.port();
        client.connect();
        std::list<Racer> none;
        const auto step = [&] {
            while (host.serve(0)) continue;
            scene.run_frame(1.0f / 60);
        };
        ASSERT_TRUE(within(3s, host, none, [&] { return step(), client.send(SetNickname{"Ann"}); }));
        test.after_hello(client);
        for (const auto end = Clock::now() + 100ms; Clock::now() < end;) step();
        const auto started = now;
        // Just short of the limit, it stays; at it, it goes.
        now = started + test.limit - 1s;
        for (const auto end = Clock::now() + 1500ms; Clock::now() < end;) step();
        EXPECT_FALSE(ending.cause);
        now = started + test.limit;
        ASSERT_TRUE(within(3s, host, none, [&] { return step(), ending.cause.has_value(); }));
        EXPECT_EQ(ending.cause, test.cause);
    }
    // One that never even says hello.
    Transport silent({});
    silent.connect("127.0.0.1", host.port());
    std::optional<Transport::Event> last;
    std::list<Racer> none;
    const auto step = [&] {
        while (const auto event = silent.poll()) last = event;
        return last && last->kind != Transport::Event::Kind::connected;
    };
    ASSERT_TRUE(within(3s, host, none, [&] { return step(), host.server().client_count() == 1; }));
    now += RoomServer::most_idle;
    ASSERT_TRUE(within(3s, host, none, step));
    EXPECT_EQ(last->kind, Transport::Event::Kind::closed_by_peer);
    EXPECT_EQ(last->reason, closed_as_idle);
    EXPECT_EQ(host.server().client_count(), 0u);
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

/// Connections from one address that finish their handshakes and then say nothing, as one who holds places would.
class Holder {
public:
    Holder(int port, const std::string& from, int connections) : left_(connections) {
        ENetAddress own{};
        enet_address_set_host(&own, from.c_str());
        enet_address_set_host(&server_, "127.0.0.1");
        server_.port = enet_uint16(port);
        host_ = enet_host_create(&own, std::size_t(connections), 1, 0, 0);
        if (!host_) throw std::runtime_error("cannot send from " + from);
        host_->intercept = take_token;
    }
    ~Holder() { enet_host_destroy(host_); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    /// Asks for one more connection while fewer than `at_once` are unfinished.
    void ask(int at_once) {
        if (left_ > 0 && asking_ < at_once && enet_host_connect(host_, &server_, 1, 0)) --left_, ++asking_;
    }
    void pump() {
        for (ENetEvent event{}; enet_host_service(host_, &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                --asking_, ++held_;
                event.peer->data = this;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                event.peer->data ? --held_ : --asking_;
            }
        }
    }
    /// On each connection, commands that the server must take in order, all but the first that it waits for, each
    /// carrying nothing: without a bound it holds every one until the first comes.
    void send_past_a_gap() {
        for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
            if (peer->state != ENET_PEER_STATE_CONNECTED) continue;
            const auto first = enet_uint16(peer->channels[0].outgoingReliableSequenceNumber + 2);
            for (int sent = 0; sent < 28'000;) {
                std::array<enet_uint8, 1400> datagram{};
                const auto header = ENET_HOST_TO_NET_16(
                    enet_uint16(peer->outgoingPeerID | peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
                std::memcpy(datagram.data(), &header, sizeof header);
                std::size_t length = sizeof header;
                for (; length + sizeof(ENetProtocolSendReliable) <= datagram.size() && sent < 28'000; ++sent) {
                    ENetProtocolSendReliable command{};
                    command.header.command = ENET_PROTOCOL_COMMAND_SEND_RELIABLE;
                    command.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(enet_uint16(first + sent));
                    std::memcpy(datagram.data() + length, &command, sizeof command);
                    length += sizeof command;
                }
                const ENetBuffer buffer{.data = datagram.data(), .dataLength = length};
                enet_socket_send(host_->socket, &server_, &buffer, 1);
            }
        }
    }

    /// It has asked for all its connections, and heard how each went.
    bool settled() const { return left_ == 0 && asking_ == 0; }
    int held() const { return held_; }

private:
    /// Sends back the server's token in the request that it answers.
    static int ENET_CALLBACK take_token(ENetHost* host, ENetEvent* /*event*/) {
        if (host->receivedDataLength != 12 || host->receivedData[0] != 0x0f || host->receivedData[1] != 0xff) return 0;
        enet_uint32 connect_id = 0, token = 0;
        std::memcpy(&connect_id, host->receivedData + 4, 4);
        std::memcpy(&token, host->receivedData + 8, 4);
        for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
            if (peer->state != ENET_PEER_STATE_CONNECTING || peer->connectID != connect_id) continue;
            for (ENetList* list : {&peer->sentReliableCommands, &peer->outgoingCommands})
                for (ENetListIterator at = enet_list_begin(list); at != enet_list_end(list); at = enet_list_next(at)) {
                    auto* command = reinterpret_cast<ENetOutgoingCommand*>(at);
                    if ((command->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
                        continue;
                    command->command.connect.data = token;
                    // Sent again at once.
                    command->sentTime = host->serviceTime - command->roundTripTimeout;
                    peer->nextTimeout = host->serviceTime;
                }
        }
        return 1;
    }

    ENetHost* host_ = nullptr;
    ENetAddress server_{};
    int left_, asking_ = 0, held_ = 0;
};

TEST(RoomHost, APlayerWhoSendsPastAGapMakesTheServerHoldLittle) {
    const Ration::Clock::time_point now = Ration::Clock::now();
    RoomHost host("127.0.0.1", 0, {}, [&] { return now; });
    Holder holder(host.port(), "127.10.0.1", RoomHost::Limits{}.players_per_address);
    std::list<Racer> none;
    ASSERT_TRUE(within(5s, host, none, [&] { return holder.ask(2), holder.pump(), holder.settled(); }));
    ASSERT_EQ(holder.held(), RoomHost::Limits{}.players_per_address);
    holder.send_past_a_gap();
    within(1s, host, none, [&] { return holder.pump(), false; });
    // Each connection sends some 28,000 commands past its gap, and the library would hold every one of them.
    const Transport::Held held = host.transport().held();
    EXPECT_GT(held.commands, 0u);
    EXPECT_LE(held.commands, std::size_t(holder.held()) * Transport::most_commands_ahead);
    EXPECT_EQ(host.server().client_count(), std::size_t(holder.held())) << "the connections go on";
}

TEST(RoomHost, HoldingEveryPlaceTakesMoreThanAFewHundredAddresses) {
    // On a clock that stands still, so that nobody is let go for idling.
    const Ration::Clock::time_point now = Ration::Clock::now();
    RoomHost host("127.0.0.1", 0, {}, [&] { return now; });
    // One address short of all the places, each asking for twice what it may hold.
    constexpr int addresses = 999, each = 8;
    std::list<Holder> holders;
    for (int i = 0; i < addresses; ++i)
        holders.emplace_back(host.port(), fmt::format("127.9.{}.{}", i / 250, 1 + i % 250), each);
    std::list<Racer> racers;
    const auto hold = [&] {
        for (Holder& holder : holders) holder.ask(2), holder.pump();
        return std::ranges::all_of(holders, &Holder::settled);
    };
    ASSERT_TRUE(within(30s, host, racers, hold));
    int held = 0;
    for (const Holder& holder : holders) held += holder.held();
    // A holder may count a connection that the server gave up as a handshake after answering it, until it times out.
    const int seated = int(host.server().client_count()), most = addresses * RoomHost::Limits{}.players_per_address;
    EXPECT_GE(held, seated);
    EXPECT_LE(seated, most);
    EXPECT_GT(seated, most - addresses / 10) << "the holders took nearly all that they may";
    EXPECT_LT(most, RoomHost::most_players);
    // Two strangers still meet.
    racers.emplace_back(host.port());
    ASSERT_TRUE(within(3s, host, racers, [&] { return hold(), racers.back().waiting(); }));
    racers.emplace_back(host.port());
    EXPECT_TRUE(within(3s, host, racers, [&] { return hold(), std::ranges::all_of(racers, &Racer::matched); }));
}

}  // namespace
}  // namespace brinehold::rooms
