/*
 * Keeps the stages of a race in step between the players by means of flags. A new messenger lowers
 * the local player's flags, or takes in those a remote player has already raised. Later changes
 * reach sync_properties, which checks the whole room before it raises the matching room flag.
 */
#include "game/online/race_messenger.h"

#include "game/boat/boat.h"
#include "game/online/race_keys.h"
#include "game/online/race_network.h"

namespace brinehold {

void race_messenger::OnNetInstantiate(rooms::Player& creator) {
    using namespace RACE_game_player;
    boat = object().find<brinehold::boat>();
    read_stream = true;
    data = {};
    if (creator.is_local) {
        rooms::Properties lowered;
        for (const char* key :
             {SYNC_level_loaded, SYNC_race_start, SYNC_countdown_ready, SYNC_race_over, FLAG_disqualified})
            lowered[key] = false;
        client().send(rooms::SetPlayerProperties{lowered});
    } else {
        sync_properties(false, creator.properties);
    }
    creator.tag_object = boat;
}

// Only remote changes are acted on. If A raises a flag and then B does, B finds its own still down
// when A's arrives; A, on receiving B's, raises the room flag.
void race_messenger::sync_properties(bool is_local, const rooms::Properties& changed) {
    if (is_local) return;
    const auto all_raised = [&](const char* key) {
        return changed.contains(key) && network->check_all_player_prop(key, true);
    };
    if (all_raised(RACE_game_player::SYNC_level_loaded))
        network->set_room_prop(RACE_game_room::SYNC_level_loaded, true);
    if (all_raised(RACE_game_player::SYNC_race_start)) network->set_room_prop(RACE_game_room::SYNC_race_start, true);
    if (all_raised(RACE_game_player::SYNC_countdown_ready)) {
        // The stamp is sent ahead of the flag that announces the countdown.
        network->sync_serverTime();
        network->set_room_prop(RACE_game_room::SYNC_countdown_ready, true);
    }
    hashtable = changed;
}

void race_messenger::set_key(const std::string& key, TypedValue value) {
    client().send(rooms::SetPlayerProperties{{{key, std::move(value)}}});
}

}  // namespace brinehold
