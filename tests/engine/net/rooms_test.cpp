#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>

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
    // Each alternative is tried on every room, so a filter has only a few, of a few conditions each.
    const auto repeated = [](std::size_t times, const std::string& first, const std::string& more) {
        std::string text = first;
        for (std::size_t i = 1; i < times; ++i) text += more;
        return text;
    };
    EXPECT_EQ(Filter::parse(repeated(Filter::most_alternatives, "C0 = 3", ";C0 = 3"))->size(),
              Filter::most_alternatives);
    EXPECT_FALSE(Filter::parse(repeated(Filter::most_alternatives + 1, "C0 = 3", ";C0 = 3")));
    EXPECT_TRUE(Filter::parse(repeated(Filter::most_conditions - 1, "C0 BETWEEN 1 AND 3", " AND C0 = 3")));
    EXPECT_FALSE(Filter::parse(repeated(Filter::most_conditions, "C0 BETWEEN 1 AND 3", " AND C0 = 3")));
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
    // A name belongs to one room, for each version of the game.
    say(1, room("mine", "a"));
    ASSERT_TRUE(last<CreateFailed>(1));
    EXPECT_EQ(last<CreateFailed>(1)->reason, name_is_taken);
    say(4, room("mine", "a"));
    EXPECT_TRUE(last<RoomJoined>(4));
    say(1, SetRoomProperties{{{"C1", 5}}});
    EXPECT_TRUE(last<CreateFailed>(0)) << "heard nothing more";
    say(2, JoinRoom{"mine"});
    EXPECT_TRUE(last<PlayerEntered>(0));
    say(3, JoinRoom{"mine"});
    ASSERT_TRUE(last<JoinFailed>(3));
    EXPECT_EQ(last<JoinFailed>(3)->reason, room_is_full);
    server.forget(0);
    server.forget(2);
    EXPECT_EQ(server.room_count(), 1u);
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
    /// The passcode that the server drew for the private room, or why it was refused.
    std::string open_private(int client) {
        server.receive(client, encode(CreateRoom{"", {.listed = false, .max_players = 2}}));
        if (const auto* refused = std::get_if<CreateFailed>(&inboxes[client].back())) return refused->reason;
        return std::get<RoomJoined>(inboxes[client].back()).name;
    }
    /// The reason that the private room of the host's naming was refused, or "opened".
    std::string host(int client, const std::string& code) {
        server.receive(client, encode(CreateRoom{code, {.listed = false, .max_players = 2}}));
        const auto* refused = std::get_if<CreateFailed>(&inboxes[client].back());
        return refused ? refused->reason : "opened";
    }
};

TEST_F(Passcodes, ATakenNameRefusesTheSecondHostCostsATryAndTheGuestStillReachesTheFirst) {
    const int first = arrive(host_address);
    ASSERT_EQ(host(first, "q7x2"), "opened");

    // Refused twice, then a miss by joining: one ration for both, and the right code is refused unseen after it.
    int second = arrive(guesser_address);
    EXPECT_EQ(host(second, "q7x2"), name_is_taken);
    EXPECT_EQ(host(second, "q7x2"), name_is_taken);
    EXPECT_EQ(join(second, "zzzz"), no_such_room);
    ASSERT_EQ(RoomServer::guesses_per_client.free_tries, 3);
    EXPECT_EQ(wait_after_tries(host(second, "q7x2")), RoomServer::guesses_per_client.first_wait);
    EXPECT_EQ(wait_after_tries(join(second, "q7x2")), RoomServer::guesses_per_client.first_wait);
    EXPECT_EQ(wait_after_tries(host(second, "b3k9")), RoomServer::guesses_per_client.first_wait);

    // The first host's guest reaches the first host, whoever else tried its code.
    const int guest = arrive(friend_address);
    ASSERT_EQ(join(guest, "q7x2"), "seated");
    const auto& joined = std::get<RoomJoined>(inboxes[guest].back());
    EXPECT_EQ(joined.name, "q7x2");
    ASSERT_EQ(joined.players.size(), 2u);
    EXPECT_EQ(joined.players.front().id, 1);
    ASSERT_TRUE(std::holds_alternative<PlayerEntered>(inboxes[first].back()));
    EXPECT_EQ(std::get<PlayerEntered>(inboxes[first].back()).player.id, joined.own_id);

    // Trying again draws another code, which opens once the wait is over.
    now += RoomServer::guesses_per_client.first_wait;
    EXPECT_EQ(host(second, "b3k9"), "opened");
    EXPECT_EQ(server.room_count(), 2u);
}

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

/// A guesser's way of trying a code: it says "found" if the code is held, "free" if it is not, or else why it was
/// refused.
struct Probe {
    const char* name;
    std::function<std::string(Passcodes&, int guesser, const std::string& code)> attempt;
    friend void PrintTo(const Probe& probe, std::ostream* out) { *out << probe.name; }
};

const Probe by_joining{"ByJoining", [](Passcodes& test, int guesser, const std::string& code) {
                           const std::string answer = test.join(guesser, code);
                           return answer == "seated" ? "found" : answer == no_such_room ? "free" : answer;
                       }};
const Probe by_hosting{"ByHosting", [](Passcodes& test, int guesser, const std::string& code) {
                           const std::string answer = test.host(guesser, code);
                           if (answer != "opened") return answer == name_is_taken ? "found" : answer;
                           // Out again at once, ready for the next code.
                           test.server.receive(guesser, encode(LeaveRoom{}));
                           return std::string("free");
                       }};

struct GuessingForADay : Passcodes, testing::WithParamInterface<Probe> {};

INSTANTIATE_TEST_SUITE_P(Passcodes, GuessingForADay, testing::Values(by_joining, by_hosting),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(GuessingForADay, AThousandAddressesFindNoCodeAndTheGuestStillGetsIn) {
    const auto& probe = GetParam().attempt;
    constexpr std::string_view alphabet = passcode_alphabet;
    const std::string code = open_private(arrive(host_address));
    ASSERT_EQ(code.size(), passcode_length);
    const int codes = int(std::pow(36.0, 4));
    // Which codes a guesser tries first is luck, and so is whether it hits this one among them: it starts just past
    // it, so that what this measures is how many it may try.
    int next_code = 1;
    for (std::size_t i = 0, weight = 1; i < passcode_length; ++i, weight *= alphabet.size())
        next_code += int(alphabet.find(code[i]) * weight);

    // Each address tries the codes in turn, one connection after another, as often as it is let: a few of them one
    // try a minute between them, as often as the whole server lets misses go on the gentle terms, and the rest in a
    // burst every ten minutes.
    constexpr int addresses = 1000, paced = 20;
    std::vector<int> guessers;
    for (int address = 0; address < addresses; ++address) guessers.push_back(arrive(100 + address));
    int evaluated = 0;
    const auto guess_once = [&](int address) {
        if (HasFailure()) return false;
        int& guesser = guessers[std::size_t(address)];
        std::string guess;
        for (int n = next_code % codes, i = 0; i < 4; ++i, n /= 36) guess += alphabet[std::size_t(n % 36)];
        std::string answer = probe(*this, guesser, guess);
        if (wait_after_tries(answer)) {
            // A connection that is cut off makes way for a new one from its address.
            server.forget(guesser);
            answer = probe(*this, guesser = arrive(100 + address), guess);
            if (wait_after_tries(answer)) return false;
        }
        EXPECT_EQ(answer, "free") << "after " << evaluated << " tries";
        ++next_code, ++evaluated;
        return answer == "free";
    };
    const auto start = now;
    for (int minute = 0; now - start < std::chrono::hours(24); now += std::chrono::minutes(1), ++minute) {
        guess_once(minute % paced);
        if (minute % 10 == 0)
            for (int address = paced; address < addresses; ++address)
                while (guess_once(address)) continue;
    }
    ASSERT_FALSE(HasFailure());
    // Before the whole server's ration, these addresses tried some 112,000 codes a day. Now each has the three tries
    // that a friend's two typos and the right code need, and the whole server lets no more than a miss a minute go
    // on the gentle terms.
    const int day_of_gentle_misses =
        RoomServer::gentle_misses + int(std::chrono::hours(24) / RoomServer::gentle_miss_every);
    EXPECT_LE(evaluated, addresses * RoomServer::guesses_per_address_under_siege.free_tries + day_of_gentle_misses);
    RecordProperty("codes_tried_in_a_day", evaluated);
    // Against a handful of addresses on the gentle terms alone, trying the same way among the 6,561 codes of four
    // digits from 1 to 9 that the game once used, the thousand are far less likely to find a given room's code.
    int handful = 0;
    for (int address = 0; address < 5; ++address) {
        Ration ration(RoomServer::guesses_per_address);
        for (auto at = start; at - start < std::chrono::hours(24); at += std::chrono::minutes(10))
            for (; !ration.wait(at); ++handful) ration.miss(at);
    }
    RecordProperty("codes_a_handful_tried", handful);
    EXPECT_LT(double(evaluated) / std::pow(36.0, 4), double(handful) / std::pow(9.0, 4) / 20);

    // A friend with a typo or two, and then the right code, from an address of its own, is never kept waiting.
    const int guest = arrive(friend_address);
    EXPECT_EQ(join(guest, "zzzz"), no_such_room);
    EXPECT_EQ(join(guest, "zzzy"), no_such_room);
    EXPECT_EQ(join(guest, code), "seated");
}

TEST_F(Passcodes, TheServerDrawsEveryCodeAndOpeningARoomCostsNoTry) {
    // A thousand addresses open three private rooms each, as often as their players like.
    std::set<std::string> codes;
    std::array<std::set<char>, passcode_length> seen;
    constexpr int addresses = 1000, rooms_each = 3;
    for (int address = 0; address < addresses; ++address)
        for (int room = 0; room < rooms_each; ++room) {
            const int host = arrive(100 + address);
            for (int again = 0; again < 4; ++again) {
                const std::string code = open_private(host);
                ASSERT_EQ(code.size(), passcode_length) << code;
                ASSERT_EQ(code.find_first_not_of(passcode_alphabet), std::string::npos) << code;
                for (std::size_t i = 0; i < passcode_length; ++i) seen[i].insert(code[i]);
                if (again < 3) server.receive(host, encode(LeaveRoom{}));
            }
            codes.insert(std::get<RoomJoined>(inboxes[host].back()).name);
        }
    EXPECT_EQ(codes.size(), std::size_t(addresses * rooms_each)) << "no two open rooms share a code";
    for (const auto& characters : seen) EXPECT_EQ(characters.size(), passcode_alphabet.size());

    // All that opening cost the hosts nothing: each address still has its own free tries, and its friend's typo
    // brings no wait.
    const int host = arrive(100), guest = arrive(100 + addresses - 1);
    EXPECT_EQ(join(host, "!!!!"), no_such_room);
    EXPECT_EQ(join(guest, "!!!!"), no_such_room);
    EXPECT_EQ(join(guest, *codes.begin()), "seated");
}

TEST_F(Passcodes, AnAddressHoldsOnlyAFewPrivateRooms) {
    for (int room = 0; room < RoomServer::rooms_by_name_per_address; ++room) {
        const int hosting = arrive(host_address);
        if (room % 2 == 0)
            ASSERT_EQ(open_private(hosting).size(), passcode_length);
        else
            ASSERT_EQ(host(hosting, fmt::format("r{}", room)), "opened");
    }
    const int one_more = arrive(host_address);
    EXPECT_EQ(open_private(one_more), too_many_rooms);
    EXPECT_EQ(host(one_more, "more"), too_many_rooms);
    server.receive(one_more, encode(CreateRoom{"", {}}));
    EXPECT_TRUE(std::holds_alternative<RoomJoined>(inboxes[one_more].back())) << "matchmaking finds this one";
    const int elsewhere = arrive(friend_address);
    EXPECT_EQ(open_private(elsewhere).size(), passcode_length);
}

TEST_F(Passcodes, IdleClientsAndRoomsThatWaitTooLongAreLetGoAtTheirLimits) {
    const int idle = arrive(host_address), searching = arrive(host_address), host = arrive(host_address),
              waiting_alone = arrive(guesser_address), guest = arrive(friend_address);
    server.receive(host, encode(CreateRoom{"ab12", {.listed = false}}));
    server.receive(waiting_alone, encode(CreateRoom{"", {}}));
    constexpr int silent = 50;
    server.arrive(silent, guesser_address);
    const auto start = now;
    now = start + RoomServer::most_idle - std::chrono::seconds(1);
    server.receive(searching, encode(JoinRandomRoom{{}, 2, {"nowhere", false}, ""}));
    EXPECT_TRUE(server.sweep().empty());
    now = start + RoomServer::most_idle;
    using Why = RoomServer::Parting::Why;
    const auto parted = [](const std::vector<RoomServer::Parting>& all) {
        std::vector<std::pair<int, Why>> pairs;
        for (const auto& parting : all) pairs.emplace_back(parting.client, parting.why);
        return pairs;
    };
    EXPECT_EQ(parted(server.sweep()),
              (std::vector<std::pair<int, Why>>{{idle, Why::idle}, {guest, Why::idle}, {silent, Why::idle}}));
    now = start + RoomServer::most_idle * 2;
    EXPECT_EQ(parted(server.sweep()), (std::vector<std::pair<int, Why>>{{searching, Why::idle}}));

    now = start + RoomServer::most_waiting - std::chrono::seconds(1);
    EXPECT_TRUE(server.sweep().empty());
    now = start + RoomServer::most_waiting;
    EXPECT_EQ(parted(server.sweep()),
              (std::vector<std::pair<int, Why>>{{host, Why::room_given_up}, {waiting_alone, Why::room_given_up}}))
        << "a room that the server named waits no longer than one that its host did";
    EXPECT_EQ(server.room_count(), 0u);
}

TEST_F(Passcodes, SilentHoldersOfRoomsAreLetGoAndRacersWhoPlayAsTheGameDoesNeverAre) {
    using namespace std::chrono_literals;
    using Why = RoomServer::Parting::Why;
    const auto start = now;
    std::map<int, std::pair<Why, Ration::Clock::duration>> parted;
    // Its host has the server look round every second; every ten is close enough here.
    const auto pass = [&](Ration::Clock::duration span) {
        for (const auto end = now + span; now < end;) {
            now = std::min(end, now + 10s);
            for (const auto& parting : server.sweep())
                parted.emplace(parting.client, std::pair(parting.why, now - start));
        }
    };
    const char* const flags[] = {"SYNC_location_loaded", "SYNC_race_start", "SYNC_countdown_ready", "SYNC_race_over"};
    const auto raise = [&](int racer, const char* flag, bool value = true) {
        server.receive(racer, encode(SetPlayerProperties{{{flag, value}}}));
    };
    // As the game seeks a rival: the oldest room that fits, else one of its own; then in it, its networked object
    // and its flags, lowered.
    const auto seek = [&](int racer) {
        server.receive(racer, encode(JoinRandomRoom{{}, 2, {}, ""}));
        if (std::holds_alternative<JoinRandomFailed>(inboxes[racer].back()))
            server.receive(racer, encode(CreateRoom{"", {.max_players = 2}}));
        server.receive(racer, encode(Instantiate{"race_messenger", {0, 5, 0}}));
        for (const char* flag : flags) raise(racer, flag, false);
    };

    // Two that find each other, and one in a room of its own, and none of them ever says another word.
    const int holder = arrive(guesser_address), partner = arrive(guesser_address), alone = arrive(guesser_address);
    seek(holder), seek(partner), seek(alone);
    pass(RoomServer::most_waiting);
    // Two honest racers: the first waits for the second almost as long as a room may.
    const int first = arrive(host_address);
    seek(first);
    pass(RoomServer::most_waiting - 1min);
    const int second = arrive(friend_address);
    seek(second);
    ASSERT_EQ(server.room_count(), 2u) << "the second found the first";
    // Race after race, each as long as a race may go without a word.
    for (int race = 0; race < 8; ++race) {
        for (const char* flag : {flags[0], flags[1], flags[2]}) {
            pass(30s);
            for (const int racer : {first, second}) raise(racer, flag);
        }
        pass(RoomServer::most_silent - 1s);
        for (const int racer : {first, second}) raise(racer, flags[3]);
        pass(2min);
        for (const int racer : {first, second})
            for (const char* flag : flags) raise(racer, flag, false);
    }
    const std::map<int, std::pair<Why, Ration::Clock::duration>> expected{
        {holder, {Why::idle, RoomServer::most_silent}},
        {partner, {Why::idle, RoomServer::most_silent}},
        {alone, {Why::room_given_up, RoomServer::most_waiting}}};
    EXPECT_EQ(parted, expected);
    EXPECT_EQ(server.client_count(), 2u);
    EXPECT_EQ(server.room_count(), 1u);
}

TEST(RoomRefusals, AWaitIsReadOnlyFromARefusalForTooManyTries) {
    EXPECT_EQ(wait_after_tries(too_many_tries(std::chrono::minutes(15))), std::chrono::minutes(15));
    for (const char* reason : {"the room is full", "too many tries, wait -5 s", "too many tries, wait 5 minutes",
                               "too many tries, wait 9223372036854775807 s"})
        EXPECT_EQ(wait_after_tries(reason), std::nullopt) << reason;
}

}  // namespace
}  // namespace brinehold::rooms
