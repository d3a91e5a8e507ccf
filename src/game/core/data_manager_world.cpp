/*
 * Switches the world's groups of objects between play, map and loading. Terrains and the objects
 * standing on them are collected once by `load_world_references`, and later calls flip their
 * visibility as a group. Owned boats are parked, hung on davits, or moved between parents around a
 * shift of the world's origin, where `pack_boats` must come before the shift and `unpack_boats`
 * after it. Chests are spawned here on a timer.
 */
#include "engine/graphics/terrain.h"
#include "engine/scene/scene.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/davit.h"
#include "game/boat/marina.h"
#include "game/boat/rig_boat_controls.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

constexpr float minutes_between_chests = 90;
/// Metres from its mother boat at which a dinghy is set down when there is no davit for it.
constexpr float stray_dinghy_offset = 15;

void return_to_davit(boat& dinghy, boat& mother) {
    if (mother.davit_rig) {
        mother.davit_rig->load_boat_from_save(dinghy);
        return;
    }
    dinghy.stored = false;
    // The offset runs along the fixed right axis and does not turn with the mother boat.
    dinghy.object().set_position(mother.object().position() + axis::right * stray_dinghy_offset);
    dinghy.deactivate();  // Again, to bring its cull sensor along.
}

}  // namespace

// Appends without clearing, so a second call would list every terrain twice.
void DataManager::load_world_references() {
    for (Object* child : GameManager::instance->world->children()) {
        Terrain* terrain = child->find<Terrain>();
        if (!terrain) continue;
        terrain_list.emplace_back(terrain);
        terrain_objects.insert(terrain_objects.end(), child->children().begin(), child->children().end());
    }
}

void DataManager::reset_terrain_objects() {
    for (const auto& terrain : terrain_list) {
        // The object is hidden but its terrain component is enabled, so the land is drawn again as
        // soon as a cull sensor shows it.
        terrain->hide();
        terrain->set_enabled(true);
    }
    for (const auto& standing : terrain_objects) standing->show();
    for (const auto& sensor : cull_sensors_list) sensor->deactivate();
}

void DataManager::turn_on_terrain_colliders() {
    GameManager::instance->world->show();
    for (const auto& standing : terrain_objects) standing->hide();
    for (const auto& terrain : terrain_list) {
        // The reverse of play: the object is shown so that its colliders exist, while the disabled
        // component keeps the land from being drawn.
        terrain->set_enabled(false);
        terrain->show();
    }
}

void DataManager::turn_on_boats() {
    const GameManager& game = *GameManager::instance;
    game.boat_group->show();
    if (!game.current_boat) return;
    game.current_boat->show();
    // A carried dinghy is shown along with the boat that carries it.
    if (game.current_boat->stored_boat) game.current_boat->stored_boat->show();
    game.player_avatar->Reset();
}

void DataManager::turn_off_boats(bool /*exclude_current*/) {
    GameManager::instance->boat_group->hide();
    for (const auto& owned : owned_boats) {
        if (!owned->is_current()) owned->deactivate();
    }
}

void DataManager::park_owned_boats() {
    for (const auto& owned : owned_boats) {
        owned->deactivate();
        if (!owned->stored) continue;
        const auto mother = find_boat(owned->parent_sale_index);
        // A dinghy whose mother is missing or is itself stored stays deactivated and keeps its
        // stored flag.
        if (mother && !mother->stored) return_to_davit(*owned, *mother);
    }
}

void DataManager::enable_dock_sensors() {
    for (const auto& place : marinas_and_ports()) place->enable_dock_sensors();
}

void DataManager::disable_dock_sensors() {
    for (const auto& place : marinas_and_ports()) place->disable_dock_sensors();
}

void DataManager::enable_davit_sensors() {
    const Ref<boat> current = GameManager::instance->current_boat;
    for (const auto& owned : owned_boats) {
        if (!owned->davit_rig || !owned->deployed) continue;
        davit& crane = *owned->davit_rig;
        // A super dinghy turns on only super davits and leaves the others untouched. An ordinary
        // dinghy turns on the davit of every deployed boat that has one, and a boat that is no
        // dinghy hides them.
        if (current->super_dinghy ? crane.super : current->dinghy) {
            crane.beam->show();
            crane.show();
        } else if (!current->super_dinghy) {
            crane.hide();
        }
    }
}

void DataManager::disable_davit_sensors() {
    for (const auto& owned : owned_boats) {
        if (owned->davit_rig) owned->davit_rig->beam->hide();
    }
}

void DataManager::check_chest_spawn() {
    SaveManager& player = *SaveManager::instance;
    // Nothing happens until more than 90 minutes have passed since the saved time.
    if (now() - player.chest_spawn_timestamp <= TimeSpan::from_minutes(minutes_between_chests)) return;
    ui_hud::instance->info_stripe->send_message("A new chest has appeared! Check the map to see it's location.");
    // The new time is stored and saved before the search below, which restarts the wait.
    player.chest_spawn_timestamp = now();
    player.save_user_data();

    const int count = int(marina_list.size());
    const int first = rng().range(0, count);
    for (int step = 0; step < count; ++step) {
        // The modulo wraps the search, so five marinas with a start at 3 are tried as 3, 4, 0, 1,
        // 2, and the first unlocked one gets the chest.
        marina& place = *marina_list[size_t((first + step) % count)];
        if (!place.locked) return place.spawn_chest();
    }
}

void DataManager::pack_boats() {
    GameManager& game = *GameManager::instance;
    for (const auto& owned : owned_boats) {
        // Stored boats are skipped here and in `unpack_boats`, so they keep the parent they have.
        if (!owned->stored) owned->object().set_parent(game.boat);
    }
    if (game.current_boat) {
        game.current_boat->cull_sensor->hide();
        game.current_boat->calculate_trolling_position();
    }
    game.disable_ropes();
}

void DataManager::unpack_boats() {
    GameManager& game = *GameManager::instance;
    for (const auto& owned : owned_boats) {
        if (owned->stored) continue;
        owned->object().set_parent(game.boat_group);
        // The position is refreshed only after the boat is back in its group.
        owned->update_world_position();
    }
    game.start_routine(game.enable_ropes());
    game.player_avatar->Reset();
    // Ropes and avatar are restored even without a current boat; the rest needs one.
    if (!game.current_boat) return;
    game.current_boat->show();
    game.current_boat->cull_sensor->show();
    game.rig_boat_controls->reset_physics();
}

}  // namespace brinehold
