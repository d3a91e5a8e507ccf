#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/net/rooms/filter.h"
#include "engine/net/rooms/room_server.h"

namespace brinehold::rooms {
namespace {

TEST(RoomFilter, ComparesNumbersAndTextsAndRefusesAnythingElse) {
    const Properties room{{"C0", 3}, {"C1", std::string("o'; DROP")}};
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"", true},
        {"C0 = 3 AND C1 = " + quoted(std::string_view("o'; DROP")) + ";", true},
        {"C0 between -1 and 3 AND C0 <> 2 AND C0>=3 AND C1 < 'p'", true},
        {"C0 BETWEEN 4 AND 9", false},
        {"C0 > 3", false},
        {"C0 = '3'", false},
        {"C9 != 1", false},
        {"C0 = 3 OR 1 = 1", std::nullopt},
        {"C1 = 'open", std::nullopt},
        {"C0 = 99999999999", std::nullopt},
        {"C0 = 3 AND", std::nullopt},
        {"C0 = 3;;", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto filters = Filter::parse(text);
        EXPECT_EQ(filters ? std::optional(filters->front().passes(room)) : std::nullopt, expected) << text;
    }
}

struct RoomRules : testing::Test {
    std::map<int, std::vector<Reply>> inboxes;
    RoomServer server{[this](int client, const Reply& reply) { inboxes[client].push_back(reply); }, 1};
    const Lobby lobby{"races", true};

    RoomRules() {
        for (int client = 0; client < 5; ++client) say(client, Hello{client == 4 ? "old" : "new"});
    }
    bool say(int client, const Request& request) { return server.receive(client, encode(request)); }
    template <class T>
    const T* last(int client) {
        return std::get_if<T>(&inboxes[client].back());
    }
    CreateRoom room(const std::string& name, const std::string& license, bool listed = true) {
        return {name, {listed, 2, {{"C1", license}, {"secret", 1}}, {"C1"}}, lobby};
    }
};

TEST_F(RoomRules, MatchmakingTriesAlternativesInOrderAndSeesOnlyWhatIsListed) {
    say(0, room("hidden", "b", false));
    say(1, room("first", "a"));
    say(2, room("second", "b"));
    say(3, JoinRandomRoom{{}, 2, lobby, "secret = 1"});
    EXPECT_TRUE(last<JoinRandomFailed>(3));
    say(4, JoinRandomRoom{{}, 2, lobby, ""});
    EXPECT_TRUE(last<JoinRandomFailed>(4)) << "another version";
    say(3, JoinRandomRoom{{}, 2, lobby, "C1 = 'b';C1 = 'a'"});
    ASSERT_TRUE(last<RoomJoined>(3));
    EXPECT_EQ(last<RoomJoined>(3)->name, "second");
}

TEST_F(RoomRules, AClientHoldsOneRoomAndChangesNoOther) {
    say(0, room("mine", "a"));
    say(0, room("another", "a"));
    EXPECT_TRUE(last<CreateFailed>(0));
    say(1, room("mine", "a"));
    EXPECT_TRUE(last<CreateFailed>(1));
    say(1, SetRoomProperties{{{"C1", 5}}});
    EXPECT_TRUE(last<CreateFailed>(0)) << "heard nothing more";
    server.forget(0);
    EXPECT_EQ(server.room_count(), 0u);
}

TEST_F(RoomRules, AClientThatBreaksTheProtocolIsDroppedAndTheRoomGoesOn) {
    Properties many;
    for (std::size_t i = 0; i < most_entries; ++i) many[std::to_string(i)] = true;
    const Bytes whole = encode(SetPlayerProperties{{{"ready", true}}});
    const Bytes offences[] = {"",
                              whole.substr(0, whole.size() - 1),
                              whole + "x",
                              encode(Hello{"new"}),
                              encode(SetNickname{std::string(longest_text + 1, 'x')}),
                              encode(SetPlayerProperties{many}),
                              encode(CreateRoom{"", {.max_players = 1000}})};
    say(0, room("room", "a"));
    server.forget(1);
    for (const Bytes& offence : offences) {
        ASSERT_TRUE(say(1, Hello{"new"}) && say(1, JoinRoom{"room"}) && server.receive(1, whole));
        EXPECT_FALSE(server.receive(1, offence));
        EXPECT_TRUE(last<PlayerLeft>(0));
    }
    EXPECT_FALSE(say(9, JoinRoom{"room"})) << "without a hello";
    EXPECT_EQ(server.client_count(), 4u);
}

/// Private rooms on a server whose clock the test moves, with clients from several addresses.
struct Passcodes : testing::Test {
    static constexpr RoomServer::Address host_address = 1, guesser_address = 2, friend_address = 3;
    Ration::Clock::time_point now;
    std::map<int, std::vector<Reply>> inboxes;
    RoomServer server{[this](int client, const Reply& reply) { inboxes[client].push_back(reply); }, 1,
                      [this] { return now; }};
    int clients = 0;

    int arrive(RoomServer::Address from) {
        server.receive(++clients, encode(Hello{"1"}), from);
        return clients;
    }
    /// The reason that the join was refused, or "seated".
    std::string join(int client, const std::string& code) {
        server.receive(client, encode(JoinRoom{code}));
        const auto* refused = std::get_if<JoinFailed>(&inboxes[client].back());
        return refused ? refused->reason : "seated";
    }
};

TEST_F(Passcodes, AGuesserIsCutOffAndTheHonestGuestStillGetsIn) {
    server.receive(arrive(host_address), encode(CreateRoom{"4321", {.listed = false, .max_players = 2}}));
    auto wrong_codes = [code = 0]() mutable { return fmt::format("{:04}", code++); };

    int guesser = arrive(guesser_address);
    for (int i = 0; i < RoomServer::guesses_per_client.free_tries; ++i)
        ASSERT_EQ(join(guesser, wrong_codes()), no_such_room);
    EXPECT_EQ(wait_after_tries(join(guesser, "4321")), RoomServer::guesses_per_client.first_wait) << "refused unseen";

    // A new connection from the same address has the address's tries left, and then nothing.
    for (int tries = RoomServer::guesses_per_client.free_tries; tries < RoomServer::guesses_per_address.free_tries;) {
        guesser = arrive(guesser_address);
        for (int i = 0;
             i < RoomServer::guesses_per_client.free_tries && tries < RoomServer::guesses_per_address.free_tries;
             ++i, ++tries)
            ASSERT_EQ(join(guesser, wrong_codes()), no_such_room);
    }
    guesser = arrive(guesser_address);
    EXPECT_EQ(wait_after_tries(join(guesser, "4321")), RoomServer::guesses_per_address.first_wait);
    server.receive(guesser, encode(CreateRoom{"4321", {.listed = false}}));
    EXPECT_TRUE(wait_after_tries(std::get<CreateFailed>(inboxes[guesser].back()).reason)) << "a name is a guess too";

    const int guest = arrive(friend_address);
    EXPECT_EQ(join(guest, "4321"), "seated");

    // Each further miss doubles the wait.
    now += RoomServer::guesses_per_address.first_wait;
    EXPECT_EQ(join(guesser, wrong_codes()), no_such_room);
    EXPECT_EQ(wait_after_tries(join(guesser, wrong_codes())), 2 * RoomServer::guesses_per_address.first_wait);
    // And an hour's quiet forgets them.
    now += RoomServer::guesses_per_address.memory;
    EXPECT_EQ(join(arrive(guesser_address), "4321"), std::string(room_is_full));
}

TEST(RoomRefusals, AWaitIsReadOnlyFromARefusalForTooManyTries) {
    EXPECT_EQ(wait_after_tries(too_many_tries(std::chrono::minutes(15))), std::chrono::minutes(15));
    for (const char* reason : {"the room is full", "too many tries, wait -5 s", "too many tries, wait 5 minutes",
                               "too many tries, wait 9223372036854775807 s"})
        EXPECT_EQ(wait_after_tries(reason), std::nullopt) << reason;
}

}  // namespace
}  // namespace brinehold::rooms
