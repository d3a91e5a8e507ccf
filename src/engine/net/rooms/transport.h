#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_system.h"

struct _ENetHost;

namespace brinehold::rooms {

/// Reliable, ordered messages over UDP between one socket and its peers.
class Transport {
public:
    using PeerId = int;
    /// An IPv4 address, as the socket gives it.
    using Address = std::uint32_t;

    struct Options {
        /// Empty for one that only connects. Port 0 takes any that is free.
        std::string listen_address;
        int port = 0;
        int peers = 1;
        /// A longer message is not taken in.
        std::size_t longest_message = 1 << 20;
        /// A peer that stays silent for this long is lost.
        int timeout_milliseconds = 6000;
        /// What may wait for one peer to take it in. A peer that lets more pile up is not reading, and is dropped.
        std::size_t most_waiting_bytes = 1 << 20;

        // What a listening one lets the peers of one address, or the unfinished handshakes, take of its places.
        int peers_per_address = 4096;
        /// Handshakes in progress, in all and from one address. A new one puts out the oldest when there are too many.
        int handshakes = 4096, handshakes_per_address = 4096;
        /// A handshake that has not finished in this time is given up.
        int handshake_milliseconds = 3000;
    };

    struct Event {
        /// `turned_away`: the other side is full.
        enum class Kind { connected, message, lost, closed_by_peer, turned_away };
        Kind kind;
        PeerId peer;
        Bytes message;
    };

    /// Throws if the socket cannot be opened.
    explicit Transport(const Options& options);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    int port() const;
    /// None if the name cannot be resolved. A `connected` or a `lost` follows.
    std::optional<PeerId> connect(const std::string& address, int port);
    Address address_of(PeerId peer) const;
    /// A peer that has too much waiting already is lost instead: its `lost` comes with the next `poll`.
    void send(PeerId peer, const Bytes& message);
    /// Sends what is queued, tells the peer and frees its place. No event follows.
    void close(PeerId peer);
    /// Tells a peer that has just connected that there is no room for it. A `lost` follows.
    void turn_away(PeerId peer);
    /// The next event, waiting for at most that long.
    std::optional<Event> poll(int milliseconds = 0);

    /// Bytes that wait for a peer to take them in, for all peers.
    std::size_t waiting_bytes() const;

private:
    class Gate;

    _ENetHost* host_;
    int timeout_milliseconds_;
    std::size_t most_waiting_bytes_;
    /// For each place; counted down as the library lets go of what it sent.
    std::vector<std::size_t> waiting_;
    /// Peers with too much waiting, which are to be dropped.
    std::vector<PeerId> overflowing_;
    std::unique_ptr<Gate> gate_;
};

}  // namespace brinehold::rooms
