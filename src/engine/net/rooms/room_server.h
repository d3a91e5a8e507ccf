#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>

#include "engine/base/random.h"
#include "engine/net/rooms/protocol.h"

namespace brinehold::rooms {

/// The rules of the room server, apart from any network. A client is in at most one room, and a room ends with its
/// last player, so there are never more rooms than clients.
class RoomServer {
public:
    using ClientId = int;
    using Send = std::function<void(ClientId, const Reply&)>;

    /// `seed` is for the names of rooms that come without one.
    RoomServer(Send send, std::uint64_t seed) : send_(std::move(send)), random_(seed) {}

    /// False if the client broke the protocol or a limit; it is then forgotten and should be cut off.
    bool receive(ClientId client, Bytes message);
    /// The client has gone.
    void forget(ClientId client);

    std::size_t client_count() const { return clients_.size(); }
    std::size_t room_count() const { return rooms_.size(); }

private:
    struct Client;
    struct Room {
        std::string version, name;
        Lobby lobby;
        RoomOptions options;
        std::vector<Client*> players;
        int players_ever = 0;

        bool full() const { return int(players.size()) >= options.max_players; }
        Properties lobby_properties() const;
    };
    struct Client {
        ClientId id;
        std::string version;
        Room* room = nullptr;
        PlayerInfo player;
        std::vector<Instantiate> objects;
    };

    bool handle(Client& client, const Hello& request);
    bool handle(Client& client, const SetNickname& request);
    bool handle(Client& client, const JoinLobby& request);
    bool handle(Client& client, const LeaveLobby& request);
    bool handle(Client& client, const CreateRoom& request);
    bool handle(Client& client, const JoinRoom& request);
    bool handle(Client& client, const JoinRandomRoom& request);
    bool handle(Client& client, const LeaveRoom& request);
    bool handle(Client& client, const SetRoomProperties& request);
    bool handle(Client& client, const SetPlayerProperties& request);
    bool handle(Client& client, const Instantiate& request);

    /// These two always return true: a refusal is no offence.
    bool answer(const Client& client, const Reply& reply);
    bool tell_all(const Room& room, const Reply& reply);
    Room* find_room(const Client& client, const std::string& name);
    bool enter(Client& client, Room& room);
    void leave(Client& client);

    Send send_;
    RandomSource random_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::map<ClientId, Client> clients_;
    /// Oldest first.
    std::list<Room> rooms_;
};

}  // namespace brinehold::rooms
