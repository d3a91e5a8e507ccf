// The room server: its messages and filters, the client's reading of replies, and the screening of the datagrams that
// reach its socket from several addresses. The first byte of an input says which of the two it drives.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/net/rooms/filter.h"
#include "engine/net/rooms/room_host.h"
#include "engine/net/rooms/room_server.h"

using namespace brinehold;
using namespace brinehold::rooms;

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void messages(FuzzedDataProvider& input) {
    constexpr int clients = 4;
    Ration::Clock::time_point now;
    // Whatever goes in, every client must be able to read what comes out.
    RoomServer server([](int, const Reply& reply) { decode_reply(encode(reply)).value(); }, 1, [&] { return now; });
    const Lobby lobby{"lobby", true};
    // Two clients share an address, so that they share its ration of guesses.
    for (int client = 0; client < clients; ++client) server.receive(client, encode(Hello{"1"}), client / 2);
    server.receive(0, encode(CreateRoom{"a", {true, 3, {{"C0", 0}, {"C1", std::string("x")}}, {"C0", "C1"}}, lobby}));
    server.receive(1, encode(JoinRoom{"a"}));

    while (input.remaining_bytes() > 0) {
        now += std::chrono::seconds(input.ConsumeIntegral<std::uint8_t>());
        const int client = input.ConsumeIntegralInRange(0, clients - 1);
        // The clients that the server lets go come back as new ones.
        if (input.ConsumeBool())
            for (const RoomServer::Parting& parting : server.sweep())
                server.receive(parting.client, encode(Hello{"1"}), parting.client / 2);
        const bool as_filter = input.ConsumeBool();
        const Bytes bytes = input.ConsumeRandomLengthString();
        decode_reply(bytes);
        server.receive(client, as_filter ? encode(JoinRandomRoom{{}, 0, lobby, bytes}) : bytes, client / 2);
    }
    for (int client = 0; client < clients; ++client) server.forget(client);
    require(server.room_count() == 0);
}

// The datagrams. A token is a keyed hash of a secret that each server draws afresh, so no input can hold one; an input
// says instead when a request carries the token that the server last sent to that socket, and when a socket
// acknowledges what the server sent it, so that handshakes finish and connections speak.

constexpr std::array<enet_uint8, 4> token_mark{0x0f, 0xff, 'b', 't'};

/// A socket of this machine that speaks to the server, and what it has learnt from the server's answers.
struct Source {
    int socket = -1;
    /// The token last sent to it, and the connection number that it is for.
    enet_uint32 token = 0, token_for = 0;
    /// The place of the connection that the server last opened for it, and the session its datagrams carry.
    bool opened = false;
    enet_uint16 place = 0;
    /// The connections that the server has opened for it.
    std::size_t openings = 0;
    enet_uint8 session = 0;
    /// The sequence number of its next reliable command.
    enet_uint16 next_reliable = 1;
    /// The reliable commands of the server that it has not acknowledged.
    std::vector<ENetProtocolAcknowledge> owed;
    /// It has sent only requests to connect, and so has finished no handshake.
    bool only_requests = true;
    std::size_t bytes_sent = 0, bytes_back = 0;
};

/// Two sockets on each of two addresses, so that an address can have more than one connection, and one on each of two
/// more. Every address of 127.0.0.0/8 reaches the loopback.
std::vector<Source>& sources() {
    static std::vector<Source> all = [] {
        std::vector<Source> made;
        for (const char* host : {"127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
            Source source;
            source.socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in own{.sin_family = AF_INET};
            inet_pton(AF_INET, host, &own.sin_addr);
            require(source.socket >= 0 &&
                    bind(source.socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0);
            made.push_back(source);
        }
        return made;
    }();
    return all;
}

/// Takes in what the server sent: a token, the answer that opens a connection, and the commands to acknowledge.
void learn(Source& source, const enet_uint8* data, std::size_t size) {
    source.bytes_back += size;
    if (size == 12 && std::equal(token_mark.begin(), token_mark.end(), data)) {
        std::memcpy(&source.token_for, data + 4, 4);
        std::memcpy(&source.token, data + 8, 4);
        return;
    }
    enet_uint16 word = 0, sent_time = 0;
    if (size < sizeof word) return;
    std::memcpy(&word, data, sizeof word);
    std::size_t at = sizeof word;
    if (ntohs(word) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) {
        if (size < sizeof(ENetProtocolHeader)) return;
        std::memcpy(&sent_time, data + at, sizeof sent_time);
        at = sizeof(ENetProtocolHeader);
    }
    while (at + sizeof(ENetProtocolCommandHeader) <= size) {
        ENetProtocol command{};
        std::memcpy(&command, data + at, std::min(sizeof command, size - at));
        const int kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t length =
            kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(enet_uint8(kind)) : 0;
        if (length == 0 || at + length > size) return;
        if (kind == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
            source.opened = true;
            ++source.openings;
            source.place = ntohs(command.verifyConnect.outgoingPeerID);
            source.session = command.verifyConnect.outgoingSessionID;
            source.next_reliable = 1;
            source.owed.clear();
        }
        if (command.header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
            ENetProtocolAcknowledge acknowledgement{};
            acknowledgement.header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, command.header.channelID,
                                      command.header.reliableSequenceNumber};
            acknowledgement.receivedReliableSequenceNumber = command.header.reliableSequenceNumber;
            acknowledgement.receivedSentTime = sent_time;
            source.owed.push_back(acknowledgement);
        }
        std::size_t carried = 0;
        if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) carried = ntohs(command.sendReliable.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) carried = ntohs(command.sendFragment.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) carried = ntohs(command.sendUnreliable.dataLength);
        if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) carried = ntohs(command.sendUnsequenced.dataLength);
        at += length + carried;
    }
}

class Datagrams {
public:
    Datagrams(FuzzedDataProvider& input, int port) : input_(input) {
        server_.sin_port = htons(std::uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &server_.sin_addr);
    }

    void send(Source& source) {
        source.bytes_sent += out_.size();
        sendto(source.socket, out_.data(), out_.size(), 0, reinterpret_cast<const sockaddr*>(&server_), sizeof server_);
        out_.clear();
    }

    void append(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const enet_uint8*>(data);
        out_.insert(out_.end(), bytes, bytes + size);
    }
    template <class T>
    void append(const T& value) {
        append(&value, sizeof value);
    }

    /// A request to connect: with no token, with the last that the source was sent, or with one made up. Its fields
    /// are those of the game's client unless the input gives them.
    void request(Source& source, int token) {
        const auto given = input_.ConsumeIntegral<std::uint8_t>();
        const auto field = [&](int bit, enet_uint32 usual) {
            return given & 1 << bit ? input_.ConsumeIntegral<enet_uint32>() : usual;
        };
        ENetProtocolConnect connect{};
        connect.header = {int(ENET_PROTOCOL_COMMAND_CONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0xff,
                          htons(1)};
        connect.outgoingPeerID = htons(enet_uint16(field(0, 0)));
        connect.incomingSessionID = connect.outgoingSessionID = enet_uint8(field(1, 0xff));
        connect.mtu = htonl(field(2, 1400));
        connect.windowSize = htonl(field(3, 32768));
        // Mostly one that the library takes, now and then none or too many.
        connect.channelCount = htonl(given & 1 << 4 ? input_.ConsumeIntegralInRange<enet_uint32>(0, 256) : 1);
        connect.incomingBandwidth = connect.outgoingBandwidth = htonl(field(5, 0));
        connect.packetThrottleInterval = htonl(5000);
        connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
        // A fresh number for each request unless the input gives one, which may be that of an earlier request.
        next_id_ ^= next_id_ << 13, next_id_ ^= next_id_ >> 17, next_id_ ^= next_id_ << 5;
        connect.connectID = field(6, next_id_);
        if (token == 1) connect.connectID = source.token_for, connect.data = source.token;
        if (token == 2) connect.data = input_.ConsumeIntegral<enet_uint32>();
        const ENetProtocolHeader header{
            htons(int(ENET_PROTOCOL_MAXIMUM_PEER_ID) | int(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)),
            htons(enet_uint16(field(7, 1)))};
        append(header);
        append(connect);
        send(source);
    }

    /// The header of a datagram for the connection that the server last opened for the source.
    void header(Source& source, bool with_sent_time) {
        source.only_requests = false;
        const int word = source.place | source.session << ENET_PROTOCOL_HEADER_SESSION_SHIFT;
        append(htons(enet_uint16(with_sent_time ? word | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME : word)));
        if (with_sent_time) append(htons(input_.ConsumeIntegral<enet_uint16>()));
    }

    void acknowledge(Source& source) {
        header(source, false);
        const std::size_t most = std::min<std::size_t>(source.owed.size(), ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS);
        for (std::size_t i = 0; i < most; ++i) append(source.owed[i]);
        source.owed.erase(source.owed.begin(), source.owed.begin() + std::ptrdiff_t(most));
        send(source);
    }

    /// Commands that the input writes whole, after a good header.
    void commands(Source& source) {
        header(source, input_.ConsumeBool());
        const std::string body = input_.ConsumeRandomLengthString(1400);
        append(body.data(), body.size());
        send(source);
    }

    /// A message in order, or some way past the next that the server waits for.
    void message(Source& source) {
        header(source, true);
        const bool in_order = input_.ConsumeBool();
        const auto sequence =
            enet_uint16(source.next_reliable + (in_order ? 0 : input_.ConsumeIntegral<enet_uint16>()));
        Bytes body;
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0: body = encode(Hello{"1"}); break;
            case 1: body = encode(CreateRoom{"", {.max_players = 2}, {}}); break;
            case 2: body = encode(JoinRandomRoom{{}, 2, {}, ""}); break;
            default: body = input_.ConsumeRandomLengthString(1200);
        }
        ENetProtocolSendReliable command{};
        command.header = {int(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0,
                          htons(sequence)};
        command.dataLength = htons(enet_uint16(body.size()));
        append(command);
        append(body.data(), body.size());
        send(source);
        if (in_order) ++source.next_reliable;
    }

    /// Empty commands in order from some way past the next that the server waits for, as many as fill a few datagrams.
    void past_a_gap(Source& source) {
        const auto first = enet_uint16(source.next_reliable + input_.ConsumeIntegralInRange(1, 600));
        const int count = input_.ConsumeIntegralInRange(1, 1200);
        for (int sent = 0; sent < count;) {
            header(source, false);
            for (; out_.size() + sizeof(ENetProtocolSendReliable) <= 1400 && sent < count; ++sent) {
                ENetProtocolSendReliable command{};
                command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0, htons(enet_uint16(first + sent))};
                append(command);
            }
            send(source);
        }
    }

    void raw(Source& source) {
        source.only_requests = false;
        const std::string bytes = input_.ConsumeRandomLengthString(1400);
        append(bytes.data(), bytes.size());
        send(source);
    }

private:
    FuzzedDataProvider& input_;
    sockaddr_in server_{.sin_family = AF_INET};
    Bytes out_;
    enet_uint32 next_id_ = 0x9e3779b9;
};

void read_answers() {
    std::array<enet_uint8, 4096> datagram{};
    for (Source& source : sources())
        for (ssize_t got; (got = recv(source.socket, datagram.data(), datagram.size(), 0)) >= 0;)
            learn(source, datagram.data(), std::size_t(got));
}

/// Lets the server deal with all that came, and takes in its answers.
void serve(RoomHost& host) {
    // Each poll takes in a few hundred datagrams at most, so it is given the chance to come back for more.
    for (int round = 0; round < 2; ++round)
        while (host.serve(0)) continue;
    read_answers();
}

void datagrams(FuzzedDataProvider& input) {
    // Few places, so that the server fills, an address runs out of its places and handshakes wait for theirs.
    constexpr RoomHost::Limits limits{.players = 3,
                                      .players_per_address = 2,
                                      .handshakes = 4,
                                      .handshakes_per_address = 2,
                                      .waiting_bytes = 2048,
                                      .waiting_bytes_in_all = 3072};
    Ration::Clock::time_point now, handshakes_now;
    RoomHost host(
        "127.0.0.1", 0, limits, [&] { return now; }, [&] { return handshakes_now; });
    // What an earlier server sent is no part of this one's story.
    read_answers();
    for (Source& source : sources()) source = Source{.socket = source.socket};
    Datagrams out(input, host.port());
    for (int step = 0; step < 128 && input.remaining_bytes() > 0; ++step) {
        Source& source = sources()[input.ConsumeIntegralInRange<std::size_t>(0, sources().size() - 1)];
        switch (input.ConsumeIntegralInRange(0, 10)) {
            case 0: out.request(source, 0); break;
            case 1: out.request(source, 1); break;
            case 2: out.request(source, 2); break;
            case 3: out.acknowledge(source); break;
            case 4: out.commands(source); break;
            case 5: out.message(source); break;
            case 6: out.past_a_gap(source); break;
            case 7: out.raw(source); break;
            case 8: now += std::chrono::seconds(input.ConsumeIntegral<std::uint8_t>()); break;
            // Far enough for handshakes to be given up or to make way, and for tokens to grow old.
            case 9: handshakes_now += std::chrono::milliseconds(input.ConsumeIntegral<std::uint16_t>()); break;
            default:
                // The whole of an honest client's handshake.
                out.request(source, 0);
                serve(host);
                out.request(source, 1);
                serve(host);
                out.acknowledge(source);
        }
        serve(host);
        // Each connection makes the server hold only a short way of what it sends past a gap.
        std::size_t opened = 0;
        for (const Source& source : sources()) opened += source.openings;
        require(host.transport().held().commands <= opened * Transport::most_commands_ahead);
        require(host.transport().waiting_bytes() <= limits.waiting_bytes_in_all);
    }
    // A socket that has only asked to connect has finished no handshake, and is sent back less than it sent.
    for (const Source& source : sources()) require(!source.only_requests || source.bytes_back <= source.bytes_sent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider input(data + 1, size - 1);
    if (data[0] % 2 == 0)
        messages(input);
    else
        datagrams(input);
    return 0;
}
