/*
 * Builds the table of zones by species from the scene, and applies changes of stock, visibility
 * and hotspots across it. load_metadata has to run before the timers, as they walk that table.
 * Each clock is a routine that waits for the time held by the save manager, moves the hotspots of
 * its movement class, sets the next time and starts its successor.
 */
#include "game/zones/zone_manager.h"

#include <optional>
#include <stdexcept>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/save/save_manager.h"
#include "game/zones/zone.h"

namespace brinehold {

namespace {

constexpr int restock_steps = 3;
/// Above the top of every zone.
constexpr float probe_height = 100;

// Refers to the save manager's own time stamp, so setting next_move changes what it holds.
struct HotspotClock {
    DateTime& next_move;
    float minutes;
};

/// Very slow species have none: their hotspots move with the 8-hour reset.
std::optional<HotspotClock> clock_of(fish_movement movement) {
    SaveManager& player = *SaveManager::instance;
    switch (movement) {
        case fish_movement::slow: return HotspotClock{player.hotspot_slow_time_stamp, 90};
        case fish_movement::normal: return HotspotClock{player.hotspot_normal_time_stamp, 45};
        case fish_movement::fast: return HotspotClock{player.hotspot_fast_time_stamp, 20};
        default: return std::nullopt;
    }
}

}  // namespace

template <class Visit>
void ZoneManager::for_each_zone(Visit visit) {
    for (const auto& [id, list] : fish_zones)
        for (const auto& each : list) visit(*each);
}

void ZoneManager::load_metadata() {
    for (Object* group : zones->children()) {
        metadata* species = DataManager::instance->fish_dictionary.get(group->name);
        if (!species) throw std::runtime_error("there are zones for '" + group->name + "', which is not a species");
        Refs<zone>& list = fish_zones.add(group->name, {});
        for (zone* each : group->find_all<zone>()) {
            // Has to come first: the zone's load_metadata reads its size class and abundance from
            // the species.
            each->metadata = species;
            each->load_metadata();
            list.push_back(each);
        }
    }
}

void ZoneManager::start_timers() {
    for (auto movement : {fish_movement::slow, fish_movement::normal, fish_movement::fast})
        start_routine(hotspot_routine(movement));
}

Routine ZoneManager::hotspot_routine(fish_movement movement) {
    // A time already past gives a negative wait, and the move comes at the end of the frame. It
    // comes once, however much was missed: 300 minutes late on the 45-minute clock is still one
    // move.
    const float seconds = (clock_of(movement)->next_move - now()).total_seconds();
    co_await (seconds < 0 ? end_of_frame : wait_seconds(seconds));
    scramble_hotspot(movement);
}

void ZoneManager::scramble_hotspot(fish_movement movement) {
    for_each_zone([&](zone& each) {
        if (each.metadata->movement == movement) each.scramble_hotspots();
    });
    // A class without a clock is moved all the same, but not scheduled again.
    if (const auto clock = clock_of(movement)) {
        clock->next_move = now().add_minutes(clock->minutes);
        start_routine(hotspot_routine(movement));
    }
}

void ZoneManager::show_visibility(const std::string& id) {
    for (const auto& each : fish_zones.get(id)) {
        // Comes before the enabling because it switches a depleted zone's mesh off; in this order
        // a depleted zone is shown as well.
        each->update_zone_color();
        each->mesh_renderer->set_enabled(true);
    }
}

void ZoneManager::hide_visibility(const std::string& id) {
    for (const auto& each : fish_zones.get(id)) each->mesh_renderer->set_enabled(false);
}

void ZoneManager::toggle_hide_all() {
    for_each_zone([](zone& each) { each.mesh_renderer->set_enabled(false); });
}

void ZoneManager::reset_counters(int restore_count) {
    for_each_zone([&](zone& each) { each.reset_counters(restore_count); });
}

void ZoneManager::restock_population() { reset_counters(restock_steps); }

void ZoneManager::surge_population(const metadata& data) {
    for (const auto& each : fish_zones.get(data.id)) each->surge();
}

void ZoneManager::deplete_population() {
    for_each_zone([](zone& each) { each.deplete(); });
}

std::vector<zone*> ZoneManager::probe(Vec3 position) const {
    std::vector<zone*> below;
    const Ray down{position + probe_height * axis::up, -axis::up};
    // Takes every hit and not just the nearest, so zones that overlap are all found. The caller
    // does not own the pointers it gets.
    for (const RayHit& hit : physics().raycast_all(down, Physics::unlimited, mask)) {
        // A failed catalogue load leaves zones without a species.
        zone& found = hit.collider->object().get<zone>();
        if (found.metadata) below.push_back(&found);
    }
    return below;
}

}  // namespace brinehold
