#include "engine/net/rooms/transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

namespace brinehold::rooms {

namespace {
using Clock = std::chrono::steady_clock;

/// What a disconnection carries; a timeout reports 0, and so does a peer that was dropped.
constexpr enet_uint32 goodbye = 1, full = 2;
constexpr int receive_buffer_bytes = 4 << 20;
/// How often unfinished handshakes are looked over when no new one comes.
constexpr auto handshake_sweep = std::chrono::milliseconds(250);

std::optional<ENetAddress> resolve(const std::string& name, int port) {
    ENetAddress address{.port = enet_uint16(port)};
    return enet_address_set_host(&address, name.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

void set_timeout(ENetPeer* peer, int milliseconds) { enet_peer_timeout(peer, 0, milliseconds, milliseconds); }

void let_go(ENetPacket* packet) { *static_cast<std::size_t*>(packet->userData) -= packet->dataLength; }

/// The connect command of a datagram that opens a handshake, or none.
const ENetProtocolConnect* opening_handshake(const ENetHost& host) {
    const std::size_t short_header = offsetof(ENetProtocolHeader, sentTime);
    if (host.receivedDataLength < short_header) return nullptr;
    enet_uint16 peer{};
    std::memcpy(&peer, host.receivedData, sizeof peer);
    peer = ENET_NET_TO_HOST_16(peer);
    const std::size_t header = peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : short_header;
    // Squeezed datagrams are not taken in at all.
    if ((peer & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) !=
            ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        (peer & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) || host.receivedDataLength < header + sizeof(ENetProtocolConnect))
        return nullptr;
    const auto* command = reinterpret_cast<const ENetProtocolConnect*>(host.receivedData + header);
    return (command->header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT ? command : nullptr;
}
}  // namespace

/// Rations the places that handshakes may hold before they finish, since they cost a sender one datagram each.
class Transport::Gate {
public:
    Gate(ENetHost* host, const Options& options)
        : host_(host),
          handshakes_(options.handshakes),
          handshakes_per_address_(options.handshakes_per_address),
          lifetime_(options.handshake_milliseconds),
          seen_(host->peerCount) {
        gates()[host] = this;
        host->intercept = screen;
    }
    ~Gate() { gates().erase(host_); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    /// Gives up the handshakes that have taken too long.
    void sweep() {
        if (Clock::now() - last_sweep_ >= handshake_sweep) survey(nullptr);
    }

private:
    struct Handshake {
        enet_uint32 connect_id = 0, host = 0;
        enet_uint16 port = 0;
        /// Which began first.
        std::uint64_t order = 0;
        Clock::time_point began;
    };

    /// All received datagrams pass here first. Returning 0 lets the library go on with them.
    static int ENET_CALLBACK screen(ENetHost* host, ENetEvent* /*event*/) {
        if (const ENetProtocolConnect* connect = opening_handshake(*host)) gates().at(host)->survey(connect);
        return 0;
    }

    static std::map<const ENetHost*, Gate*>& gates() {
        // Everything runs on one thread.
        static std::map<const ENetHost*, Gate*> all;
        return all;
    }

    /// Drops the handshakes that are out of time and, if `connect` is a new one, makes room for it.
    void survey(const ENetProtocolConnect* connect) {
        const auto now = last_sweep_ = Clock::now();
        const ENetAddress& from = host_->receivedAddress;
        int in_all = 0, from_there = 0;
        ENetPeer *oldest = nullptr, *oldest_from_there = nullptr;
        const auto older = [this](ENetPeer* peer, ENetPeer* than) {
            return !than || seen_[peer - host_->peers].order < seen_[than - host_->peers].order;
        };
        for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
            if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
            Handshake& seen = seen_[peer - host_->peers];
            if (seen.connect_id != peer->connectID || seen.host != peer->address.host ||
                seen.port != peer->address.port)
                seen = {peer->connectID, peer->address.host, peer->address.port, ++begun_, now};
            if (now - seen.began >= lifetime_) {
                enet_peer_reset(peer);
                continue;
            }
            if (!connect) continue;
            const bool same_address = peer->address.host == from.host;
            // A repeated request for the same handshake; the library ignores it.
            if (same_address && peer->address.port == from.port && peer->connectID == connect->connectID) return;
            ++in_all;
            if (older(peer, oldest)) oldest = peer;
            if (!same_address) continue;
            ++from_there;
            if (older(peer, oldest_from_there)) oldest_from_there = peer;
        }
        if (from_there >= handshakes_per_address_) {
            enet_peer_reset(oldest_from_there);
        } else if (in_all >= handshakes_) {
            enet_peer_reset(oldest);
        }
    }

    ENetHost* host_;
    int handshakes_, handshakes_per_address_;
    std::chrono::milliseconds lifetime_;
    std::vector<Handshake> seen_;
    std::uint64_t begun_ = 0;
    Clock::time_point last_sweep_;
};

Transport::Transport(const Options& options)
    : timeout_milliseconds_(options.timeout_milliseconds), most_waiting_bytes_(options.most_waiting_bytes) {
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
    host_->duplicatePeers = std::size_t(options.peers_per_address);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, receive_buffer_bytes);
    waiting_.resize(host_->peerCount);
    if (listens) gate_ = std::make_unique<Gate>(host_, options);
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host_->peerCount; ++peer) close(PeerId(peer));
    gate_.reset();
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

Transport::Address Transport::address_of(PeerId peer) const { return host_->peers[peer].address.host; }

void Transport::send(PeerId peer, const Bytes& message) {
    std::size_t& waiting = waiting_[std::size_t(peer)];
    if (waiting + message.size() > most_waiting_bytes_) {
        if (std::ranges::find(overflowing_, peer) == overflowing_.end()) overflowing_.push_back(peer);
        return;
    }
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    waiting += message.size();
    packet->userData = &waiting;
    packet->freeCallback = let_go;
    // The library's one limit is meant here for what comes in, not for what goes out.
    const std::size_t limit = std::exchange(host_->maximumPacketSize, message.size());
    if (enet_peer_send(&host_->peers[peer], 0, packet) != 0) enet_packet_destroy(packet);
    host_->maximumPacketSize = limit;
}

void Transport::close(PeerId peer) {
    std::erase(overflowing_, peer);
    if (host_->peers[peer].state == ENET_PEER_STATE_DISCONNECTED) return;
    enet_host_flush(host_);
    enet_peer_disconnect_now(&host_->peers[peer], goodbye);
}

void Transport::turn_away(PeerId peer) { enet_peer_disconnect(&host_->peers[peer], full); }

std::size_t Transport::waiting_bytes() const {
    std::size_t total = 0;
    for (const std::size_t waiting : waiting_) total += waiting;
    return total;
}

std::optional<Transport::Event> Transport::poll(int milliseconds) {
    while (!overflowing_.empty()) {
        const PeerId peer = overflowing_.back();
        overflowing_.pop_back();
        if (host_->peers[peer].state == ENET_PEER_STATE_DISCONNECTED) continue;
        enet_peer_disconnect_now(&host_->peers[peer], 0);
        return Event{Event::Kind::lost, peer, {}};
    }
    if (gate_) gate_->sweep();
    ENetEvent event{};
    if (enet_host_service(host_, &event, milliseconds) <= 0) return std::nullopt;
    Event result{Event::Kind::message, PeerId(event.peer - host_->peers)};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        result.kind = Event::Kind::connected;
        set_timeout(event.peer, timeout_milliseconds_);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        std::erase(overflowing_, result.peer);
        result.kind = event.data == goodbye ? Event::Kind::closed_by_peer
                      : event.data == full  ? Event::Kind::turned_away
                                            : Event::Kind::lost;
    } else {
        result.message.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    return result;
}

}  // namespace brinehold::rooms
