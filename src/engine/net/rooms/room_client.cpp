/*
 * Keeps a local copy of the room from the server's replies and tells the scene's `Callbacks` of
 * each change. Once a frame `begin_frame` polls the transport, `receive` sorts the events, and a
 * decoded reply goes to the `handle` overload for its type, which changes `room_` first and
 * notifies afterwards. An ending is only noted in `ended_`, wherever it happens; `begin_frame`
 * then leaves the room and announces it. Requests go out through `send` and change nothing here
 * until the server answers.
 */
#include "engine/net/rooms/room_client.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brinehold::rooms {

namespace {
using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// A client's transport has no other peer.
constexpr Transport::PeerId server = 0;
/// So that a flood cannot hold up the game.
constexpr int most_events_in_a_frame = 200;

/// None for a name that the game does not know: it comes from another player.
Ref<Object> build_from_resource(Scene& scene, const Instantiate& order) {
    for (const auto& [name, build] : scene.resources().load_all<NetworkedTemplate>(networked_folder)) {
        if (name != order.resource) continue;
        Object& object = scene.add_object(name);
        object.set_position(order.position);
        object.set_euler(order.euler);
        // Position and turn are already set, so the template's function can read them.
        scene.build([&] { (*build)(object); });
        return object;
    }
    // `handle(const ObjectCreated&)` takes the null as an unknown object, warns and drops it.
    return nullptr;
}
}  // namespace

RoomClient& Callbacks::client() const { return scene().system<RoomClient>(); }
void Callbacks::on_enable() { client().listeners_.push_back(this); }
void Callbacks::on_disable() { std::erase(client().listeners_, Ref(this)); }

void RoomClient::connect() {
    // While an old ending waits to be announced, a new connection must wait too, or `begin_frame`
    // would report the old ending against it.
    if (transport_ || ended_) return;
    try {
        transport_ = std::make_unique<Transport>(Transport::Options{});
    } catch (const std::runtime_error& failure) {
        // `transport_` stays null, so the test below turns this failure into `unreachable` as
        // well.
        log_warning(failure.what());
    }
    if (!transport_ || !transport_->connect(server_address, server_port)) end_connection(DisconnectCause::unreachable);
}

void RoomClient::disconnect() {
    if (transport_) end_connection(DisconnectCause::by_client);
}

// The room is left standing, because this can run inside a callback that holds a reference to one
// of its players. `begin_frame` clears it later.
void RoomClient::end_connection(DisconnectCause cause) {
    transport_.reset();
    welcomed_ = false;
    ended_ = cause;
}

bool RoomClient::send(const Request& request) {
    // Nothing goes out before the welcome, even though `is_connected()` is already true: the
    // server drops a client whose first request is not `Hello`.
    if (welcomed_) transport_->send(server, encode(request));
    return welcomed_;
}

int RoomClient::server_timestamp() const {
    return int(std::chrono::duration_cast<milliseconds>(steady_clock::now() - server_epoch_).count());
}

void RoomClient::begin_frame() {
    // `transport_` is tested on each turn because handling an event may have ended the connection.
    // Events beyond the limit stay for the next frame.
    for (int count = 0; transport_ && count < most_events_in_a_frame; ++count) {
        const std::optional<Transport::Event> event = transport_->poll();
        if (!event) break;
        receive(*event);
    }
    if (!ended_) return;
    // Listeners hear `OnLeftRoom` before `OnDisconnected`, and by then `current_room()` is null.
    leave_room();
    // `ended_` is emptied before any listener runs, so `OnDisconnected` may call `connect` at
    // once.
    notify(&Callbacks::OnDisconnected, *std::exchange(ended_, std::nullopt));
}

void RoomClient::receive(const Transport::Event& event) {
    using enum Transport::Event::Kind;
    if (event.kind == connected) {
        hello_sent_ = steady_clock::now();
        transport_->send(server, encode(Hello{game_version}));
    } else if (event.kind == closed_by_peer) {
        end_connection(event.reason == closed_as_idle            ? DisconnectCause::idle
                       : event.reason == closed_as_room_given_up ? DisconnectCause::room_given_up
                                                                 : DisconnectCause::by_server_logic);
    } else if (event.kind == turned_away) {
        end_connection(event.reason == Transport::crowded ? DisconnectCause::crowded : DisconnectCause::server_full);
    } else if (const auto reply = event.kind == message ? decode_reply(event.message) : std::nullopt) {
        std::visit([this](const auto& fields) { handle(fields); }, *reply);
    } else {
        // A message that does not decode ends up here too, just like a broken connection.
        end_connection(welcomed_ ? DisconnectCause::lost : DisconnectCause::unreachable);
    }
}

void RoomClient::handle(const Welcome& reply) {
    // The server read its clock about halfway through the round trip.
    server_epoch_ = hello_sent_ + (steady_clock::now() - hello_sent_) / 2 - milliseconds(reply.server_milliseconds);
    // With a round trip of 100 ms and a reading of 5000, `server_timestamp()` now gives 5050. A
    // repeated welcome sets the clock again but is not announced.
    if (!std::exchange(welcomed_, true)) notify(&Callbacks::OnConnectedToMaster);
}

void RoomClient::handle(const RoomJoined& reply) {
    // Joining while a room is still held gives up that one first, with its objects and its
    // `OnLeftRoom`.
    leave_room();
    room_ = {reply.name, reply.properties};
    for (const PlayerInfo& player : reply.players) room_->players[player.id] = {player, player.id == reply.own_id};
    notify(&Callbacks::OnJoinedRoom);
}

void RoomClient::leave_room() {
    if (!room_) return;
    for (auto& [id, player] : room_->players) destroy_objects(player);
    room_.reset();
    notify(&Callbacks::OnLeftRoom);
}

void RoomClient::destroy_objects(Player& player) {
    // The list is emptied before the first object goes, and objects that are already gone are
    // skipped. The present `pool` decides who destroys, so it should not change while networked
    // objects exist.
    for (const Ref<Object> object : std::exchange(player.objects, {}))
        if (object) pool ? pool->Destroy(*object) : object->destroy();
}

// `contains` comes first because `[]` would add an empty player for an unknown id.
Player* RoomClient::find_player(int id) { return room_ && room_->players.contains(id) ? &room_->players[id] : nullptr; }

void RoomClient::handle(const PlayerEntered& reply) {
    // Taking a known id again would overwrite that player and lose track of its objects.
    if (!room_ || find_player(reply.player.id)) return;
    notify(&Callbacks::OnPlayerEnteredRoom, room_->players[reply.player.id] = {reply.player});
}

void RoomClient::handle(const PlayerLeft& reply) {
    if (!find_player(reply.id)) return;
    // The player is out of the room before its objects go and listeners hear of it; `gone` keeps
    // its details for them.
    Player gone = room_->players.extract(reply.id).mapped();
    destroy_objects(gone);
    notify(&Callbacks::OnPlayerLeftRoom, gone);
}

void RoomClient::handle(const RoomChanged& reply) {
    if (!room_) return;
    merge(reply.changes, room_->properties);
    notify(&Callbacks::OnRoomPropertiesUpdate, reply.changes);
}

void RoomClient::handle(const PlayerChanged& reply) {
    Player* player = find_player(reply.id);
    if (!player) return;
    merge(reply.changes, player->properties);
    notify(&Callbacks::OnPlayerPropertiesUpdate, *player, reply.changes);
}

void RoomClient::handle(const ObjectCreated& reply) {
    const Instantiate& order = reply.object;
    Player* owner = find_player(reply.owner);
    // A NaN or an infinity in either vector makes the sum not finite, so one test covers both.
    if (!owner || !std::isfinite(glm::length(order.position) + glm::length(order.euler))) return;
    const Ref<Object> object = pool ? pool->Instantiate(order.resource, order.position, from_euler(order.euler))
                                    : build_from_resource(scene_, order);
    if (!object) return log_warning("another player made an object that this game does not know");
    // Owned from here on, so it goes when its owner leaves. The server sends the order back to its
    // maker too, so a player's own objects are also built here.
    owner->objects.push_back(object);
    for (Callbacks* part : object->find_all<Callbacks>()) part->OnNetInstantiate(*owner);
}

}  // namespace brinehold::rooms
