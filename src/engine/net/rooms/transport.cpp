#include "engine/net/rooms/transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/net/rooms/keyed_hash.h"

namespace brinehold::rooms {

namespace {
using Clock = std::chrono::steady_clock;

constexpr int receive_buffer_bytes = 4 << 20;
/// How often unfinished handshakes are looked over when no new one comes.
constexpr auto handshake_sweep = std::chrono::milliseconds(250);

// A listener answers a request to connect that has no token, or an old or spent one, with a token of its own: 12 bytes,
// fewer than the request's. The first two say "to every peer", which no listener ever sends; the next two mark it;
// then the request's own connection number and the token, which the other side sends back in its request's data.
constexpr std::size_t token_size = 12;
constexpr std::array<enet_uint8, 4> token_mark{0x0f, 0xff, 'b', 't'};
/// A token is good for its own period and the next.
constexpr auto token_period = std::chrono::seconds(10);
/// A token's last two bits say which of the tokens of its period for the same request it is: once a handshake is given
/// up unfinished, its token is spent, and the request is sent the next one.
constexpr enet_uint32 token_generations = 4;
/// Connections whose spent tokens are remembered apart.
constexpr std::size_t spent_counts = 1 << 16;
/// Answers to one handshake. With the token's answer, the sender gets back less than it sent: a request has 52 bytes,
/// the token that answers it 12, and the answer to one that brings the token back 48, a header with the time it was
/// sent and the command that opens the connection. An answer is sent again only once the handshake has sent as many
/// bytes as it would get back, so that what comes back never outweighs what was sent.
constexpr int most_answers = 4;
constexpr std::ptrdiff_t answer_bytes = sizeof(ENetProtocolHeader) + sizeof(ENetProtocolVerifyConnect);
constexpr enet_uint32 crowded_reason = Transport::crowded;
/// Tokens that one address is sent in a second.
constexpr std::uint32_t tokens_per_second = 16;
/// Longer than any handshake may take: the listener sends its answer to a request once, and again only when asked.
constexpr enet_uint32 never_again_milliseconds = 10 * 60 * 1000;
/// Less than the time in which the library gives a silent peer up, and twice it more than a handshake may take.
constexpr enet_uint32 again_milliseconds = 20'000;
/// How long an honest client may take to acknowledge the answer that opens its connection. If that answer is lost, it
/// asks again a second after the request that carried its token (the library's first guess at a round trip, half a
/// second, doubled once when the token made that request due at once), and its asking again starts the handshake
/// afresh; half a second more is the round trip of a slow line. A handshake that has waited longer gives up its place
/// to a newcomer when there is none; one that has not, only when its address holds more than a household's.
constexpr auto acknowledging = std::chrono::milliseconds(1500);
/// Handshakes of one address that may all be finishing at once: a race's two racers, who start it a moment apart in
/// one household. An address that holds more than that while every place is taken is holding places, not starting a
/// race, and its newest makes way for a newcomer at once.
constexpr std::ptrdiff_t household = 2;
/// For this long after a handshake from an address was given up unfinished, one from there takes a place only while
/// handshakes hold fewer than half of theirs, and none is given up for it: however many addresses never finish, they
/// leave the other half to newcomers. Longer than a client tries before it gives up on the server.
constexpr auto given_up_for = std::chrono::seconds(10);

std::optional<ENetAddress> resolve(const std::string& name, int port) {
    ENetAddress address{.port = enet_uint16(port)};
    return enet_address_set_host(&address, name.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

void set_timeout(ENetPeer* peer, int milliseconds) { enet_peer_timeout(peer, 0, milliseconds, milliseconds); }

bool same_address(const ENetAddress& one, const ENetAddress& other) {
    return one.host == other.host && one.port == other.port;
}

/// What the header of the datagram just received says, if it has one.
struct Header {
    /// The place that it is for.
    std::size_t peer;
    bool compressed;
    /// Where its first command begins.
    std::size_t size;
};
std::optional<Header> read_header(const ENetHost& host) {
    enet_uint16 word = 0;
    if (host.receivedDataLength < sizeof word) return std::nullopt;
    std::memcpy(&word, host.receivedData, sizeof word);
    word = ENET_NET_TO_HOST_16(word);
    return Header{.peer = std::size_t(word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)),
                  .compressed = (word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0,
                  .size = word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof word};
}

/// The connect command of a datagram that opens a handshake, or none.
const ENetProtocolConnect* opening_handshake(const ENetHost& host) {
    const std::optional<Header> header = read_header(host);
    // Squeezed datagrams are not taken in at all.
    if (!header || header->peer != ENET_PROTOCOL_MAXIMUM_PEER_ID || header->compressed ||
        host.receivedDataLength < header->size + sizeof(ENetProtocolConnect))
        return nullptr;
    const auto* command = reinterpret_cast<const ENetProtocolConnect*>(host.receivedData + header->size);
    return (command->header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT ? command : nullptr;
}

/// The first queued or sent command of that kind.
ENetOutgoingCommand* find_command(ENetPeer& peer, int kind, bool& sent) {
    for (ENetList* list : {&peer.sentReliableCommands, &peer.outgoingCommands}) {
        sent = list == &peer.sentReliableCommands;
        for (ENetListIterator at = enet_list_begin(list); at != enet_list_end(list); at = enet_list_next(at)) {
            auto* command = reinterpret_cast<ENetOutgoingCommand*>(at);
            if ((command->command.header.command & ENET_PROTOCOL_COMMAND_MASK) == kind) return command;
        }
    }
    return nullptr;
}

/// A record for each address, kept in sets of four that a keyed hash of the address picks. Each record holds its
/// address, so that no address is ever counted as another, however many share its set: one that finds no record of
/// its own there takes the place of the record that is worth least, and starts afresh.
template <class Record>
class AddressRecords {
public:
    static constexpr std::size_t ways = 4;

    explicit AddressRecords(std::size_t records) : records_(std::max(ways, records / ways * ways)) {}

    const Record* find(std::uint64_t hash, enet_uint32 host) const {
        for (const Record& record : set(hash))
            if (record.host == host) return &record;
        return nullptr;
    }
    /// The address's record; `worth` ranks the others', a stale one at 0.
    template <class Worth>
    Record& at(std::uint64_t hash, enet_uint32 host, Worth worth) {
        const std::span<Record> records = set(hash);
        Record* least = &records.front();
        for (Record& record : records) {
            if (record.host == host) return record;
            if (worth(record) < worth(*least)) least = &record;
        }
        *least = Record{.host = host};
        return *least;
    }

private:
    std::span<const Record> set(std::uint64_t hash) const {
        return std::span(records_).subspan(hash % (records_.size() / ways) * ways, ways);
    }
    std::span<Record> set(std::uint64_t hash) {
        return std::span(records_).subspan(hash % (records_.size() / ways) * ways, ways);
    }

    std::vector<Record> records_;
};

std::map<const ENetHost*, Transport*>& transports() {
    static std::map<const ENetHost*, Transport*> all;
    return all;
}
std::mutex& transports_lock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

/// Rations the places that handshakes may hold before they finish. A request without a good token costs the listener
/// no place and brings back fewer bytes than it had; one with a token has shown that its sender hears what is sent to
/// its address, and is seated when a place is free. The answer to it is sent once: a client that lost it asks again.
class Transport::Gate {
public:
    /// Newcomers are told that there is no room for them.
    bool refusing = false;

    Gate(ENetHost* host, const Options& options)
        : host_(host),
          handshakes_(std::max(1, std::min(options.handshakes, int(host->peerCount) / 4))),
          handshakes_per_address_(options.handshakes_per_address),
          lifetime_(options.handshake_milliseconds),
          now_(options.now),
          epoch_(now_()),
          answered_(options.address_records),
          returned_(options.address_records),
          given_up_(options.address_records) {}

    /// True if the datagram was dealt with here and is not for the library.
    bool screen() {
        const ENetProtocolConnect* connect = opening_handshake(*host_);
        if (!connect) {
            if (!open_.empty()) answer_again();
            hold_back_far_commands();
            return false;
        }
        const ENetAddress& from = host_->receivedAddress;
        const auto now = now_();
        const std::uint64_t hash = keyed_hash(key_, from.host, 0);
        Answered& answered = answered_.at(hash, from.host, Worth{second(now)});
        const std::optional<std::int64_t> given_in = made_in(from, connect->connectID, connect->data, now);
        // A spent token is no token: the sender may have a fresh one, never the answer again. Only a request with a
        // good token is looked up; one without is sent the first of the period, which is good once at most.
        const Spent* spent = given_in ? &spent_[spent_slot(from, connect->connectID)] : nullptr;
        if (!given_in || spent->holds(from, connect->connectID, *given_in, connect->data % token_generations)) {
            if (may_answer(answered, now)) send_token(spent, from, connect->connectID, now);
            return true;
        }
        // A token that comes back does not count against its address. But each costs a look over every place, and the
        // same good token can be sent again and again, so an address is heard with only so many in a second; a client
        // that was not heard asks again.
        if (!may_answer(returned_.at(hash, from.host, Worth{second(now)}), now)) return true;
        answered.count -= answered.count > 0;
        bool place_free = false;
        if (refusing || crowded(from, place_free)) {
            send_refusal(from, *connect, refusing ? full : crowded_reason);
            return true;
        }
        int in_all = 0, from_there = 0, answers = 1;
        // What the handshake has sent beyond what it was sent back: a request like this one that was answered with
        // its token, and this one with its answer.
        std::ptrdiff_t credit =
            2 * std::ptrdiff_t(host_->receivedDataLength) - std::ptrdiff_t(token_size) - answer_bytes;
        // The handshake that this request asks again for, if it is begun afresh.
        std::optional<Handshake> again;
        for (Handshake& handshake : open_) {
            if (!in_progress(handshake)) continue;
            if (same_address(handshake.address, from) && handshake.connect_id == connect->connectID) {
                // Asked again: the answer was lost, so it is made again from the start, a few times at most, so that
                // what the sender gets back stays less than what it sent.
                handshake.credit += std::ptrdiff_t(host_->receivedDataLength);
                if (handshake.answers >= most_answers || handshake.credit < answer_bytes) return true;
                answers = handshake.answers + 1;
                credit = handshake.credit - answer_bytes;
                enet_peer_reset(std::exchange(handshake.peer, nullptr));
                again = handshake;
                continue;
            }
            ++in_all;
            from_there += handshake.address.host == from.host;
        }
        for (const Handshake& handshake : admitted_) {
            // The same request twice in one go; the library takes the first and ignores this one.
            if (same_address(handshake.address, from) && handshake.connect_id == connect->connectID) return false;
            ++in_all;
            from_there += handshake.address.host == from.host;
        }
        // No answer: the client asks again, and by then a place may be free. An address that has no handshake yet
        // is not kept waiting by another's third or later one, nor by one that has waited longer than an honest
        // client would, whether handshakes hold all that they may or all the places that the players leave. One
        // whose handshake was lately given up keeps to half of them.
        const bool given_up = given_up_lately(hash, from.host, now);
        if (from_there >= handshakes_per_address_ || (given_up && 2 * in_all >= handshakes_) ||
            ((in_all >= handshakes_ || !place_free) && (from_there > 0 || !make_way(now, !given_up)))) {
            // Begun afresh it would have been; as it is not, it was given up.
            if (again) spend(*again);
            return true;
        }
        // Begun afresh with another token, the one it had is spent all the same.
        if (again && again->token != connect->data) spend(*again);
        admitted_.push_back({nullptr, from, connect->connectID, now, answers, credit, connect->data, *given_in});
        return false;
    }

    /// After the library has dealt with what came in: the handshakes it began get their records.
    void settle() {
        for (Handshake& handshake : admitted_) {
            for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
                if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer->connectID != handshake.connect_id ||
                    !same_address(peer->address, handshake.address))
                    continue;
                bool sent = false;
                if (ENetOutgoingCommand* answer = find_command(*peer, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, sent))
                    answer->roundTripTimeout = answer->roundTripTimeoutLimit = never_again_milliseconds;
                handshake.peer = peer;
                open_.push_back(handshake);
                break;
            }
        }
        admitted_.clear();
        if (open_.size() > std::size_t(2 * handshakes_))
            std::erase_if(open_, [this](auto& h) { return !in_progress(h); });
    }

    /// Gives up the handshakes that have taken too long.
    void sweep() {
        const auto now = now_();
        if (now - last_sweep_ < handshake_sweep) return;
        last_sweep_ = now;
        std::erase_if(open_, [&](Handshake& handshake) {
            if (!in_progress(handshake)) return true;
            if (now - handshake.began < lifetime_) return false;
            give_up(handshake, now);
            return true;
        });
    }

private:
    struct Answered {
        enet_uint32 host = 0;
        std::uint32_t second = 0, count = 0;
    };
    /// The second after the one in which a handshake from the address was last given up.
    struct GivenUp {
        enet_uint32 host = 0;
        std::uint32_t since = 0;
    };

    /// What another address's count is worth keeping: one of an earlier second nothing.
    struct Worth {
        std::uint32_t second;
        std::uint32_t operator()(const Answered& other) const { return other.second == second ? other.count + 1 : 0; }
    };

    struct Handshake {
        ENetPeer* peer;
        ENetAddress address;
        enet_uint32 connect_id;
        Clock::time_point began;
        /// Answers sent to it, counting the first.
        int answers;
        /// The bytes that it has sent beyond those that it was sent.
        std::ptrdiff_t credit;
        /// The token that it came back with, and the period it was made in.
        enet_uint32 token;
        std::int64_t token_period;
    };

    /// The tokens of one request, to one sender, that were spent: those of the last period that one was spent in, and
    /// of the period before it, which may still be good then. As bits, one for each of a period's tokens.
    struct Spent {
        enet_uint32 host = 0, connect_id = 0;
        std::uint32_t period = 0;
        enet_uint16 port = 0;
        std::uint8_t before = 0, in_period = 0;

        bool of(const ENetAddress& from, enet_uint32 id) const {
            return host == from.host && port == from.port && connect_id == id;
        }
        /// The bits for the tokens of that period, or none if it keeps no count of them.
        const std::uint8_t* bits(std::int64_t made) const {
            return made == period ? &in_period : made + 1 == period ? &before : nullptr;
        }
        std::uint8_t* bits(std::int64_t made) { return const_cast<std::uint8_t*>(std::as_const(*this).bits(made)); }
        bool holds(const ENetAddress& from, enet_uint32 id, std::int64_t made, enet_uint32 generation) const {
            const std::uint8_t* found = of(from, id) ? bits(made) : nullptr;
            return found && (*found >> generation & 1) != 0;
        }
    };

    /// A datagram for a handshake that has its answer, with nothing in it to say so, means that the
    /// acknowledgement was lost: the client counts itself connected, and the answer is sent again for it.
    void answer_again() {
        const std::optional<Header> header = read_header(*host_);
        if (!header || header->peer >= host_->peerCount ||
            host_->receivedDataLength < header->size + sizeof(ENetProtocolCommandHeader))
            return;
        ENetPeer& peer = host_->peers[header->peer];
        const auto* first = reinterpret_cast<const ENetProtocolCommandHeader*>(host_->receivedData + header->size);
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
            !same_address(peer.address, host_->receivedAddress) ||
            (first->command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            return;
        const auto handshake = std::ranges::find(open_, &peer, &Handshake::peer);
        if (handshake == open_.end()) return;
        handshake->credit += std::ptrdiff_t(host_->receivedDataLength);
        bool sent = false;
        ENetOutgoingCommand* answer = find_command(peer, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, sent);
        if (handshake->answers >= most_answers || handshake->credit < answer_bytes || !answer || !sent) return;
        ++handshake->answers;
        handshake->credit -= answer_bytes;
        // Due now, by a wait short enough that the library does not give the peer up for it, and doubled once sent.
        answer->roundTripTimeout = again_milliseconds;
        answer->sentTime = host_->serviceTime - again_milliseconds;
        peer.earliestTimeout = 0;
        peer.nextTimeout = host_->serviceTime;
    }

    /// Cuts a peer's datagram short before the first command that the library would have to hold for long: one that
    /// comes too far ahead of what the peer has delivered in order, each of which waits, however small, until all
    /// before it have come; or one sent unreliably, which no peer of ours does and which would wait the same way. The
    /// commands before it are taken in as usual, and a peer that is not lying sends the rest again once the gap fills.
    void hold_back_far_commands() {
        const std::optional<Header> header = read_header(*host_);
        if (!header || header->peer >= host_->peerCount || header->compressed) return;
        const ENetPeer& peer = host_->peers[header->peer];
        if (!peer.channels || !same_address(peer.address, host_->receivedAddress)) return;
        const std::size_t length = host_->receivedDataLength;
        std::size_t at = header->size;
        while (at + sizeof(ENetProtocolCommandHeader) <= length) {
            ENetProtocol command{};
            std::memcpy(&command, host_->receivedData + at, std::min(sizeof command, length - at));
            const int kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
            const std::size_t size =
                kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(enet_uint8(kind)) : 0;
            // The library stops at a command that it cannot read, and so does this.
            if (size == 0 || at + size > length) return;
            std::size_t data = 0;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE)
                data = ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
            if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT)
                data = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
            const bool carried =
                kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT;
            const bool unreliable = kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE ||
                                    kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT ||
                                    kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED;
            if (unreliable) break;
            if (carried && command.header.channelID < peer.channelCount) {
                const enet_uint16 delivered = peer.channels[command.header.channelID].incomingReliableSequenceNumber;
                // Behind or the same is a copy of one already taken in, which the library drops and acknowledges.
                const auto ahead = std::int16_t(ENET_NET_TO_HOST_16(command.header.reliableSequenceNumber) - delivered);
                if (ahead > Transport::most_commands_ahead) break;
            }
            at += size + data;
        }
        host_->receivedDataLength = std::min(at, length);
    }

    /// Makes way for a request from an address that holds no handshake, if a handshake here is one that an honest
    /// client would not leave as it is. Every one here has been sent its answer, so its client counts itself
    /// connected: put out while its acknowledgement may still be on its way, it is a player cut off (as likely as not
    /// the second of a household that started a moment after the first), whose game finds a while later that the
    /// server cannot be reached. So, of the address that has the most in progress: its newest, if it holds more than
    /// a household's; or else its oldest, if it holds more than one and that one has waited longer for its
    /// acknowledgement than an honest client would. Or else, if `for_one_that_waited` is, the one that has waited
    /// longest of all, if it has waited that long. Addresses that take every place hold them only until then: they
    /// are given up, and keep to half of the places for a while after.
    bool make_way(Clock::time_point now, bool for_one_that_waited) {
        hosts_.clear();
        for (const Handshake& handshake : open_)
            if (in_progress(handshake)) hosts_.push_back(handshake.address.host);
        std::ranges::sort(hosts_);
        enet_uint32 fullest = 0;
        std::ptrdiff_t most = 1;
        for (auto run = hosts_.begin(); run != hosts_.end();) {
            const auto end = std::ranges::upper_bound(run, hosts_.end(), *run);
            if (end - run > most) most = end - run, fullest = *run;
            run = end;
        }
        // Handshakes are kept in the order they began in.
        Handshake *oldest = nullptr, *oldest_there = nullptr, *newest_there = nullptr;
        for (Handshake& handshake : open_) {
            if (!in_progress(handshake)) continue;
            if (!oldest) oldest = &handshake;
            if (most > 1 && handshake.address.host == fullest) {
                if (!oldest_there) oldest_there = &handshake;
                newest_there = &handshake;
            }
        }
        if (most > household) {
            enet_peer_reset(std::exchange(newest_there->peer, nullptr));
            spend(*newest_there);
            return true;
        }
        const auto waited = [&](const Handshake* handshake) {
            return handshake && now - handshake->began >= acknowledging;
        };
        Handshake* const going = waited(oldest_there)                    ? oldest_there
                                 : for_one_that_waited && waited(oldest) ? oldest
                                                                         : nullptr;
        if (!going) return false;
        give_up(*going, now);
        return true;
    }

    /// Frees the place of a handshake that did not finish in time, and remembers its address for a while.
    void give_up(Handshake& handshake, Clock::time_point now) {
        enet_peer_reset(std::exchange(handshake.peer, nullptr));
        spend(handshake);
        const enet_uint32 host = handshake.address.host;
        given_up_
            .at(keyed_hash(key_, host, 0), host,
                [&](const GivenUp& other) { return lately(other, now) ? other.since : 0; })
            .since = second(now) + 1;
    }

    /// Where the spent tokens of a request from that sender are counted. Requests share places by a keyed hash, and a
    /// newer one that is spent takes the place, so that a token is at worst forgotten, never taken for spent.
    std::size_t spent_slot(const ENetAddress& from, enet_uint32 connect_id) const {
        // The top bit keeps these hashes apart from the tokens'.
        const std::uint64_t who = std::uint64_t(1) << 63 | std::uint64_t(from.host) << 16 | from.port;
        return keyed_hash(key_, who, connect_id) % spent_.size();
    }

    /// A handshake given up unfinished has spent its token: what came back for it once does not come back again.
    void spend(const Handshake& handshake) {
        Spent& spent = spent_[spent_slot(handshake.address, handshake.connect_id)];
        const auto bit = std::uint8_t(1u << (handshake.token % token_generations));
        if (!spent.of(handshake.address, handshake.connect_id) || handshake.token_period > spent.period + 1) {
            spent = {handshake.address.host, handshake.connect_id, std::uint32_t(handshake.token_period),
                     handshake.address.port};
        } else if (handshake.token_period == spent.period + 1) {
            spent.before = std::exchange(spent.in_period, 0);
            spent.period = std::uint32_t(handshake.token_period);
        }
        if (std::uint8_t* bits = spent.bits(handshake.token_period)) *bits |= bit;
    }

    bool given_up_lately(std::uint64_t hash, enet_uint32 host, Clock::time_point now) const {
        const GivenUp* record = given_up_.find(hash, host);
        return record && lately(*record, now);
    }
    bool lately(const GivenUp& record, Clock::time_point now) const {
        return record.since != 0 && second(now) + 1 - record.since < std::uint32_t(given_up_for.count());
    }

    std::uint32_t second(Clock::time_point now) const {
        return std::uint32_t((now - epoch_) / std::chrono::seconds(1));
    }

    bool in_progress(const Handshake& handshake) const {
        return handshake.peer && handshake.peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
               handshake.peer->connectID == handshake.connect_id &&
               same_address(handshake.peer->address, handshake.address);
    }

    std::int64_t period(Clock::time_point now) const { return (now - epoch_) / token_period; }

    /// Sending costs the listener as much as taking in, so an address that asks for many tokens and sends few back
    /// gets only a few in each second; a client whose request went unanswered asks again.
    bool may_answer(Answered& answered, Clock::time_point now) const {
        if (answered.second != second(now)) answered.second = second(now), answered.count = 0;
        return answered.count++ < tokens_per_second;
    }

    /// The `generation`th token of a period for a request, which ends in the number. Never 0, which a request without a
    /// token carries.
    enet_uint32 token(const ENetAddress& from, enet_uint32 connect_id, std::int64_t period,
                      enet_uint32 generation) const {
        const std::uint64_t who = std::uint64_t(from.host) << 16 | from.port;
        const std::uint64_t when = std::uint64_t(period) * token_generations + generation;
        const auto hash = enet_uint32(keyed_hash(key_, who, std::uint64_t(connect_id) << 32 ^ when));
        const enet_uint32 made = (hash & ~(token_generations - 1)) | generation;
        return made == 0 ? token_generations : made;
    }

    /// The period that a good token was made in.
    std::optional<std::int64_t> made_in(const ENetAddress& from, enet_uint32 connect_id, enet_uint32 data,
                                        Clock::time_point now) const {
        if (data == 0) return std::nullopt;
        const std::int64_t current = period(now);
        for (const std::int64_t made : {current, current - 1})
            if (data == token(from, connect_id, made, data % token_generations)) return made;
        return std::nullopt;
    }

    /// The first of this period's tokens for the request that `spent` does not hold, if any is left.
    void send_token(const Spent* spent, const ENetAddress& to, enet_uint32 connect_id, Clock::time_point now) const {
        const std::int64_t current = period(now);
        enet_uint32 generation = 0;
        while (spent && generation < token_generations && spent->holds(to, connect_id, current, generation))
            ++generation;
        if (generation == token_generations) return;
        std::array<enet_uint8, token_size> answer{};
        const enet_uint32 given = token(to, connect_id, current, generation);
        std::memcpy(answer.data(), token_mark.data(), token_mark.size());
        std::memcpy(answer.data() + 4, &connect_id, 4);
        std::memcpy(answer.data() + 8, &given, 4);
        const ENetBuffer buffer{.data = answer.data(), .dataLength = answer.size()};
        enet_socket_send(host_->socket, &to, &buffer, 1);
    }

    /// The address has all the places that it may have. Says too whether any place is free.
    bool crowded(const ENetAddress& from, bool& place_free) const {
        std::size_t taken = 0;
        for (const ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
            const bool free = peer->state == ENET_PEER_STATE_DISCONNECTED;
            place_free = place_free || free;
            taken += !free && peer->address.host == from.host;
        }
        return taken >= host_->duplicatePeers;
    }

    /// Tells the peer that asked that there is no room for it, as a disconnection before it was ever connected.
    void send_refusal(const ENetAddress& to, const ENetProtocolConnect& request, enet_uint32 reason) const {
        struct {
            enet_uint16 peer;
            ENetProtocolDisconnect disconnect;
        } __attribute__((packed)) refusal{};
        refusal.peer = ENET_HOST_TO_NET_16(ENET_NET_TO_HOST_16(request.outgoingPeerID));
        refusal.disconnect.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT;
        refusal.disconnect.header.channelID = 0xff;
        refusal.disconnect.data = ENET_HOST_TO_NET_32(reason);
        const ENetBuffer buffer{.data = &refusal, .dataLength = sizeof refusal};
        enet_socket_send(host_->socket, &to, &buffer, 1);
    }

    ENetHost* host_;
    int handshakes_, handshakes_per_address_;
    std::chrono::milliseconds lifetime_;
    std::function<Clock::time_point()> now_;
    Clock::time_point epoch_, last_sweep_;
    const HashKey key_ = fresh_key();
    /// Tokens sent to each address in this second, and requests heard from it that brought a good one.
    AddressRecords<Answered> answered_, returned_;
    AddressRecords<GivenUp> given_up_;
    std::vector<Spent> spent_ = std::vector<Spent>(spent_counts);
    /// Handshakes that hold a place, and those that the library has been let to begin since it last returned.
    std::vector<Handshake> open_, admitted_;
    /// Room to count the addresses of the open handshakes in.
    std::vector<enet_uint32> hosts_;
};

int ENET_CALLBACK Transport::screen(ENetHost* host, ENetEvent* /*event*/) {
    Transport* transport = nullptr;
    {
        const std::lock_guard lock(transports_lock());
        transport = transports().at(host);
    }
    // Returning 0 lets the library go on with the datagram.
    return transport->gate_ ? transport->gate_->screen() : transport->take_token();
}

bool Transport::take_token() {
    if (host_->receivedDataLength != token_size || std::memcmp(host_->receivedData, token_mark.data(), 4) != 0)
        return false;
    enet_uint32 connect_id = 0, token = 0;
    std::memcpy(&connect_id, host_->receivedData + 4, 4);
    std::memcpy(&token, host_->receivedData + 8, 4);
    for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
        if (peer->state != ENET_PEER_STATE_CONNECTING || peer->connectID != connect_id ||
            !same_address(peer->address, host_->receivedAddress))
            continue;
        bool sent = false;
        ENetOutgoingCommand* request = find_command(*peer, ENET_PROTOCOL_COMMAND_CONNECT, sent);
        if (!request) break;
        request->command.connect.data = token;
        if (sent) {
            // Due again at once.
            request->sentTime = host_->serviceTime - request->roundTripTimeout;
            peer->nextTimeout = host_->serviceTime;
        }
        break;
    }
    // Nothing of the library's looks like it.
    return true;
}

void Transport::let_go(ENetPacket* packet) {
    auto* queue = static_cast<Queue*>(packet->userData);
    queue->bytes -= packet->dataLength;
    *queue->in_all -= packet->dataLength;
}

Transport::Transport(const Options& options)
    : timeout_milliseconds_(options.timeout_milliseconds),
      most_waiting_bytes_(options.most_waiting_bytes),
      most_waiting_bytes_in_all_(options.most_waiting_bytes_in_all) {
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
    waiting_.resize(host_->peerCount, Queue{0, &waiting_in_all_});
    if (listens) gate_ = std::make_unique<Gate>(host_, options);
    {
        const std::lock_guard lock(transports_lock());
        transports()[host_] = this;
    }
    host_->intercept = screen;
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host_->peerCount; ++peer) close(PeerId(peer));
    gate_.reset();
    {
        const std::lock_guard lock(transports_lock());
        transports().erase(host_);
    }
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

Transport::Held Transport::held() const {
    Held held;
    const auto count = [&held](ENetList& list) {
        for (ENetListIterator at = enet_list_begin(&list); at != enet_list_end(&list); at = enet_list_next(at)) {
            const ENetPacket* packet = reinterpret_cast<const ENetIncomingCommand*>(at)->packet;
            ++held.commands;
            held.bytes += packet ? packet->dataLength : 0;
        }
    };
    for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
        count(peer->dispatchedCommands);
        for (ENetChannel* channel = peer->channels; channel && channel < peer->channels + peer->channelCount;
             ++channel) {
            count(channel->incomingReliableCommands);
            count(channel->incomingUnreliableCommands);
        }
    }
    return held;
}

void Transport::overflow(PeerId peer) {
    enet_peer_disconnect_now(&host_->peers[peer], 0);
    if (std::ranges::find(dropped_, peer) == dropped_.end()) dropped_.push_back(peer);
}

void Transport::send(PeerId peer, const Bytes& message) {
    if (host_->peers[peer].state != ENET_PEER_STATE_CONNECTED) return;
    Queue& queue = waiting_[std::size_t(peer)];
    if (queue.bytes + message.size() > most_waiting_bytes_) return overflow(peer);
    // The slowest reader makes room, until there is room enough.
    while (waiting_in_all_ + message.size() > most_waiting_bytes_in_all_) {
        const auto fullest = std::ranges::max_element(waiting_, {}, &Queue::bytes);
        const auto slowest = PeerId(fullest - waiting_.begin());
        if (fullest->bytes == 0 || slowest == peer) return overflow(peer);
        overflow(slowest);
    }
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    queue.bytes += message.size();
    waiting_in_all_ += message.size();
    packet->userData = &queue;
    packet->freeCallback = let_go;
    // The library's one limit is meant here for what comes in, not for what goes out.
    const std::size_t limit = std::exchange(host_->maximumPacketSize, message.size());
    if (enet_peer_send(&host_->peers[peer], 0, packet) != 0) enet_packet_destroy(packet);
    host_->maximumPacketSize = limit;
}

void Transport::close(PeerId peer, std::uint32_t reason) {
    std::erase(dropped_, peer);
    if (host_->peers[peer].state == ENET_PEER_STATE_DISCONNECTED) return;
    enet_host_flush(host_);
    enet_peer_disconnect_now(&host_->peers[peer], reason);
}

void Transport::turn_away(PeerId peer) { enet_peer_disconnect(&host_->peers[peer], full); }

void Transport::refuse_newcomers(bool refusing) {
    if (gate_) gate_->refusing = refusing;
}

std::optional<Transport::Event> Transport::poll(int milliseconds) {
    if (!dropped_.empty()) {
        const PeerId peer = dropped_.back();
        dropped_.pop_back();
        return Event{Event::Kind::lost, peer, {}};
    }
    if (gate_) gate_->sweep();
    ENetEvent event{};
    const int serviced = enet_host_service(host_, &event, milliseconds);
    if (gate_) gate_->settle();
    if (serviced <= 0) return std::nullopt;
    Event result{Event::Kind::message, PeerId(event.peer - host_->peers)};
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        result.kind = Event::Kind::connected;
        set_timeout(event.peer, timeout_milliseconds_);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        result.kind = event.data == full || event.data == crowded ? Event::Kind::turned_away
                      : event.data == 0                           ? Event::Kind::lost
                                                                  : Event::Kind::closed_by_peer;
        result.reason = event.data;
    } else {
        result.message.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
    }
    return result;
}

}  // namespace brinehold::rooms
