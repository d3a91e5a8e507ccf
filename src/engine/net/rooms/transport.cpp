#include "engine/net/rooms/transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace brinehold::rooms {

namespace {
/// What a deliberate goodbye carries; a timeout reports 0.
constexpr enet_uint32 goodbye = 1;
constexpr int receive_buffer_bytes = 4 << 20;

std::optional<ENetAddress> resolve(const std::string& name, int port) {
    ENetAddress address{.port = enet_uint16(port)};
    return enet_address_set_host(&address, name.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

void set_timeout(ENetPeer* peer, int milliseconds) { enet_peer_timeout(peer, 0, milliseconds, milliseconds); }
}  // namespace

Transport::Transport(const Options& options) : timeout_milliseconds_(options.timeout_milliseconds) {
    static const bool ready = enet_initialize() == 0;
    const bool listens = !options.listen_address.empty();
    const auto address = listens ? resolve(options.listen_address, options.port) : std::nullopt;
    host_ = ready && listens == bool(address) ? enet_host_create(address ? &*address : nullptr, options.peers, 1, 0, 0)
                                              : nullptr;
    if (!host_)
        throw std::runtime_error(listens ? fmt::format("cannot listen on {}:{}", options.listen_address, options.port)
                                         : "cannot open a socket");
    host_->maximumPacketSize = options.longest_message;
    host_->maximumWaitingData = 8 * options.longest_message;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, receive_buffer_bytes);
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host_->peerCount; ++peer) close(PeerId(peer));
    enet_host_destroy(host_);
}

int Transport::port() const { return host_->address.port; }

std::optional<Transport::PeerId> Transport::connect(const std::string& address, int port) {
    const auto resolved = resolve(address, port);
    ENetPeer* peer = resolved ? enet_host_connect(host_, &*resolved, 1, 0) : nullptr;
    if (!peer) return std::nullopt;
    set_timeout(peer, timeout_milliseconds_);
    return PeerId(peer - host_->peers);
}

void Transport::send(PeerId peer, const Bytes& message) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // The library's one limit is meant here for what comes in, not for what goes out.
    const std::size_t limit = std::exchange(host_->maximumPacketSize, message.size());
    if (packet && enet_peer_send(&host_->peers[peer], 0, packet) != 0) enet_packet_destroy(packet);
    host_->maximumPacketSize = limit;
}

void Transport::close(PeerId peer) {
    if (host_->peers[peer].state == ENET_PEER_STATE_DISCONNECTED) return;
    enet_host_flush(host_);
    enet_peer_disconnect_now(&host_->peers[peer], goodbye);
}

std::optional<Transport::Event> Transport::poll(int milliseconds) {
    ENetEvent event{};
    if (enet_host_service(host_, &event, milliseconds) <= 0) return std::nullopt;
    Event result{Event::Kind::message, PeerId(event.peer - host_->peers)};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        result.kind = Event::Kind::connected;
        set_timeout(event.peer, timeout_milliseconds_);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        result.kind = event.data == goodbye ? Event::Kind::closed_by_peer : Event::Kind::lost;
    } else {
        result.message.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    return result;
}

}  // namespace brinehold::rooms
