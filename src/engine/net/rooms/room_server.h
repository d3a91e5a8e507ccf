#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>

#include "engine/base/random.h"
#include "engine/net/rooms/keyed_hash.h"
#include "engine/net/rooms/protocol.h"
#include "engine/net/rooms/ration.h"

namespace brinehold::rooms {

/// The rules of the room server, apart from any network. A client is in at most one room, and a room ends with its
/// last player, so there are never more rooms than clients.
///
/// A private room's name is its passcode, which the server draws, and no two rooms have the same name, so a guest
/// always reaches the host who holds its code. Joining by a name that finds no seat is a guess that missed, and so is
/// a host's naming a room itself: whether the name is free or taken tells as much as a join does. Misses are rationed
/// for each client and for each address, never for a room, so that nobody's guessing keeps anyone else out. The server
/// as a whole lets only so many misses go on the gentle terms; past them, each address's misses are counted on harsh
/// ones, which still leave a typo or two free.
class RoomServer {
public:
    using ClientId = int;
    using Address = std::uint32_t;
    using Send = std::function<void(ClientId, const Reply&)>;
    using Now = std::function<Ration::Clock::time_point()>;

    static const Ration::Terms guesses_per_client, guesses_per_address, guesses_per_address_under_siege;
    /// Misses that the whole server takes on the gentle terms at once, and how often one more comes.
    static constexpr int gentle_misses = 30;
    static constexpr std::chrono::seconds gentle_miss_every{60};
    /// A client that is in no room and asks for none for this long is let go. The game asks for a room as soon as
    /// it is welcomed and leaves once it has none, so it is never roomless for more than a round trip or two.
    static constexpr std::chrono::seconds most_idle{30};
    /// A room that waits for its second racer, named by its host or by the server, is given up after this long:
    /// time for a host to pass its code on and for the friend to open the game and type it.
    static constexpr std::chrono::minutes most_waiting{10};
    /// A client in a room that sends nothing at all for this long is let go, as one in no room is. Racers send
    /// their flags as a race goes on, and no race goes anywhere near this long between two of them.
    static constexpr std::chrono::minutes most_silent{20};
    /// Rooms found only by name, or named by their hosts, that one address may hold at once.
    static constexpr int rooms_by_name_per_address = 4;

    /// A client that the server has let go, and why.
    struct Parting {
        enum class Why { idle, room_given_up };
        ClientId client;
        Why why;
    };

    /// `seed` is for the names of listed rooms that come without one.
    RoomServer(Send send, std::uint64_t seed, Now now = Ration::Clock::now)
        : send_(std::move(send)), random_(seed), now_(std::move(now)), started_(now_()) {}

    /// A client has connected from there. It is let go if it says nothing.
    void arrive(ClientId client, Address from);
    /// False if the client broke the protocol or a limit; it is then forgotten and should be cut off. A client that
    /// did not arrive first arrives with its first message.
    bool receive(ClientId client, Bytes message, Address from = 0);
    /// The client has gone.
    void forget(ClientId client);
    /// Lets go of the clients that idle or stay silent in a room, and gives up the rooms that have waited too long
    /// for a second racer, and says whom it let go; they are forgotten.
    std::vector<Parting> sweep();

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
        /// Its host chose its name, or it can be found only by its name; and where its host is.
        bool by_name = false;
        Address host_address = 0;
        Ration::Clock::time_point opened;

        bool full() const { return int(players.size()) >= options.max_players; }
        Properties lobby_properties() const;
    };
    struct Client {
        ClientId id;
        Address address = 0;
        Ration guesses{guesses_per_client};
        /// It has said hello, which it does first and only then.
        bool greeted = false;
        std::string version;
        Room* room = nullptr;
        PlayerInfo player;
        std::vector<Instantiate> objects;
        /// When it last left a room, or asked for one, or came.
        Ration::Clock::time_point active;
        /// When it last sent anything, or came.
        Ration::Clock::time_point heard;
    };

    /// The client, which arrives then if it has not yet.
    Client& arrive(ClientId client, Address from, Ration::Clock::time_point now);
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
    /// The room of that name for the client's version of the game, if there is one.
    Room* find_room(const Client& client, const std::string& name);
    /// None if the client may name a room now, or else why not.
    std::optional<std::string> refuse_guess(const Client& client);
    void count_guess(Client& client);
    bool enter(Client& client, Room& room);
    void leave(Client& client);

    /// Draws the codes of private rooms, which nobody can work out from the rooms' other names or from other codes.
    class Passcodes {
    public:
        std::string draw();

    private:
        HashKey key_ = fresh_key();
        std::uint64_t drawn_ = 0;
    };

    Send send_;
    RandomSource random_;
    Passcodes passcodes_;
    Now now_;
    Ration::Clock::time_point started_;
    std::map<ClientId, Client> clients_;
    std::map<Address, Ration> guesses_;
    /// Misses left on the gentle terms, and when the last one came back.
    int gentle_left_ = gentle_misses;
    Ration::Clock::time_point gentle_counted_;
    /// The size at which the forgotten guesses are next swept out.
    std::size_t guesses_swept_at_ = 64;
    /// Oldest first.
    std::list<Room> rooms_;
};

}  // namespace brinehold::rooms
