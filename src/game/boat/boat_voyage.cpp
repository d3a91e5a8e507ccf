/*
 * Runs a boat under way: distance, fuel, wear, breakdowns, thrust, fishing on the move, repairs
 * and the tow home. on_update works by comparing positions: last_location measures what was sailed
 * since the last count, last_drag_check_location the stretch to the next catch. After the boat is
 * moved by other means, update_world_position resets both, so that the jump is not counted as
 * sailed. load_engine must run before thrust is switched, as it works out the two forces that
 * drive, drag and troll choose between.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/ship.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/marina.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/engine_profile.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

/// Towed gear and trolled lures fish once in so many metres.
constexpr float checkpoint_spacing = 15;
constexpr float longest_run_to_breakdown = 35000;
constexpr float radio_range = 40000;

/// Newtons a kilogram, before the boat's and the engine's own factors.
constexpr float base_thrust = 5;
// Shares of an engine's full thrust.
constexpr float thruster_share = 0.1618f, towing_share = 0.21f, turbo_towing_share = 0.4618f;
constexpr float engine_loudest_within = 15, engine_heard_within = 50;

float engine_pitch(boat_size size) {
    switch (size) {
        case boat_size::small: return 1.5f;
        case boat_size::large: return 0.5f;
        case boat_size::extra_large: return 0.25f;
        default: return 1;
    }
}

/// The unlocked marinas, nearest first.
Refs<marina> marinas_from(Vec3 point) {
    // A copy, so filtering and sorting leave DataManager's own list as it is. Marinas at equal
    // distances keep their list order.
    Refs<marina> found = DataManager::instance->marina_list;
    std::erase_if(found, [](Ref<marina> place) { return place->locked; });
    std::ranges::stable_sort(found, {}, [&](Ref<marina> place) { return distance(point, place->object().position()); });
    return found;
}

}  // namespace

void boat::on_update() {
    // Must come first: fish_at_checkpoint dereferences rig_pin whenever dragging is set.
    if (dragging && !rig_pin) end_towing();
    if ((dragging || trolling) && distance(last_drag_check_location, object().position()) >= checkpoint_spacing)
        fish_at_checkpoint();

    if (!driving) return;
    // Once the hull or the fuel is used up, counting stops and neither falls any further.
    if (!totaled && !out_of_fuel) count_distance();
    cull_sensor->object().set_position(object().position());
}

void boat::fish_at_checkpoint() {
    if (!dragging) return troll();

    ZoneManager::instance->calculate_rig_payout(*rig_pin);
    boat_controls& helm = *ui_hud::instance->boat_controls;
    // A full catch cannot grow, so the gear is retrieved without waiting for the player, provided
    // the button is on offer.
    if (rig_pin->total == rig_pin->max_payout && helm.retrieve->shown()) helm.toggle_retrieve();
    // Starts the next 15 m stretch, or does nothing if no pin is in tow any more.
    drag();
}

void boat::count_distance() {
    const Vec3 here = object().position();
    distance_traveled = distance(last_location, here);
    last_location = here;

    // Engines with a reliability of 1 or more are exempt, and one that is already broken does not
    // break again.
    if (!broken_down && engine_profile->reliability < 1) {
        breakdown_distance -= distance_traveled;
        if (breakdown_distance < 0) break_down();
    }
    // Fuel is held as the metres left to sail.
    if (!sail_powered) current_fuel_capacity -= distance_traveled;
    if (!perk_indestructible) {
        // Full health is 1. With a deterioration distance of 10000, 100 m at rate 0.5 costs 0.01 *
        // 0.5 = 0.005, or 0.0025 with the repair bonus.
        const float wear = distance_traveled / hull_deterioration_distance;
        current_hull_health -= boat_deterioration_rate * (flag_repair_bonus ? wear / 2 : wear);
    }

    totaled = current_hull_health <= 0;
    out_of_fuel = current_fuel_capacity <= 0;
    if (totaled || out_of_fuel) ui_hud::instance->boat_controls->disable_throttle();
}

void boat::break_down() {
    broken_down = true;
    ui_hud::instance->boat_controls->load_metadata();
    AudioManager::instance->Play("fx_breakdown");
    ui_hud::instance->overlay->fade("ENGINE BROKEN");
}

void boat::load_engine() {
    // If several slots are equipped the last one wins; if none is, the earlier profile stays.
    for (const GearPtr& slot : engine)
        if (slot->equipped) engine_profile = DataManager::instance->engine_dictionary.at(slot->gear_id);

    std::vector<ShipEngine>& motors = controller->engines;
    // The boat's thrust is split among its motors. A mass of 2000, a speed profile of 1, an engine
    // speed of 0.5 and two motors give 2000 * 5 * 1 * 1 / 2 = 5000 each. Towing then gets 1050, or
    // 2309 with the turbo trawler.
    const float thrust = rb->mass * base_thrust * speed_profile * (engine_profile->speed + 0.5f) / float(motors.size());
    const float slow_share = gear_equipped(gear_type::turbo_trawler) ? turbo_towing_share : towing_share;
    engine_drive_force = thrust;
    engine_drag_force = slow_share * thrust;

    for (ShipEngine& motor : motors) {
        motor.max_thrust = thrust;
        motor.pitch = engine_pitch(boat_size);
        motor.reverse_coefficient = slow_share;
    }
    for (ShipThruster& thruster : controller->thrusters) thruster.max_thrust = thruster_share * thrust;

    // Sound comes from the first motor alone, the one that start_engine and stop_engine act on, so
    // a boat needs at least one.
    ShipEngine& first = motors.at(0);
    first.pitch_range = engine_profile->speed;
    first.sound->clip = engine_profile->fx_idle;
    first.sound->min_distance = engine_loudest_within;
    first.sound->max_distance = engine_heard_within;
}

void boat::start_engine() {
    AudioManager::instance->Play(engine_profile->fx_startup);
    reset_engine();
    set_thrust(dragging ? engine_drag_force : engine_drive_force);
}

void boat::stop_engine() { controller->engines.at(0).sound->stop(); }

void boat::reset_engine() { controller->engines.at(0).sound->play(); }

void boat::set_thrust(float thrust) {
    for (ShipEngine& motor : controller->engines) motor.max_thrust = thrust;
}

void boat::drive() {
    last_drag_check_location = object().position();
    set_thrust(engine_drive_force);
}

void boat::drag() {
    if (!rig_pin) return;
    dragging = true;
    last_drag_check_location = object().position();
    set_thrust(engine_drag_force);
}

// Runs at towing thrust. Calling it again at a checkpoint restarts the 15 m count before the next
// query for fish.
void boat::troll() {
    trolling = true;
    last_drag_check_location = object().position();
    set_thrust(engine_drag_force);
    FishingManager::instance->ping_fish_query();
}

void boat::cancel_trolling() {
    trolling = false;
    for (const ProfilePtr& spot : fishing_spots) {
        // Spots without a rod holder are not trolled and keep their models.
        if (!spot->rod_holder) continue;
        spot->trolling = false;
        spot->free_models();
    }
}

void boat::repair_engine() {
    broken_down = false;
    // A 50000 m tank, a reliability of 0.8 and a hull at 0.5 give 20000 m. With a full hull the
    // 40000 m are cut to 35000.
    breakdown_distance =
        std::min(fuel_capacity * engine_profile->reliability * current_hull_health, longest_run_to_breakdown);
    if (is_current()) ui_hud::instance->boat_controls->load_metadata();
}

void boat::refuel() {
    current_fuel_capacity = fuel_capacity;
    out_of_fuel = false;
    impulse(pt_engine, 0);
}

void boat::repair() {
    // The hull comes first, because repair_engine scales the breakdown distance by its health.
    current_hull_health = 1;
    totaled = false;
    impulse(pt_engine, 0);
    repair_engine();
}

void boat::impulse(Ref<Object> point, float scale) {
    const Vec3 at = (point ? point : impulse_point)->position();
    ParticleSystem& sparks = *ObjectManager::instance->sparkFX;
    // A scale of 0 means by mass, as a third of its fourth root: 81 kg gives 1 and 1296 kg gives
    // 2.
    sparks.object().set_local_scale(scale != 0 ? scale : std::pow(rb->mass, 0.25f) / 3);
    sparks.object().set_position(at);
    sparks.play();
    // The push grows with the mass, so a heavy boat is bumped as much as a light one. Kinematic
    // bodies are left alone.
    if (!rb->kinematic) rb->add_impulse_at(axis::up * (0.25f * rb->mass), at);
}

void boat::update_world_position() {
    last_location = last_drag_check_location = object().position();
    cull_sensor->object().set_position(last_location);
    for (const ProfilePtr& spot : fishing_spots)
        if (spot->rod_holder) spot->update_trolling_position();
}

void boat::calculate_trolling_position() {
    for (const ProfilePtr& spot : fishing_spots)
        if (spot->rod_holder) spot->calculate_trolling_position();
}

Ref<boat_point> boat::find_tow_berth() const {
    const Vec3 here = object().position();
    Refs<marina> candidates = marinas_from(here);
    // With no marina unlocked, the first in the list is tried all the same; that list must not be
    // empty.
    if (candidates.empty()) candidates = {DataManager::instance->marina_list.at(0)};
    // Empty at first, so the nearest marina is tried whatever its distance.
    std::optional<float> last_tried;
    for (Ref<marina> place : candidates) {
        // Each try reaches strictly farther than the one before: a marina just as far away is passed over.
        const float away = distance(here, place->object().position());
        if (std::exchange(last_tried, away) == away) continue;
        if (const auto berth = place->free_berth()) return berth;
    }
    return nullptr;
}

void boat::tow() {
    // Looked up before anything is given up: with no free berth the boat keeps its fish and gear.
    const auto berth = find_tow_berth();
    if (!berth) return;

    reset_rigs();
    free_pins();
    set_center_of_mass(default_center_of_mass);
    fish_inventory.clear();
    current_fish_value = 0;
    // Docks GameManager's current boat, so tow must be called on that one. It also saves, which is
    // why the losses come first.
    berth->dock();
}

Ref<marina> boat::find_closest_marina() const {
    const Vec3 here = object().position();
    const Refs<marina> candidates = marinas_from(here);
    // The list is sorted, so if the nearest marina is 40 km away or more, none is in range.
    if (candidates.empty() || distance(here, candidates[0]->object().position()) >= radio_range) return nullptr;
    return candidates[0];
}

}  // namespace brinehold
