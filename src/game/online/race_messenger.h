#pragma once

#include "engine/net/rooms/room_client.h"

namespace brinehold {

class boat;
class race_network;

/// One player's sample of the race. It is not sent anywhere yet.
struct RACE_DATA_game_player {
    float velocity = 0, rpm = 0, throttle = 0;
    bool horn_toggle = false;
};

/// Stands for one player in a race room, on every client. Raises a room flag once all players have raised theirs.
class race_messenger : public rooms::Callbacks {
public:
    Ref<race_network> network;
    Ref<brinehold::boat> boat;
    RACE_DATA_game_player data;
    /// The last change of another player's properties.
    rooms::Properties hashtable;
    bool read_stream = false, TOGGLE_horn = false;
    Ref<Object> VIEW_transform;

    void OnNetInstantiate(rooms::Player& creator) override;
    void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::Properties& changed) override {
        sync_properties(player.is_local, changed);
    }
    /// There is no race to stream.
    void OnNetSerializeView() {}

    void sync_properties(bool is_local, const rooms::Properties& changed);
    /// Sets one of the local player's properties.
    void set_key(const std::string& key, TypedValue value);
    void load_boat(Ref<brinehold::boat> raced) { boat = raced; }
};

}  // namespace brinehold
