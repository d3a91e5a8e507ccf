#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/net/rooms/room_client.h"

namespace brinehold {

/// The one request that is waiting for its answer.
enum class NET_BUFFER_STATE { IDLE, CONNECTING, DISCONNECTING, JOINING_ROOM, CREATING_ROOM, JOINING_LOBBY };

/// Pairs two players in a room, by matchmaking or by passcode, and shares a start stamp between them.
/// A request made while another is pending, or without a connection, is dropped.
class race_network : public rooms::Callbacks {
public:
    static constexpr const char* RANK_PROP_KEY = "C0";
    static constexpr const char* LICENSE_PROP_KEY = "C1";

    std::uint8_t maxPlayersPerRoom = 2;
    Event<> EVENT_lobby_joined, EVENT_join_failed, EVENT_wait, EVENT_private_room_creation_failed;
    Event<const rooms::Properties&> EVENT_OnRoomPropertiesUpdate;
    Event<> EVENT_generate_room_network_settings;
    Event<const rooms::Player&> EVENT_OnPlayerLeftRoom;
    Event<> EVENT_unexpected_disconnected, EVENT_OnLeftRoom;

    NET_BUFFER_STATE _async_state = NET_BUFFER_STATE::IDLE;
    /// This client asked to create the room.
    bool is_host = false;
    /// Connecting leads to the lobby, for a passcode room, instead of to matchmaking.
    bool is_private = false;
    bool is_ranked = false;
    std::string match_license;
    rooms::Lobby sql_lobby{"CustomSQLLobby", true};
    /// Milliseconds of the server's clock.
    int timer_startTime = 0;
    /// Why the server last refused to seat this client, and how the last connection ended: for the race page to tell.
    std::string last_refusal;
    rooms::DisconnectCause last_disconnect = rooms::DisconnectCause::by_client;

    void init() {}
    void MASTER_connect();
    void MASTER_disconnect();
    void LOBBY_join();
    /// An empty passcode makes a listed room that the server names.
    void ROOM_create(const std::string& passcode);
    /// A room that matchmaking cannot find, whose passcode the server draws: the room's name, once it is joined.
    void ROOM_create_private();
    void ROOM_join(const std::string& room_name);
    void SQLROOM_join();
    void SQLROOM_create();

    void set_room_prop(const rooms::Properties& table);
    void set_room_prop(const std::string& key, TypedValue value) { set_room_prop({{key, std::move(value)}}); }
    /// Every player in the room has the flag set; the local player counts only if `inclusive`.
    bool check_all_player_prop(const std::string& key, bool inclusive) const;
    int player_count() const;

    void sync_serverTime();
    float TIMER_getTimeSinceStamp() const;

    void OnConnectedToMaster() override;
    void OnDisconnected(rooms::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(const std::string& reason) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const std::string& reason) override;
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnLeftRoom() override { EVENT_OnLeftRoom(); }
    void OnPlayerEnteredRoom(const rooms::Player& player) override;
    void OnPlayerLeftRoom(const rooms::Player& player) override { EVENT_OnPlayerLeftRoom(player); }
    void OnRoomPropertiesUpdate(const rooms::Properties& changed) override;

private:
    /// Takes up the one pending place, if it is free and there is a connection.
    bool begin_request(NET_BUFFER_STATE request);
    void end_request(std::string_view outcome);
    std::string match_filter() const;
    /// In the default lobby; an empty name has the server name it.
    void create_room(const std::string& name, bool listed);
};

enum class RACE_POOL_ID { BOAT };

/// Has nothing to hand out yet, and so is not installed: networked objects come from the resources.
class race_network_pool : public rooms::ObjectPool {
public:
    Ref<Object> Instantiate(const std::string& id, Vec3 position, Quat rotation) override;
    void Destroy(Object& /*object*/) override {}
};

}  // namespace brinehold
