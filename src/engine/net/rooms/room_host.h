#pragma once

#include "engine/net/rooms/room_server.h"
#include "engine/net/rooms/transport.h"

namespace brinehold::rooms {

/// A room server on a socket.
class RoomHost {
public:
    /// Throws if it cannot listen there. Port 0 takes any that is free.
    RoomHost(const std::string& address, int port);

    int port() const { return transport_.port(); }
    const RoomServer& server() const { return server_; }
    /// Deals with the next thing to arrive, waiting for at most that long. False if nothing did.
    bool serve(int milliseconds);

private:
    Transport transport_;
    RoomServer server_;
};

}  // namespace brinehold::rooms
