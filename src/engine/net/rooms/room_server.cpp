/*
 * Runs the rooms: `receive` decodes a message, hands it to the `handle` overload for its type, and
 * replies leave through `send_`. A handler returns false only for a request that no proper client
 * would send, and `receive` then forgets the client; an ordinary refusal is an answer and returns
 * true. Rooms and clients point at each other, so `leave` must undo both sides before a client is
 * erased. Asking for a room by name passes `refuse_guess` first, and misses are charged by
 * `count_guess`.
 */
#include "engine/net/rooms/room_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/net/rooms/filter.h"

namespace brinehold::rooms {

// The third miss brings 2 seconds, the fourth 4, the seventh 32, and from the eighth on it is the
// full minute. A `Ration` keeps pointers to its terms, so these must outlive all of them.
const Ration::Terms RoomServer::guesses_per_client{3, std::chrono::seconds(2), std::chrono::minutes(1),
                                                   std::chrono::hours(1)};
// More is allowed here because several players may share an address: the tenth miss brings 5
// seconds, the seventeenth 640, and the eighteenth reaches the 15 minutes.
const Ration::Terms RoomServer::guesses_per_address{10, std::chrono::seconds(5), std::chrono::minutes(15),
                                                    std::chrono::hours(1)};
// Two typos and then the right code cost no wait; a third typo costs a day, and a day after the last miss all are
// forgotten.
const Ration::Terms RoomServer::guesses_per_address_under_siege{3, std::chrono::hours(24), std::chrono::hours(24),
                                                                std::chrono::hours(24)};

namespace {
constexpr const char* already_in_a_room = "already in a room";

/// False, with nothing changed, if the table would grow too large.
bool merge_within_limits(const Properties& changes, Properties& into) {
    // Only new keys count, so a full table still takes changes to the entries it has.
    const auto added = std::ranges::count_if(changes, [&](const auto& change) { return !into.contains(change.first); });
    if (into.size() + std::size_t(added) > most_entries) return false;
    merge(changes, into);
    return true;
}

bool has_all(const Properties& actual, const Properties& expected) {
    return std::ranges::all_of(expected, [&](const auto& wanted) {
        // A missing key fails just as a different value does; with nothing expected, everything
        // passes.
        const auto found = actual.find(wanted.first);
        return found != actual.end() && found->second == wanted.second;
    });
}
}  // namespace

std::string RoomServer::Passcodes::draw() {
    // 36 to the 4th divides 2 to the 64th so nearly evenly that no code is likelier than another by any measure.
    std::uint64_t drawn = keyed_hash(key_, ++drawn_, 0);
    std::string code;
    // Each character is one digit in base 36, lowest first: 75 would give the characters at 3, 2,
    // 0 and 0.
    for (std::size_t i = 0; i < passcode_length; ++i, drawn /= passcode_alphabet.size())
        code += passcode_alphabet[drawn % passcode_alphabet.size()];
    return code;
}

Properties RoomServer::Room::lobby_properties() const {
    Properties shown;
    // A key that is listed but not set is left out.
    for (const std::string& key : options.lobby_keys)
        if (const auto found = options.properties.find(key); found != options.properties.end()) shown.insert(*found);
    return shown;
}

void RoomServer::arrive(ClientId client, Address from) { arrive(client, from, now_()); }

// A client already known keeps its entry, with its address and times unchanged, so `receive` can
// call this for each message.
RoomServer::Client& RoomServer::arrive(ClientId client, Address from, Ration::Clock::time_point now) {
    return clients_.try_emplace(client, Client{.id = client, .address = from, .active = now, .heard = now})
        .first->second;
}

bool RoomServer::receive(ClientId client, Bytes message, Address from) {
    const std::optional<Request> request = decode_request(std::move(message));
    const auto now = now_();
    Client& sender = arrive(client, from, now);
    sender.heard = now;
    // `Hello` must come first and only once: the two sides are equal, and the request refused, for
    // anything else before it and for a second one after it.
    const bool sound = request && sender.greeted != std::holds_alternative<Hello>(*request) &&
                       std::visit([&](const auto& fields) { return handle(sender, fields); }, *request);
    // `sender` refers to nothing after this. The caller still has to close the connection.
    if (!sound) forget(client);
    return sound;
}

void RoomServer::forget(ClientId client) {
    const auto entry = clients_.find(client);
    if (entry == clients_.end()) return;
    // The room holds a pointer to this client, which must go before the entry does.
    leave(entry->second);
    clients_.erase(entry);
}

std::vector<RoomServer::Parting> RoomServer::sweep() {
    const auto now = now_();
    // Gathered first and forgotten afterwards, because `forget` erases from the very containers
    // that these loops walk.
    std::vector<Parting> gone;
    // `players_ever` tells a room that nobody else ever joined from one whose other players have
    // left; only the first kind is given up here.
    for (const Room& room : rooms_)
        if (room.players_ever == 1 && room.players.size() == 1 && now - room.opened >= most_waiting)
            gone.push_back({room.players.front()->id, Parting::Why::room_given_up});
    // In a room any message counts as a sign of life. Outside one only asking for a room does, or
    // having just left one, so new nicknames do not hold a place.
    for (const auto& [id, client] : clients_) {
        // One that has waited alone in its room since it opened it goes with the room, however silent.
        const bool idle = client.room ? client.room->players_ever > 1 && now - client.heard >= most_silent
                                      : now - client.active >= most_idle;
        if (idle) gone.push_back({id, Parting::Why::idle});
    }
    for (const Parting& parting : gone) forget(parting.client);
    return gone;
}

// Returns true so that a handler can answer and keep the client in one statement.
bool RoomServer::answer(const Client& client, const Reply& reply) {
    send_(client.id, reply);
    return true;
}

bool RoomServer::tell_all(const Room& room, const Reply& reply) {
    for (const Client* player : room.players) send_(player->id, reply);
    return true;
}

bool RoomServer::handle(Client& client, const Hello& request) {
    client.greeted = true;
    // Clients meet only within one version: both `find_room` and matchmaking compare it.
    client.version = request.version;
    const auto uptime = std::chrono::duration_cast<std::chrono::milliseconds>(now_() - started_);
    return answer(client, Welcome{int(uptime.count())});
}

bool RoomServer::handle(Client& client, const SetNickname& request) {
    // Players already in the room are not told; the name travels with the next `PlayerEntered` or
    // `RoomJoined`.
    client.player.nickname = request.nickname;
    return true;
}

// Rooms are found by name or by matchmaking and never browsed, so being in a lobby needs no record.
bool RoomServer::handle(Client& client, const JoinLobby&) { return answer(client, LobbyJoined{}); }
bool RoomServer::handle(Client&, const LeaveLobby&) { return true; }

RoomServer::Room* RoomServer::find_room(const Client& client, const std::string& name) {
    // Two versions may each have a room of the same name.
    const auto found = std::ranges::find_if(
        rooms_, [&](const Room& room) { return room.name == name && room.version == client.version; });
    return found == rooms_.end() ? nullptr : &*found;
}

// Looks without counting, so a try refused here does not lengthen the wait.
std::optional<std::string> RoomServer::refuse_guess(const Client& client) {
    const auto now = now_();
    const auto own = client.guesses.wait(now);
    const auto found = guesses_.find(client.address);
    const auto shared = found == guesses_.end() ? std::nullopt : found->second.wait(now);
    if (!own && !shared) return std::nullopt;
    // The longer wait holds: 2 seconds for the client and 10 for its address give 10.
    return too_many_tries(std::max(own.value_or(std::chrono::seconds(0)), shared.value_or(std::chrono::seconds(0))));
}

void RoomServer::count_guess(Client& client) {
    const auto now = now_();
    client.guesses.miss(now);
    // All addresses share one allowance of gentle misses, which regains one for each
    // `gentle_miss_every` that has passed.
    const auto back = (now - gentle_counted_) / gentle_miss_every;
    if (gentle_left_ + back >= gentle_misses) {
        // A full allowance gains nothing more, so its clock restarts now.
        gentle_left_ = gentle_misses, gentle_counted_ = now;
    } else {
        // The clock moves by whole periods only, so a part of one is not lost: after two and a
        // half periods two misses come back and the half still counts.
        gentle_left_ += int(back), gentle_counted_ += back * gentle_miss_every;
    }
    const bool gentle = gentle_left_ > 0;
    // Takes one or nothing, so the allowance never falls below zero.
    gentle_left_ -= gentle;
    // Once the allowance is spent, the harsher terms apply to what the address has already missed:
    // after three gentle misses, a fourth brings a day.
    guesses_.try_emplace(client.address, guesses_per_address)
        .first->second.miss(now, gentle ? nullptr : &guesses_per_address_under_siege);
    if (guesses_.size() < guesses_swept_at_) return;
    // Only forgotten entries may go, since dropping another would give its address fresh free
    // tries.
    std::erase_if(guesses_, [&](const auto& entry) { return entry.second.forgotten(now); });
    // If 1,000 entries are left, the next sweep waits for at least 2,000, which keeps the cost of
    // sweeping small for each miss.
    guesses_swept_at_ = std::max(guesses_swept_at_, 2 * guesses_.size());
}

bool RoomServer::handle(Client& client, const CreateRoom& request) {
    // Not an answer but the end of the client.
    if (request.options.max_players < 1 || request.options.max_players > most_players) return false;
    client.active = now_();
    if (client.room) return answer(client, CreateFailed{already_in_a_room});
    // A private room counts as `by_name` even without a name of its own, since its code is the way
    // in.
    const bool named = !request.name.empty(), by_name = named || !request.options.listed;
    if (by_name && std::ranges::count_if(rooms_, [&](const Room& room) {
                       return room.by_name && room.host_address == client.address;
                   }) >= rooms_by_name_per_address)
        return answer(client, CreateFailed{std::string(too_many_rooms)});
    std::string name = request.name;
    if (named) {
        // Whether the name is free tells as much as a join, so it costs what a join that misses costs, and while
        // the client must wait it is refused unseen.
        if (auto refusal = refuse_guess(client)) return answer(client, CreateFailed{std::move(*refusal)});
        // A name that turns out to be free is charged too, so a client's third named room in a row
        // brings the 2-second wait.
        count_guess(client);
        if (find_room(client, name)) return answer(client, CreateFailed{std::string(name_is_taken)});
    } else {
        // A private room's code is drawn here, so that opening a room tells nobody which codes are held.
        do
            name = request.options.listed
                       ? fmt::format("{:06x}-{:06x}", random_.range(0, 1 << 24), random_.range(0, 1 << 24))
                       : passcodes_.draw();
        while (find_room(client, name));
    }
    answer(client, RoomCreated{});
    // Clients keep pointers to their rooms, so `rooms_` must be a container that leaves its
    // elements where they are.
    Room& room = rooms_.emplace_back(client.version, name, request.lobby, request.options);
    // The opener's address stays with the room, which counts against that address even after the
    // opener has left.
    room.by_name = by_name, room.host_address = client.address, room.opened = now_();
    return enter(client, room);
}

bool RoomServer::handle(Client& client, const JoinRoom& request) {
    client.active = now_();
    if (client.room) return answer(client, JoinFailed{already_in_a_room});
    // Refused unseen, so that waiting out the answer is the only way on.
    if (auto refusal = refuse_guess(client)) return answer(client, JoinFailed{std::move(*refusal)});
    Room* room = find_room(client, request.name);
    // A join that succeeds costs nothing and clears nothing: earlier misses still count.
    if (room && !room->full()) return enter(client, *room);
    // A full room is charged like a missing one, because the answer reveals that the name exists.
    count_guess(client);
    return answer(client, JoinFailed{std::string(room ? room_is_full : no_such_room)});
}

bool RoomServer::handle(Client& client, const JoinRandomRoom& request) {
    client.active = now_();
    if (client.room) return answer(client, JoinRandomFailed{already_in_a_room});
    // The filter is read only for a lobby that uses one. A malformed one is answered and does not
    // cost the connection.
    const auto filters = Filter::parse(request.lobby.filtered ? request.filter : "");
    if (!filters) return answer(client, JoinRandomFailed{"the filter is malformed"});
    // The rooms that it could join at all, oldest first, each with what matchmaking sees of it.
    std::vector<std::pair<Room*, Properties>> open;
    for (Room& room : rooms_) {
        if (room.full() || !room.options.listed || room.version != client.version || room.lobby != request.lobby)
            continue;
        // Zero asks for a room of any size.
        if (request.max_players != 0 && request.max_players != room.options.max_players) continue;
        Properties shown = room.lobby_properties();
        // Compared with the lobby's properties alone, so a room is not found by a key that it does
        // not show there.
        if (has_all(shown, request.expected)) open.emplace_back(&room, std::move(shown));
    }
    // The order of the filters outweighs age: if the first fits only the newest room and the
    // second the oldest, the client enters the newest.
    for (const Filter& filter : *filters)
        for (const auto& [room, shown] : open)
            if (filter.passes(shown)) return enter(client, *room);
    return answer(client, JoinRandomFailed{"no room fits"});
}

// The callers have checked that the client is in no room and that this one has space.
bool RoomServer::enter(Client& client, Room& room) {
    client.room = &room;
    // Ids start at 1 and are not used again in the same room, so a late message about a player who
    // left cannot be taken for a newer one.
    client.player.id = ++room.players_ever;
    // Sent before the newcomer is added, as it learns of itself from `RoomJoined`.
    tell_all(room, PlayerEntered{client.player});
    room.players.push_back(&client);

    RoomJoined joined{room.name, client.player.id, room.options.properties};
    for (const Client* player : room.players) joined.players.push_back(player->player);
    // This must precede the objects: a client ignores an object whose owner it does not know.
    answer(client, joined);
    for (const Client* player : room.players)
        for (const Instantiate& object : player->objects) answer(client, ObjectCreated{player->player.id, object});
    return true;
}

void RoomServer::leave(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    client.active = now_();
    // Objects and properties belong to the stay in this room and would otherwise appear in the
    // next one. The nickname stays.
    client.objects.clear();
    client.player.properties.clear();
    // Removed first, so that `PlayerLeft` goes only to those who remain.
    std::erase(room->players, &client);
    tell_all(*room, PlayerLeft{client.player.id});
    // Found by its own address in memory, because a name may occur once in each version. `room`
    // must not be used after this.
    if (room->players.empty()) rooms_.remove_if([room](const Room& other) { return &other == room; });
}

bool RoomServer::handle(Client& client, const LeaveRoom&) {
    // Confirms only a real departure; outside a room nothing is sent.
    if (client.room) answer(client, RoomLeft{});
    leave(client);
    return true;
}

// Outside a room these three are ignored: they may have been sent just as the client was leaving it.

bool RoomServer::handle(Client& client, const SetRoomProperties& request) {
    if (!client.room) return true;
    // A table that someone else has filled is not the sender's fault.
    if (!merge_within_limits(request.changes, client.room->options.properties)) return true;
    // The sender is told as well, and its own copy changes only through this echo.
    return tell_all(*client.room, RoomChanged{request.changes});
}

bool RoomServer::handle(Client& client, const SetPlayerProperties& request) {
    if (!client.room) return true;
    // Only the client itself fills this table, so overfilling it is its own fault and ends the
    // connection.
    return merge_within_limits(request.changes, client.player.properties) &&
           tell_all(*client.room, PlayerChanged{client.player.id, request.changes});
}

bool RoomServer::handle(Client& client, const Instantiate& request) {
    if (!client.room) return true;
    if (client.objects.size() == most_objects) return false;
    // Kept so that `enter` can send it to those who join later.
    client.objects.push_back(request);
    return tell_all(*client.room, ObjectCreated{client.player.id, request});
}

}  // namespace brinehold::rooms
