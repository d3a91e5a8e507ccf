#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_system.h"

struct _ENetHost;
struct _ENetEvent;
struct _ENetPacket;

namespace brinehold::rooms {

/// Reliable, ordered messages over UDP between one socket and its peers.
class Transport {
public:
    using PeerId = int;
    /// An IPv4 address, as the socket gives it.
    using Address = std::uint32_t;
    /// Reasons for closing that the transport itself gives.
    static constexpr std::uint32_t goodbye = 1, full = 2;
    /// Why a newcomer was turned away: there is no place, or its address has all the places it may.
    static constexpr std::uint32_t crowded = 5;
    /// How far ahead of what a peer has delivered in order a command of its may come. A datagram holds a couple of
    /// hundred commands at most, so a peer that is not lying never needs more than that to move on; each command held
    /// costs the listener a couple of hundred bytes, however small, so a peer makes it hold at most some 50 KB of them.
    static constexpr int most_commands_ahead = 256;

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
        /// The same for all peers together: past it, the peer that has the most waiting is dropped.
        std::size_t most_waiting_bytes_in_all = std::size_t(1) << 40;

        // What a listening one lets the peers of one address, or the unfinished handshakes, take of its places. A
        // listening one holds a place for a handshake only once the other side has shown that it hears the answers
        // sent to its address, by sending back the token that came with the first answer.
        int peers_per_address = 4096;
        /// Handshakes in progress, in all and from one address; a newer one waits for a place. The first never takes
        /// more than a quarter of the places.
        int handshakes = 4096, handshakes_per_address = 4096;
        /// A handshake that has not finished in this time is given up.
        int handshake_milliseconds = 3000;
        /// Addresses whose requests to connect are counted apart at once, each in its own record.
        std::size_t address_records = 1 << 16;
        /// The clock of the handshakes and their tokens, which a test may move; the connections keep their own.
        std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    };

    struct Event {
        /// `turned_away`: the other side is full, or has no more places for this address (`reason` is `crowded`).
        enum class Kind { connected, message, lost, closed_by_peer, turned_away };
        Kind kind;
        PeerId peer;
        Bytes message;
        /// For `closed_by_peer` and `turned_away`, what the other side gave as its reason.
        std::uint32_t reason = 0;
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
    /// Sends what is queued, tells the peer and frees its place. No event follows. `reason` is any but 0 and
    /// `full` or `crowded`; 1 is a plain goodbye.
    void close(PeerId peer, std::uint32_t reason = goodbye);
    /// Tells a peer that has just connected that there is no room for it. A `lost` follows.
    void turn_away(PeerId peer);
    /// While set, a listening one tells every newcomer that it is full before the newcomer takes a place.
    void refuse_newcomers(bool refusing);
    /// The next event, waiting for at most that long.
    std::optional<Event> poll(int milliseconds = 0);

    /// Bytes that wait for a peer to take them in, for all peers.
    std::size_t waiting_bytes() const { return waiting_in_all_; }

    /// What the peers have sent that is kept here until it can be taken in: commands that wait for those before them
    /// to come, and those that have come and wait for `poll`. `bytes` is what they carry.
    struct Held {
        std::size_t commands = 0, bytes = 0;
    };
    /// Walks every peer's queues, so it is for measuring, not for each datagram.
    Held held() const;

private:
    class Gate;
    struct Queue {
        std::size_t bytes = 0;
        std::size_t* in_all = nullptr;
    };

    static int screen(_ENetHost* host, _ENetEvent* event);
    static void let_go(_ENetPacket* packet);
    /// Takes in a listener's token and asks again with it. False if the datagram is not one.
    bool take_token();
    /// Drops a peer that lets too much wait; its `lost` comes with the next `poll`.
    void overflow(PeerId peer);

    _ENetHost* host_;
    int timeout_milliseconds_;
    std::size_t most_waiting_bytes_, most_waiting_bytes_in_all_;
    /// For each place; counted down as the library lets go of what it sent.
    std::vector<Queue> waiting_;
    std::size_t waiting_in_all_ = 0;
    /// Peers dropped for letting too much wait, whose `lost` is yet to be told.
    std::vector<PeerId> dropped_;
    std::unique_ptr<Gate> gate_;
};

}  // namespace brinehold::rooms
