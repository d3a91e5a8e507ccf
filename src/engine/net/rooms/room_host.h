#pragma once

#include <vector>

#include "engine/net/rooms/room_server.h"
#include "engine/net/rooms/transport.h"

namespace brinehold::rooms {

/// A room server on a socket, which shares its places out so that no one sender can take them all.
class RoomHost {
public:
    /// The transport's most places, less those for turning newcomers away.
    static constexpr int most_players = 4000;

    struct Limits {
        /// Connections at once. Beyond them a few more places are kept to tell newcomers that the server is full.
        int players = most_players;
        /// Connections from one address, finished or not: two races at once from one household, and 1,000
        /// addresses to hold all the places. A club behind one router sets more.
        int players_per_address = 4;
        /// Unfinished handshakes, in all and from one address.
        int handshakes = 256, handshakes_per_address = 4;
        /// What may wait for one player to take it in before it counts as not reading, and for all of them.
        std::size_t waiting_bytes = 1 << 20, waiting_bytes_in_all = 64 << 20;
    };

    /// Throws if it cannot listen there. Port 0 takes any that is free. `now` is the room server's clock, and
    /// `handshakes_now` that of the handshakes and their tokens: a test may move either.
    RoomHost(const std::string& address, int port, const Limits& limits, RoomServer::Now now = Ration::Clock::now,
             RoomServer::Now handshakes_now = Ration::Clock::now);
    RoomHost(const std::string& address, int port) : RoomHost(address, port, Limits{}) {}

    int port() const { return transport_.port(); }
    const RoomServer& server() const { return server_; }
    const Transport& transport() const { return transport_; }
    /// Deals with the next thing to arrive, waiting for at most that long. False if nothing did.
    bool serve(int milliseconds);

private:
    void arrive(Transport::PeerId peer);
    /// Lets go of the players that the room server has given up.
    void sweep();
    void depart(Transport::PeerId peer);

    int players_;
    Transport transport_;
    RoomServer server_;
    /// Of each place, whether a player holds it.
    std::vector<bool> seated_;
    int seated_count_ = 0;
    RoomServer::Now now_;
    Ration::Clock::time_point swept_;
};

}  // namespace brinehold::rooms
