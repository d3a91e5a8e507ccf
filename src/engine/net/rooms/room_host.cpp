#include "engine/net/rooms/room_host.h"

#include <random>

namespace brinehold::rooms {

RoomHost::RoomHost(const std::string& address, int port)
    : transport_({.listen_address = address,
                  .port = port,
                  .peers = Transport::most_peers,
                  .longest_message = longest_request}),
      server_([this](RoomServer::ClientId client, const Reply& reply) { transport_.send(client, encode(reply)); },
              std::random_device{}()) {}

bool RoomHost::serve(int milliseconds) {
    std::optional<Transport::Event> event = transport_.poll(milliseconds);
    if (!event) return false;
    if (event->kind != Transport::Event::Kind::message)
        server_.forget(event->peer);
    else if (!server_.receive(event->peer, std::move(event->message)))
        transport_.close(event->peer);
    return true;
}

}  // namespace brinehold::rooms
