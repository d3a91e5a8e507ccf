#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>

#include "engine/base/random.h"
#include "engine/net/rooms/protocol.h"
#include "engine/net/rooms/ration.h"

namespace brinehold::rooms {

/// The rules of the room server, apart from any network. A client is in at most one room, and a room ends with its
/// last player, so there are never more rooms than clients.
///
/// A private room's name is its passcode, so naming a room is a guess unless it seats the client in a room that
/// someone else made. Guesses are rationed for each client and for each address, never for a room, so that nobody's
/// guessing keeps anyone else out.
class RoomServer {
public:
    using ClientId = int;
    using Address = std::uint32_t;
    using Send = std::function<void(ClientId, const Reply&)>;
    using Now = std::function<Ration::Clock::time_point()>;

    static const Ration::Terms guesses_per_client, guesses_per_address;

    /// `seed` is for the names of rooms that come without one.
    RoomServer(Send send, std::uint64_t seed, Now now = Ration::Clock::now)
        : send_(std::move(send)), random_(seed), now_(std::move(now)), started_(now_()) {}

    /// False if the client broke the protocol or a limit; it is then forgotten and should be cut off. A client's
    /// address is the one that its first message comes from.
    bool receive(ClientId client, Bytes message, Address from = 0);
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
        Address address = 0;
        Ration guesses{guesses_per_client};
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
    /// None if the client may name a room now, or else why not.
    std::optional<std::string> refuse_guess(const Client& client);
    void count_guess(Client& client);
    bool enter(Client& client, Room& room);
    void leave(Client& client);

    Send send_;
    RandomSource random_;
    Now now_;
    Ration::Clock::time_point started_;
    std::map<ClientId, Client> clients_;
    std::map<Address, Ration> guesses_;
    /// The size at which the forgotten guesses are next swept out.
    std::size_t guesses_swept_at_ = 64;
    /// Oldest first.
    std::list<Room> rooms_;
};

}  // namespace brinehold::rooms
