#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/typed_stream.h"

// What a room server and its clients say to each other. A message is a typed stream: its place in the variant, then
// its fields in order. So only ever append.
namespace brinehold::rooms {

inline constexpr int default_port = 7355;

// What the server lets one client make it hold.
inline constexpr std::size_t longest_request = 16 * 1024;
inline constexpr std::size_t longest_text = 256;
inline constexpr std::size_t most_entries = 32;
inline constexpr std::size_t most_objects = 8;
inline constexpr int most_players = 16;

using Properties = std::map<std::string, TypedValue>;

/// The server names a room that matchmaking cannot find by a passcode of 4 of these: 36 to the 4th, 1,679,616 codes,
/// too many to guess at the rate that the server lets a guesser try them.
inline constexpr std::size_t passcode_length = 4;
inline constexpr std::string_view passcode_alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// Reasons for a refusal that a player is told of in the game's own words.
inline constexpr std::string_view no_such_room = "there is no such room";
inline constexpr std::string_view room_is_full = "the room is full";
inline constexpr std::string_view too_many_rooms = "too many rooms are open from there";
inline constexpr std::string_view name_is_taken = "that name is taken";
/// Why the server closed a connection, as the transport carries it (beside its own goodbye and full).
inline constexpr std::uint32_t closed_as_idle = 3, closed_as_room_given_up = 4;
/// "too many tries, wait 30 s": a client that has guessed too many room names.
std::string too_many_tries(std::chrono::seconds wait);
/// None unless the reason is `too_many_tries`.
std::optional<std::chrono::seconds> wait_after_tries(std::string_view reason);

/// None if the key is missing or its value is of another type.
template <class T>
std::optional<T> property(const Properties& properties, const std::string& key) {
    const auto entry = properties.find(key);
    const T* value = entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

void merge(const Properties& changes, Properties& into);

/// The default lobby has no name.
struct Lobby {
    std::string name;
    /// Matchmaking in it may use a filter.
    bool filtered = false;
    bool operator==(const Lobby&) const = default;
};

struct RoomOptions {
    /// Matchmaking can find it.
    bool listed = true;
    int max_players = 2;
    Properties properties;
    /// The properties that matchmaking sees.
    std::vector<std::string> lobby_keys;
};

struct PlayerInfo {
    /// Within the room, from 1.
    int id = 0;
    std::string nickname;
    Properties properties;
};

// clang-format off
// ---- From a client. It can name no player and no room to change: those are always its own.

/// Players meet only those of the same version.
struct Hello { std::string version; };
struct SetNickname { std::string nickname; };
struct JoinLobby { Lobby lobby; };
struct LeaveLobby {};
/// The server names a room that has no name: by a passcode if it is not listed.
struct CreateRoom { std::string name; RoomOptions options; Lobby lobby; };
struct JoinRoom { std::string name; };
/// Fills the oldest room that fits.
struct JoinRandomRoom { Properties expected; int max_players = 0; Lobby lobby; std::string filter; };
struct LeaveRoom {};
struct SetRoomProperties { Properties changes; };
struct SetPlayerProperties { Properties changes; };
struct Instantiate { std::string resource; Vec3 position{0}, euler{0}; };

using Request = std::variant<Hello, SetNickname, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom,
                             SetRoomProperties, SetPlayerProperties, Instantiate>;

// ---- From the server. A change goes to everyone in the room, its sender included, so all see one order.

struct Welcome { int server_milliseconds = 0; };
struct LobbyJoined {};
struct RoomCreated {};
struct CreateFailed { std::string reason; };
struct JoinFailed { std::string reason; };
struct JoinRandomFailed { std::string reason; };
struct RoomJoined { std::string name; int own_id = 0; Properties properties; std::vector<PlayerInfo> players; };
struct RoomLeft {};
struct PlayerEntered { PlayerInfo player; };
struct PlayerLeft { int id = 0; };
struct RoomChanged { Properties changes; };
struct PlayerChanged { int id = 0; Properties changes; };
struct ObjectCreated { int owner = 0; Instantiate object; };

using Reply = std::variant<Welcome, LobbyJoined, RoomCreated, CreateFailed, JoinFailed, JoinRandomFailed, RoomJoined,
                           RoomLeft, PlayerEntered, PlayerLeft, RoomChanged, PlayerChanged, ObjectCreated>;
// clang-format on

Bytes encode(const Request& request);
Bytes encode(const Reply& reply);
/// None unless the bytes are exactly one message, within the limits.
std::optional<Request> decode_request(Bytes bytes);
std::optional<Reply> decode_reply(Bytes bytes);

}  // namespace brinehold::rooms
