#pragma once

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brinehold {

/// Asks a room server on this machine's loopback to connect, over and over, from many addresses (every address of
/// 127.0.0.0/8 reaches the loopback), on a thread of its own, and never finishes a handshake: as a sender of forged
/// requests would, or, when `answering`, as one that sends back the token of each answer and goes no further. When
/// `asking_again` too, each answer that opens a connection is met with the shortest datagram of a peer whose
/// acknowledgement was lost, which asks for that answer again, in place of the acknowledgement.
class HandshakeFlood {
public:
    struct Options {
        int port = 0;
        int addresses = 1000;
        int per_second = 1000;
        bool answering = false, asking_again = false;
        /// Of 127.x.y.z, the x: each flood keeps to addresses of its own.
        int block = 1;
    };

    explicit HandshakeFlood(const Options& options) : options_(options) {
        for (int i = 0; i < options.addresses; ++i) {
            const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const sockaddr_in own = at(address(i), 0);
            if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0)
                throw std::runtime_error(fmt::format("cannot send from {}", address(i)));
            sockets_.push_back(socket);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~HandshakeFlood() {
        stop_ = true;
        thread_.join();
        for (const int socket : sockets_) ::close(socket);
    }
    HandshakeFlood(const HandshakeFlood&) = delete;
    HandshakeFlood& operator=(const HandshakeFlood&) = delete;

    /// The address that the `index`th socket sends from.
    std::string address(int index) const {
        return fmt::format("127.{}.{}.{}", options_.block, index / 250, 1 + index % 250);
    }

    std::uint64_t requests() const { return requests_; }
    std::uint64_t bytes_sent() const { return bytes_sent_; }
    std::uint64_t bytes_back() const { return bytes_back_; }

    struct Request {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } __attribute__((packed));

    /// A request to connect as the game's client sends it, with that connection number and token (0 for none).
    static Request request(enet_uint32 connect_id, enet_uint32 token) {
        Request made{};
        made.header.peerID = htons(int(ENET_PROTOCOL_MAXIMUM_PEER_ID) | int(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
        made.header.sentTime = htons(1);
        made.connect.header = {int(ENET_PROTOCOL_COMMAND_CONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xff,
                               htons(1)};
        made.connect.incomingSessionID = made.connect.outgoingSessionID = 0xff;
        made.connect.mtu = htonl(1400);
        made.connect.windowSize = htonl(32768);
        made.connect.channelCount = htonl(1);
        made.connect.packetThrottleInterval = htonl(5000);
        made.connect.packetThrottleAcceleration = made.connect.packetThrottleDeceleration = htonl(2);
        made.connect.connectID = connect_id;
        made.connect.data = token;
        return made;
    }

    struct Prod {
        enet_uint16 peer;
        ENetProtocolCommandHeader command;
    } __attribute__((packed));

    /// The shortest datagram for the place that an answer named, as a client whose acknowledgement was lost sends
    /// one: it asks for that answer again.
    static Prod prod(const ENetProtocolVerifyConnect& answer) {
        Prod made{};
        made.peer = htons(std::uint16_t(ntohs(answer.outgoingPeerID) |
                                        (answer.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
        made.command = {ENET_PROTOCOL_COMMAND_PING, 0xff, htons(1)};
        return made;
    }

    /// A loopback address to send to or from.
    static sockaddr_in at(const std::string& host, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port))};
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        return address;
    }

private:
    void send(int socket, const Request& made) {
        const sockaddr_in server = at("127.0.0.1", options_.port);
        if (sendto(socket, &made, sizeof made, 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) > 0) {
            ++requests_;
            bytes_sent_ += sizeof made;
        }
    }

    /// Takes in what came back, and sends each token back once.
    void read(int socket) {
        std::array<enet_uint8, 2048> datagram{};
        for (ssize_t size; (size = recv(socket, datagram.data(), datagram.size(), 0)) > 0;) {
            bytes_back_ += std::uint64_t(size);
            if (options_.asking_again) ask_again(socket, datagram.data(), std::size_t(size));
            if (!options_.answering || size != 12 || datagram[0] != 0x0f || datagram[1] != 0xff) continue;
            enet_uint32 connect_id = 0, token = 0;
            std::memcpy(&connect_id, datagram.data() + 4, 4);
            std::memcpy(&token, datagram.data() + 8, 4);
            send(socket, request(connect_id, token));
        }
    }

    /// The answer that opens a connection ends its datagram; what comes back names the place it holds there.
    void ask_again(int socket, const enet_uint8* datagram, std::size_t size) {
        if (size < sizeof(ENetProtocolHeader) + sizeof(ENetProtocolVerifyConnect)) return;
        ENetProtocolVerifyConnect answer{};
        std::memcpy(&answer, datagram + size - sizeof answer, sizeof answer);
        if ((answer.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) return;
        const Prod prod = HandshakeFlood::prod(answer);
        const sockaddr_in server = at("127.0.0.1", options_.port);
        if (sendto(socket, &prod, sizeof prod, 0, reinterpret_cast<const sockaddr*>(&server), sizeof server) > 0)
            bytes_sent_ += sizeof prod;
    }

    void run() {
        const auto start = std::chrono::steady_clock::now();
        std::uint64_t made = 0;
        enet_uint32 next_id = 0x9e3779b9;
        for (std::size_t turn = 0; !stop_; std::this_thread::sleep_for(std::chrono::microseconds(200))) {
            const auto due = std::uint64_t(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * options_.per_second);
            for (; made < due && !stop_; ++made, ++turn) {
                next_id ^= next_id << 13, next_id ^= next_id >> 17, next_id ^= next_id << 5;
                send(sockets_[turn % sockets_.size()], request(next_id, 0));
            }
            // Reading a thousand sockets would be most of the work, so only a flood that answers reads them all.
            if (options_.answering)
                for (const int socket : sockets_) read(socket);
            else
                read(sockets_[turn % sockets_.size()]);
        }
    }

    Options options_;
    std::vector<int> sockets_;
    std::atomic<bool> stop_ = false;
    std::atomic<std::uint64_t> requests_ = 0, bytes_sent_ = 0, bytes_back_ = 0;
    std::thread thread_;
};

}  // namespace brinehold
