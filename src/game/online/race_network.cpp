/*
 * Takes a client from connecting to a filled room. A request is sent without waiting, and a later
 * callback ends it and may start the next step. Matchmaking tries to join a random room and
 * creates one when that fails; a private match stops in the lobby until a listener asks to create
 * or join. _async_state guards this chain, so a callback must set it back to IDLE before another
 * request can start.
 */
#include "game/online/race_network.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/rooms/filter.h"
#include "game/online/race_keys.h"
#include "game/save/save_manager.h"

namespace brinehold {

using enum NET_BUFFER_STATE;

// The caller may send only after true. The place then stays taken until a callback frees it, so a
// request that is never answered blocks the later ones.
bool race_network::begin_request(NET_BUFFER_STATE request) {
    if (!client().is_connected() || _async_state != IDLE) return false;
    _async_state = request;
    return true;
}

void race_network::end_request(std::string_view outcome) {
    _async_state = IDLE;
    log_info(outcome);
}

// ---- The connection

void race_network::MASTER_connect() {
    if (client().is_connected() || _async_state != IDLE) return;
    _async_state = CONNECTING;
    log_info("Connecting to the room server.");
    client().game_version = SaveManager::instance->version_number;
    client().connect();
}

void race_network::OnConnectedToMaster() {
    // Ending the request comes first: with the state still CONNECTING, the join below would be
    // dropped.
    end_request("Connected to the room server.");
    client().send(rooms::SetNickname{SaveManager::instance->username.substr(0, rooms::longest_text)});
    is_private ? LOBBY_join() : SQLROOM_join();
}

void race_network::MASTER_disconnect() {
    if (!client().is_connected()) return;
    // The state is set without begin_request, so that leaving works while another request is
    // pending. Until OnDisconnected, new requests are dropped.
    _async_state = DISCONNECTING;
    log_info("Disconnecting from the room server.");
    client().send(rooms::LeaveRoom{});
    client().send(rooms::LeaveLobby{});
    client().disconnect();
}

void race_network::OnDisconnected(rooms::DisconnectCause cause) {
    end_request("Disconnected from the room server.");
    last_disconnect = cause;
    if (cause != rooms::DisconnectCause::by_client && cause != rooms::DisconnectCause::by_server_logic)
        EVENT_unexpected_disconnected();
}

// ---- Private rooms. Their names are their passcodes, and stay out of the log.

void race_network::LOBBY_join() {
    if (begin_request(JOINING_LOBBY)) client().send(rooms::JoinLobby{});
}

void race_network::OnJoinedLobby() {
    end_request("Joined the lobby.");
    EVENT_lobby_joined();
}

void race_network::ROOM_create(const std::string& passcode) { create_room(passcode, passcode.empty()); }

void race_network::ROOM_create_private() { create_room("", false); }

void race_network::create_room(const std::string& name, bool listed) {
    is_host = true;
    if (!begin_request(CREATING_ROOM)) return;
    log_info("Creating a private room.");
    client().send(rooms::CreateRoom{name, {.listed = listed, .max_players = maxPlayersPerRoom}});
}

void race_network::ROOM_join(const std::string& room_name) {
    is_host = false;
    if (!begin_request(JOINING_ROOM)) return;
    // No answer follows a request that was not sent, so the failure is reported here; otherwise
    // JOINING_ROOM would stay set and block later requests.
    if (room_name.empty() || !client().send(rooms::JoinRoom{room_name})) OnJoinRoomFailed("the request was not sent");
}

void race_network::OnJoinRoomFailed(const std::string& reason) {
    // This must come before the event: a listener may call MASTER_disconnect, and its
    // DISCONNECTING state would then be overwritten with IDLE.
    end_request("Could not join the room: " + reason);
    last_refusal = reason;
    EVENT_join_failed();
}

// ---- Matchmaking

std::string race_network::match_filter() const {
    const std::string license = fmt::format("{} = {}", LICENSE_PROP_KEY, rooms::quoted(match_license));
    // Two filters, strict then loose: rank 0 with this license, then rank 0 alone.
    if (!is_ranked) return fmt::format("{0} = 0 AND {1};{0} = 0;", RANK_PROP_KEY, license);
    // Nobody has a rank yet, so this finds nothing.
    constexpr int lowest_rank = 0, highest_rank = 0;
    const std::string rank =
        fmt::format("{0} > 0 AND {0} BETWEEN {1} AND {2}", RANK_PROP_KEY, lowest_rank, highest_rank);
    return fmt::format("{0} AND {1};{0};{2} > 0", rank, license, RANK_PROP_KEY);
}

void race_network::SQLROOM_join() {
    is_host = false;
    if (begin_request(JOINING_ROOM))
        client().send(rooms::JoinRandomRoom{{}, maxPlayersPerRoom, sql_lobby, match_filter()});
}

void race_network::OnJoinRandomFailed(const std::string& reason) {
    // Sets IDLE without end_request in order to log a warning instead. It has to happen before
    // SQLROOM_create, which would otherwise drop its request.
    _async_state = IDLE;
    log_warning("Found no room to join: " + reason);
    SQLROOM_create();
}

void race_network::SQLROOM_create() {
    is_host = true;
    if (!begin_request(CREATING_ROOM)) return;
    // The lobby keys name the same two properties that match_filter compares, so both places must
    // change together.
    const rooms::RoomOptions options{.max_players = maxPlayersPerRoom,
                                     .properties = {{RANK_PROP_KEY, 0}, {LICENSE_PROP_KEY, match_license}},
                                     .lobby_keys = {RANK_PROP_KEY, LICENSE_PROP_KEY}};
    client().send(rooms::CreateRoom{"", options, sql_lobby});
}

// ---- In the room

void race_network::OnCreatedRoom() { end_request("Created a room."); }

void race_network::OnCreateRoomFailed(const std::string& reason) {
    _async_state = IDLE;
    log_warning("Could not create a room: " + reason);
    last_refusal = reason;
    if (is_private) EVENT_private_room_creation_failed();
}

int race_network::player_count() const {
    const rooms::Room* room = client().current_room();
    return room ? int(room->players.size()) : 0;
}

void race_network::OnJoinedRoom() {
    end_request("Joined a room.");
    client().send(rooms::Instantiate{"race_messenger", {0, 5, 0}});
    // A client that finds someone here does not raise EVENT_generate_room_network_settings; that
    // falls to the one already in the room, in OnPlayerEnteredRoom.
    if (player_count() > 1) return log_info("The match is made.");
    log_info("Waiting for another racer.");
    EVENT_wait();
}

void race_network::OnPlayerEnteredRoom(const rooms::Player& /*player*/) {
    const bool matched = player_count() > 1;
    log_info(matched ? "A racer entered; the match is made." : "A racer entered; still waiting.");
    matched ? EVENT_generate_room_network_settings() : EVENT_wait();
}

void race_network::set_room_prop(const rooms::Properties& table) {
    if (!client().current_room()) return log_info("set_room_prop: no active rooms available");
    client().send(rooms::SetRoomProperties{table});
}

void race_network::OnRoomPropertiesUpdate(const rooms::Properties& changed) {
    EVENT_OnRoomPropertiesUpdate(changed);
    // The stamp is read from the whole room, not from the change, and a room without one leaves
    // the old value in place.
    if (const rooms::Room* room = client().current_room())
        timer_startTime = rooms::property<int>(room->properties, RACE_room::SYNC_server_time).value_or(timer_startTime);
}

// A missing flag counts as down, and without a room the answer is true. With the local flag down
// and the other player's up, the result is true if inclusive is false, and false if it is true.
bool race_network::check_all_player_prop(const std::string& key, bool inclusive) const {
    const rooms::Room* room = client().current_room();
    return !room || std::ranges::all_of(room->players, [&](const auto& entry) {
        const rooms::Player& player = entry.second;
        return (player.is_local && !inclusive) || rooms::property<bool>(player.properties, key).value_or(false);
    });
}

void race_network::sync_serverTime() {
    timer_startTime = client().server_timestamp();
    set_room_prop(RACE_room::SYNC_server_time, timer_startTime);
}

// A start of 2147483000 and a clock that has wrapped to -2147483296 differ by 1000 as unsigned
// numbers, which gives 1 second. A stamp ahead of the clock gives a negative time.
float race_network::TIMER_getTimeSinceStamp() const {
    // Unsigned, so that the clock's wrapping does not matter.
    return float(int(unsigned(client().server_timestamp()) - unsigned(timer_startTime))) / 1000;
}

// Throws for every id instead of returning a null object.
Ref<Object> race_network_pool::Instantiate(const std::string& id, Vec3 /*position*/, Quat /*rotation*/) {
    throw std::invalid_argument(id + " did not match a supported object pool resource ID");
}

}  // namespace brinehold
