#pragma once

#include <optional>
#include <string>

#include "engine/storage/file_system.h"

struct _ENetHost;

namespace brinehold::rooms {

/// Reliable, ordered messages over UDP between one socket and its peers.
class Transport {
public:
    using PeerId = int;
    static constexpr int most_peers = 4000;

    struct Options {
        /// Empty for one that only connects. Port 0 takes any that is free.
        std::string listen_address;
        int port = 0;
        int peers = 1;
        /// A longer message is not taken in.
        std::size_t longest_message = 1 << 20;
        /// A peer that stays silent for this long is lost.
        int timeout_milliseconds = 6000;
    };

    struct Event {
        enum class Kind { connected, message, lost, closed_by_peer };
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
    void send(PeerId peer, const Bytes& message);
    /// Sends what is queued, tells the peer and frees its place. No event follows.
    void close(PeerId peer);
    /// The next event, waiting for at most that long.
    std::optional<Event> poll(int milliseconds = 0);

private:
    _ENetHost* host_;
    int timeout_milliseconds_;
};

}  // namespace brinehold::rooms
