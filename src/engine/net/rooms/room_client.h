#pragma once

#include <chrono>
#include <memory>

#include "engine/net/rooms/protocol.h"
#include "engine/net/rooms/transport.h"
#include "engine/scene/scene.h"

namespace brinehold::rooms {

struct Player : PlayerInfo {
    bool is_local = false;
    /// The game's to use.
    Ref<Component> tag_object;
    /// Its networked objects, which go when it does.
    Refs<Object> objects;
};

struct Room {
    std::string name;
    Properties properties;
    std::map<int, Player> players;
};

/// `server_full`: the server had no place for this client; `crowded`: none for another from its address. `idle`: it
/// let the client go for asking nothing of it; `room_given_up`: nobody came to the room that the client had opened.
enum class DisconnectCause { by_client, by_server_logic, unreachable, lost, server_full, crowded, idle, room_given_up };

/// A component that hears from the scene's `RoomClient` while it is live, always at the start of a frame.
class Callbacks : public Component {
public:
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(const std::string& /*reason*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(const std::string& /*reason*/) {}
    virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
    virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
    virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
    virtual void OnPlayerPropertiesUpdate(const Player& /*player*/, const Properties& /*changed*/) {}
    /// Only on the networked object that has just been made.
    virtual void OnNetInstantiate(Player& /*creator*/) {}

    void on_enable() override;
    void on_disable() override;

protected:
    class RoomClient& client() const;
};

/// Builds a networked object; found by name in the resource folder `networked_folder`.
using NetworkedTemplate = std::function<void(Object&)>;
inline constexpr const char* networked_folder = "networked";

/// Makes and destroys networked objects in place of the resource folder.
class ObjectPool {
public:
    virtual ~ObjectPool() = default;
    virtual Ref<Object> Instantiate(const std::string& id, Vec3 position, Quat rotation) = 0;
    virtual void Destroy(Object& object) = 0;
};

/// The scene's connection to a room server: `scene.system<RoomClient>()`. Properties change when the server echoes
/// them, not when they are set.
class RoomClient : public System {
public:
    explicit RoomClient(Scene& scene) : scene_(scene) {}

    std::string server_address = "127.0.0.1";
    int server_port = default_port;
    std::string game_version;
    std::unique_ptr<ObjectPool> pool;

    /// From `connect` until the connection has ended or failed.
    bool is_connected() const { return transport_ != nullptr; }
    void connect();
    void disconnect();
    /// False if there is no connection to send it on.
    bool send(const Request& request);

    /// None outside a room.
    const Room* current_room() const { return room_ ? &*room_ : nullptr; }
    /// The server's clock. It wraps.
    int server_timestamp() const;

    void begin_frame() override;

private:
    friend class Callbacks;

    void receive(const Transport::Event& event);
    void end_connection(DisconnectCause cause);
    void leave_room();
    void destroy_objects(Player& player);
    Player* find_player(int id);
    template <class... Args>
    void notify(void (Callbacks::*callback)(Args...), const std::type_identity_t<Args>&... args);

    void handle(const Welcome& reply);
    void handle(const LobbyJoined&) { notify(&Callbacks::OnJoinedLobby); }
    void handle(const RoomCreated&) { notify(&Callbacks::OnCreatedRoom); }
    void handle(const CreateFailed& reply) { notify(&Callbacks::OnCreateRoomFailed, reply.reason); }
    void handle(const JoinFailed& reply) { notify(&Callbacks::OnJoinRoomFailed, reply.reason); }
    void handle(const JoinRandomFailed& reply) { notify(&Callbacks::OnJoinRandomFailed, reply.reason); }
    void handle(const RoomJoined& reply);
    void handle(const RoomLeft&) { leave_room(); }
    void handle(const PlayerEntered& reply);
    void handle(const PlayerLeft& reply);
    void handle(const RoomChanged& reply);
    void handle(const PlayerChanged& reply);
    void handle(const ObjectCreated& reply);

    Scene& scene_;
    Refs<Callbacks> listeners_;
    std::unique_ptr<Transport> transport_;
    bool welcomed_ = false;
    /// An ending that the listeners have yet to hear of.
    std::optional<DisconnectCause> ended_;
    std::optional<Room> room_;
    std::chrono::steady_clock::time_point hello_sent_, server_epoch_;
};

template <class... Args>
void RoomClient::notify(void (Callbacks::*callback)(Args...), const std::type_identity_t<Args>&... args) {
    for (const Ref<Callbacks> listener : std::vector(listeners_))
        if (listener) guarded("room callback", [&] { (*listener.*callback)(args...); });
}

}  // namespace brinehold::rooms
