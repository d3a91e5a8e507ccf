/*
 * Plays online races through the real menus against a rooms server and checks how strangers and
 * friends are matched, how the start is agreed, and what the player reads when something fails.
 * The server is a separate process, or a host inside this one where a test moves its clock. Each
 * rival is a second scene with its own client and race network, pointed at the same port. Rivals
 * and the in-process server advance inside the fixture's await loop, beside the player's game, so
 * a test sets something going and then awaits its result. The start handshake needs both racers in
 * one room, so it follows a match.
 */
#include <fmt/format.h>

#include <chrono>
#include <list>
#include <thread>

#include "apps/driver/rooms_process.h"
#include "engine/base/format.h"
#include "engine/net/rooms/room_host.h"
#include "engine/net/rooms/room_server.h"
#include "game/online/menu_multiplayer.h"
#include "game/online/mobile_services_manager.h"
#include "game/online/race_keys.h"
#include "game/online/race_messenger.h"
#include "game/online/race_network.h"
#include "play/play_test.h"
#include "stage/screens/race_page.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

/// Another player: the game's race components in a scene of their own.
struct Rival {
    // Declared before network, which refers to a component inside this scene and is initialised
    // from it.
    Scene scene{{}};
    race_network& network = scene.add_object().add<race_network>();
    bool refused = false, frozen = false;

    explicit Rival(int port) {
        scene.system<rooms::RoomClient>().server_port = port;
        provide_race_messenger(network);
        // The handler holds this Rival's address, so the object has to stay where it was built.
        network.EVENT_join_failed.add([this] { refused = true; });
    }
    // The passcode can be sent once the lobby is joined, so the handler is added before
    // connecting. It captures the passcode by value, because it runs after this call has returned.
    void join(const std::string& passcode) {
        network.is_private = true;
        network.EVENT_lobby_joined.add([=, this] { network.ROOM_join(passcode); });
        network.MASTER_connect();
    }
};

// Looks through the tree under each root. Null means that no messenger has been made yet, which
// shake_hands waits out.
race_messenger* messenger_in(Scene& scene) {
    for (Object* root : scene.roots())
        if (auto* messenger = root->find<race_messenger>()) return messenger;
    return nullptr;
}

// Reads as false outside a room and while the property is not set, so callers can poll it from the
// start.
bool room_flag(Scene& scene, const char* key) {
    const rooms::Room* room = scene.system<rooms::RoomClient>().current_room();
    return room && rooms::property<bool>(room->properties, key).value_or(false);
}

class Race : public PlayTest {
protected:
    // The port goes in after the base class has started the game and before the taps open
    // multiplayer, so that later connections go to this fixture's server.
    void SetUp() override {
        PlayTest::SetUp();
        player.scene().system<rooms::RoomClient>().server_port = server.port;
        play("dismiss\ntap toggle_multiplayer\ntap toggle_mode_multiplayer");
    }

    race_network& network() { return *MobileServicesManager::instance->race_network; }
    Rival& add_rival() { return rivals.emplace_back(server.port); }

    /// The network runs on real time, so this does too.
    void await(const std::function<bool()>& condition) {
        // The limit is real time, not game time. The condition is tested before anything runs, so
        // one that already holds costs no frame. On a timeout the exception carries what the
        // screen shows.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw DriveError("timed out on:\n" + play("look"));
            // A host in this process moves only when it is served here. Repeating until serve
            // returns false lets it catch up before the players take their frames.
            if (local_server)
                while (local_server->serve(0)) continue;
            // A frozen rival gets no frames, so it falls silent without leaving properly.
            for (Rival& rival : rivals)
                if (!rival.frozen) rival.scene.run_frame(Driver::frame_seconds);
            player.step();
            // The server process and the sockets need real time to pass between frames, and this
            // sleep gives it to them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // After the text appears, half a second is played by the player's game alone, without rivals
    // or a local server, and then the screen is audited. An empty result means the audit had
    // nothing to report.
    void await_text(const std::string& text) {
        await([&] { return player.shows(text); });
        player.wait(0.5f);
        EXPECT_EQ(play("audit"), "");
    }

    // Takes both racers through the three stages of the start, in order. Each racer raises a flag
    // of its own, and the room's shared flag has to follow when both are up. At the end both must
    // hold the same start time.
    void shake_hands(Rival& rival) {
        Scene &mine = player.scene(), &theirs = rival.scene;
        await([&] { return messenger_in(mine) && messenger_in(theirs) && rival.network.player_count() == 2; });
        // Each pair is the key a player sets for itself and the key the room then shows to both.
        const std::pair<const char*, const char*> flags[] = {
            {RACE_game_player::SYNC_level_loaded, RACE_game_room::SYNC_level_loaded},
            {RACE_game_player::SYNC_race_start, RACE_game_room::SYNC_race_start},
            {RACE_game_player::SYNC_countdown_ready, RACE_game_room::SYNC_countdown_ready}};
        for (const auto& [own_flag, shared_flag] : flags) {
            // Each player first lowers its flags on arriving.
            await([&] { return lowered_flags(mine) && lowered_flags(theirs); });
            // The rival sends the number 1 where a flag should be true. The check with false
            // passes on that, the check with true does not, and the room's flag stays down until
            // the rival sends a real true.
            messenger_in(theirs)->set_key(own_flag, 1);
            messenger_in(mine)->set_key(own_flag, true);
            await([&] { return rival.network.check_all_player_prop(own_flag, false); });
            EXPECT_FALSE(rival.network.check_all_player_prop(own_flag, true)) << "a number is not a raised flag";
            EXPECT_FALSE(room_flag(theirs, shared_flag));
            messenger_in(theirs)->set_key(own_flag, true);
            await([&] { return room_flag(mine, shared_flag) && room_flag(theirs, shared_flag); });
        }
        // Two clocks that were both still unset would also be equal, so the next line requires a
        // time above zero.
        await([&] { return network().timer_startTime == rival.network.timer_startTime; });
        EXPECT_GT(network().timer_startTime, 0);
    }

    // Takes the presence of the disqualified flag, whatever its value, as the sign that a player's
    // arrival has reached this scene. The room is used without a null check, so both scenes must
    // already be in one.
    static bool lowered_flags(Scene& scene) {
        return std::ranges::all_of(scene.system<rooms::RoomClient>().current_room()->players, [](const auto& entry) {
            return entry.second.properties.contains(RACE_game_player::FLAG_disqualified);
        });
    }

    // Declared before rivals, so it is destroyed after them.
    RoomsProcess server;
    /// One in this process, for a test that moves its clock.
    rooms::RoomHost* local_server = nullptr;
    // A list keeps its elements in place as it grows. Tests hold references from add_rival while
    // adding more rivals, and each rival's handlers point back at it.
    std::list<Rival> rivals;
};

TEST_F(Race, StrangersAreMatchedAndAgreeOnTheStartAndAThirdWaitsAlone) {
    network().match_license = "captain's";
    play("tap race_public\ntap toggle_matchmake");
    await_text("WAITING for other racer");
    Rival& rival = add_rival();
    rival.network.match_license = "captain's";
    rival.network.MASTER_connect();
    await_text("Match made");
    shake_hands(rival);

    Rival& third = add_rival();
    third.network.MASTER_connect();
    // A count above zero means the third has been given a room. Being its host shows that the room
    // is a new one and not the pair's.
    await([&] { return third.network.player_count() > 0; });
    EXPECT_TRUE(third.network.is_host);

    // Going home must take the player out of the room, which the rival sees as its count falling
    // from two to one.
    player.tap("toggle_home");
    await([&] { return rival.network.player_count() == 1; });
}

TEST_F(Race, APasscodeLetsOneFriendInAndStaysOutOfTheLog) {
    // Starts capturing before the room is made, so that the passcode would be caught at any later
    // step, the refused join included.
    LogCapture log;
    play("tap race_private\ntap toggle_private_host");
    await_text("Your passcode");
    // The room's name is the passcode itself. The page shows it in capitals and also spelled out.
    const std::string passcode = player.scene().system<rooms::RoomClient>().current_room()->name;
    EXPECT_EQ(passcode.size(), 4u);
    EXPECT_TRUE(player.shows(to_upper(passcode)));
    EXPECT_TRUE(player.shows("Spelled out: " + spelled_out(passcode)));

    Rival& rival = add_rival();
    rival.join(passcode);
    await_text("Match made");
    shake_hands(rival);
    // The pair fills the room, so even the right passcode is refused, and the reason must be a
    // full room rather than a wrong code.
    Rival& third = add_rival();
    third.join(passcode);
    await([&] { return third.refused; });
    EXPECT_EQ(third.network.last_refusal, rooms::room_is_full);
    EXPECT_EQ(log.count(passcode), 0);
    EXPECT_TRUE(log.errors.empty());

    rival.frozen = true;
    await_text("The other racer has left.");
    EXPECT_TRUE(player.shows("Match over"));
}

TEST(RacePage, APasscodeSpellsOutTheDigitsThatLookLikeLettersInCapitals) {
    // Letters become capitals and 0 and 1 become words, while the 7 and 9 of "pj79" stay digits.
    // An empty passcode gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"r0rf", "R, zero, R, F"}, {"1loi", "one, L, O, I"}, {"pj79", "P, J, 7, 9"}, {"", ""}};
    for (const auto& [passcode, spelled] : cases) EXPECT_EQ(spelled_out(passcode), spelled) << passcode;
}

TEST_F(Race, AGuestIsToldOfAWrongPasscodeAndOfAServerThatVanishes) {
    Rival& host = add_rival();
    host.network.is_private = true;
    host.network.EVENT_lobby_joined.add([&] { host.network.ROOM_create("q7x2"); });
    host.network.MASTER_connect();
    await([&] { return host.network.player_count() == 1; });

    // What the player types is lower-cased.
    play("tap race_private\ntap update_pin\ntype Q7X\ntap toggle_private_join");
    // "Q7X" becomes "q7x", which is one character short of the room "q7x2".
    await_text("No open room has that passcode.");
    EXPECT_TRUE(player.shows("No match"));
    // The field still holds what was typed before, so adding 2 completes "q7x2".
    play("tap race_ok\ntap race_private\ntap update_pin\ntype 2\ntap toggle_private_join");
    await_text("Match made");

    server.vanish();
    await_text("The race server cannot be reached.");
    // With the server gone, a new attempt must first show that it is connecting and then fail with
    // the same message.
    play("tap race_ok\ntap race_public\ntap toggle_matchmake\nexpect text \"Connecting\"");
    await_text("The race server cannot be reached.");
}

TEST_F(Race, APlayerIsToldOfAFullServerAndOfTooManyPasscodes) {
    // This server has one place, which the first rival takes before the player tries.
    const RoomsProcess small("--players 1");
    Rival& first = rivals.emplace_back(small.port);
    first.network.MASTER_connect();
    await([&] { return first.network.player_count() == 1; });
    player.scene().system<rooms::RoomClient>().server_port = small.port;
    play("tap race_public\ntap toggle_matchmake");
    await_text("The race server is full.");

    player.scene().system<rooms::RoomClient>().server_port = server.port;
    play("tap race_ok");
    // Each free try gets the ordinary answer for a wrong code, and the one after the last is held
    // back. Tries are padded to four characters, so the eighth types "0007".
    for (int tries = 0; tries < rooms::RoomServer::guesses_per_address.free_tries; ++tries) {
        play(fmt::format("tap race_private\ntap update_pin\ntype {:04}\ntap toggle_private_join", tries));
        // Each answer is awaited before the next try is typed. This uses await and not await_text,
        // so no extra half second or audit comes between tries.
        await([&] { return player.shows("No open room has that passcode."); });
        play("tap race_ok");
    }
    play("tap race_private\ntap update_pin\ntype 8888\ntap toggle_private_join");
    await_text("Too many passcodes have been tried from here. Wait 5 seconds, then try again.");
}

TEST_F(Race, APlayerIsToldWhenItsAddressHasAllItsPlaces) {
    // Port 0 lets the system choose a free port, which local.port() then reports.
    rooms::RoomHost local("127.0.0.1", 0, {.players_per_address = 1});
    local_server = &local;
    Rival& first = rivals.emplace_back(local.port());
    first.network.MASTER_connect();
    await([&] { return first.network.player_count() == 1; });
    player.scene().system<rooms::RoomClient>().server_port = local.port();
    play("tap race_public\ntap toggle_matchmake");
    await_text("Too many players are connected to the race server from here. Please try again later.");
    // The host ends with this test body, before the fixture does, so the pointer is cleared first.
    local_server = nullptr;
}

TEST_F(Race, APlayerIsToldWhenNobodyCameToItsRoom) {
    rooms::Ration::Clock::time_point now = rooms::Ration::Clock::now();
    // The host reads its time through this reference, so adding to now ages its rooms at once and
    // the ten-minute waits take no real time.
    rooms::RoomHost local("127.0.0.1", 0, {}, [&] { return now; });
    local_server = &local;
    player.scene().system<rooms::RoomClient>().server_port = local.port();
    play("tap race_private\ntap toggle_private_host");
    await_text("Your passcode");
    const std::string passcode = player.scene().system<rooms::RoomClient>().current_room()->name;
    ASSERT_EQ(passcode.size(), 4u);
    EXPECT_EQ(passcode.find_first_not_of(menu_multiplayer::passcode_alphabet), std::string::npos) << passcode;

    now += rooms::RoomServer::most_waiting;
    await_text("Nobody came to your room in 10 minutes, so it was closed. Host again for a new passcode.");

    // A room found by matchmaking waits no longer.
    play("tap race_ok\ntap race_public\ntap toggle_matchmake");
    await_text("The room stays open for 10 minutes while you wait here.");
    // Stops one second short of the limit, at 9 minutes 59.
    now += rooms::RoomServer::most_waiting - std::chrono::seconds(1);
    // Gives the host a second and a half of real time in which it could wrongly close the room.
    // The last second, added afterwards, must then close it.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    await([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_TRUE(player.shows("WAITING for other racer"));
    now += std::chrono::seconds(1);
    await_text("No other racer came in 10 minutes, so the room was closed. Please try again later.");

    // Two who meet and then send nothing are let go when they have been silent as long as a player in a room may.
    play("tap race_ok\ntap race_public\ntap toggle_matchmake");
    await_text("WAITING for other racer");
    Rival& rival = rivals.emplace_back(local.port());
    rival.network.MASTER_connect();
    await_text("Match made");
    // Waits until both arrivals have been seen on both sides, so that none of their messages is
    // still on its way when the clock jumps.
    await([&] { return lowered_flags(player.scene()) && lowered_flags(rival.scene); });
    now += rooms::RoomServer::most_silent;
    await_text("Nothing was sent in the room for 20 minutes, so the race server closed it.");
    EXPECT_TRUE(player.shows("Match over"));
    local_server = nullptr;
}

}  // namespace
}  // namespace brinehold
