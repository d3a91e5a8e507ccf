/*
 * Handles the two things a player can plot on the map: waypoints and a quick-travel route.
 * Waypoints live in numbered slots, with a separate one for the auto-pilot, and placing_auto_pilot
 * decides which kind the next press claims. A route is a chain of pins linked backwards through
 * child, from the drag pin over the fixed pivots to the boat's position.
 * base_quick_travel_distance holds the length of the fixed legs, so only the last leg is measured
 * afresh. Travelling charges the route to the boat and then tears the chain down through
 * cancel_quick_travel.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/whole_numbers.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/map.h"
#include "game/boat/sensor_dock.h"
#include "game/boat/waypoint.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"

namespace brinehold {

namespace {

// The same value as find_empty_waypoint returns for no free slot, so claim_waypoint checks
// placing_auto_pilot before it takes a negative index as failure.
constexpr int auto_pilot_index = -1;
/// Quick travel burns this many metres of fuel for each metre of the route.
constexpr float quick_travel_fuel_rate = 2.5f;

pin& spawn_route_point(Vec3 position, const char* tag, Ref<pin> previous) {
    pin& point = pin::spawn(position, tag);
    point.load_auto_soak_metadata(nullptr);
    // Loading the metadata clears child, so the link has to be made afterwards.
    point.child = previous;
    return point;
}

// The pin must have a child; the first pivot of a route has none and cannot be measured.
float leg_length(const pin& end) { return glm::distance(end.object().position(), end.child->object().position()); }

// The marker and its pin are separate objects and have to be moved together.
void move_to(waypoint& marker, Vec3 position) {
    marker.object().set_position(position);
    marker.pin->object().set_position(position);
}

}  // namespace

// ---- Waypoints

int map_menu::find_empty_waypoint() const {
    // The lowest free slot wins: with slots 0 and 2 taken, the next waypoint gets index 1 and the
    // color waypoint_B.
    const auto empty = std::ranges::find(waypoints, Ref<waypoint>());
    return empty == waypoints.end() ? -1 : int(empty - waypoints.begin());
}

void map_menu::show_waypoint_catcher() {
    button_place_pin->hide();
    button_waypoint->show();
}

void map_menu::hide_waypoint_catcher() {
    button_waypoint->hide();
    placing_auto_pilot = false;
}

void map_menu::toggle_gps() {
    if (button_waypoint->shown())
        hide_waypoint_catcher();
    else if (find_empty_waypoint() < 0)
        ui_hud::instance->info_stripe->send_message(
            "All waypoints have been used. You can remove waypoints by tapping them on the map screen.");
    else
        show_waypoint_catcher();
}

// Needs no free slot, unlike toggle_gps, because the auto-pilot marker has its own place.
void map_menu::toggle_auto_pilot() {
    if (button_waypoint->shown()) return hide_waypoint_catcher();
    placing_auto_pilot = true;
    show_waypoint_catcher();
}

Ref<waypoint> map_menu::claim_waypoint() {
    // There is one auto-pilot marker at most, so placing it again moves the existing one.
    if (placing_auto_pilot && waypoint_auto_pilot) return waypoint_auto_pilot;
    const int index = placing_auto_pilot ? auto_pilot_index : find_empty_waypoint();
    if (!placing_auto_pilot && index < 0) return nullptr;

    auto& marker = ObjectManager::instance->waypoint->take<waypoint>();
    marker.object().set_parent(GameManager::instance->pins);
    marker.index = index;
    marker.tracking = false;
    marker.pin = pin::spawn(Vec3{0}, pin_tag::none);
    marker.pin->load_waypoint(marker);
    const std::array colors{waypoint_A, waypoint_B, waypoint_C, waypoint_D, waypoint_E};
    // The index is -1 for the auto-pilot, so the color array may only be read for a numbered slot.
    marker.set_color(placing_auto_pilot ? waypoint_auto_pilot_color : colors[index]);
    return (placing_auto_pilot ? waypoint_auto_pilot : waypoints[index]) = marker;
}

// A slot is claimed only after the ray has hit something, so a press that misses uses none. The
// catcher is hidden last because that resets placing_auto_pilot, which claim_waypoint reads.
void map_menu::place_waypoint(Vec2 press_position) {
    if (const auto hit = nearest_hit(GameManager::instance->map->camera_map->screen_ray(press_position)))
        if (const auto marker = claim_waypoint()) move_to(*marker, hit->point);
    hide_waypoint_catcher();
    SaveManager::instance->save_progress();
}

// Takes a position local to the pins' parent, and neither closes the catcher nor saves.
void map_menu::place_waypoint(Vec3 local_position) {
    if (const auto marker = claim_waypoint()) move_to(*marker, GameManager::instance->pins->to_world(local_position));
}

// The marker is taken by value, so clearing its slot does not empty the reference that the next
// lines use.
void map_menu::remove_waypoint(Ref<waypoint> marker) {
    if (!marker) return;
    (marker->index == auto_pilot_index ? waypoint_auto_pilot : waypoints.at(marker->index)) = nullptr;
    marker->pin->free_resources();
    marker->hide();
    SaveManager::instance->save_progress();
}

// The auto-pilot marker is not in this list and keeps its own setting.
void map_menu::set_waypoint_tracking(bool tracking) {
    for (const auto& marker : waypoints)
        if (marker) marker->tracking = tracking;
}

// ---- Quick travel

bool map_menu::can_quick_travel() const {
    const auto current = GameManager::instance->current_boat;
    const ui_hud& hud = *ui_hud::instance;
    return hud.menu_state == menu_state::map && hud.gameplay_menu_state != menu_state::dock && current &&
           current->deployed;
}

void map_menu::toggle_quick_travel() {
    const boat& current = *GameManager::instance->current_boat;
    // The line would run out on arrival, and fish the whole of the route.
    if (current.longline_pin) return ui_hud::instance->overlay->fade("FINISH LAYING THE LINE FIRST");
    button_quick_travel->hide();
    button_travel_here->show();
    button_place_drag_pin->show();
    button_place_drag_pin_text->text = "PIVOT";

    const Vec3 start = current.object().position();
    quick_travel_pins = {spawn_route_point(start, pin_tag::pivot, nullptr)};
    base_quick_travel_distance = 0;
    // The drag pin starts on top of the first pivot, so the route is 0 metres long, and it counts
    // as invalid until drag_pin_valid is set.
    drag_pin = spawn_route_point(start, pin_tag::flag, quick_travel_pins.front());
    drag_pin_valid = false;
}

float map_menu::route_length() const { return leg_length(*drag_pin) + base_quick_travel_distance; }

// With 1500 of 2000 fuel and a 500 metre route, 1250 is burnt and left is 250 / 2000 = 0.125, so
// the route passes. One that would use exactly all the fuel fails. The result does not depend on
// the pin having a pop-up.
bool map_menu::test_route_fuel() {
    const boat& current = *GameManager::instance->current_boat;
    const float left =
        (current.current_fuel_capacity - route_length() * quick_travel_fuel_rate) / current.fuel_capacity;
    if (const auto pop_up = drag_pin->pop_up) {
        pop_up->content_pin_fuel->show();
        pop_up->content_fuel_amount->text = std::to_string(left > 0 ? ceil_whole(left * 100) : 0) + "%";
    }
    return left > 0;
}

// Turns the live leg into a fixed one without changing the route's length: 400 metres fixed and
// 100 live become 500 and 0. The pivot takes over the drag pin's child before the drag pin is
// linked to the pivot.
void map_menu::fix_leg() {
    pin& pivot = spawn_route_point(drag_pin->object().position(), pin_tag::pivot, drag_pin->child);
    quick_travel_pins.push_back(pivot);
    base_quick_travel_distance += leg_length(pivot);
    drag_pin->child = pivot;
}

void map_menu::toggle_travel_here() {
    // A red pin: on land, behind it, or beyond the fuel.
    if (!drag_pin_valid) return ui_hud::instance->overlay->fade("INVALID LOCATION");
    GameManager& game = *GameManager::instance;
    boat& current = *game.current_boat;
    // Measured first, because cancel_quick_travel frees the drag pin and zeroes the fixed
    // distance.
    const float metres = route_length();
    current.last_location = drag_pin->object().position();
    current.object().set_position(current.last_location);
    if (!current.sail_powered) current.current_fuel_capacity -= quick_travel_fuel_rate * metres;
    // For example, 500 metres with a deterioration distance of 1000 and a rate of 2 costs 1 point
    // of hull health.
    if (!current.perk_indestructible)
        current.current_hull_health -= metres / current.hull_deterioration_distance * current.boat_deterioration_rate;

    ui_hud::instance->boat_controls->close_notification();
    // The boat has left its boat point, so the dock there must let go of it before the point is
    // forgotten.
    if (game.current_boat_point) game.current_boat_point->sensor_dock->boat = nullptr;
    game.current_boat_point = nullptr;
    cancel_quick_travel();
    ui_hud::instance->back();
    // Saved last, so that the save follows the new position and the fuel and hull costs.
    SaveManager::instance->save_progress();
}

void map_menu::cancel_quick_travel() {
    // The drag pin exists only along with at least one pivot, so an empty list means there is
    // nothing to free and just the buttons and totals are reset.
    if (!quick_travel_pins.empty()) {
        for (const auto& point : quick_travel_pins) point->free_resources();
        quick_travel_pins.clear();
        drag_pin->free_resources();
        drag_pin = nullptr;
    }
    base_quick_travel_distance = 0;
    drag_pin_valid = false;
    button_quick_travel->set_shown(can_quick_travel());
    button_travel_here->hide();
    button_place_drag_pin->hide();
    button_place_drag_pin_text->text = "PIVOT";
}

}  // namespace brinehold
