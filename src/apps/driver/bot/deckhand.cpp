/*
 * Works the gear by steering the boat and pressing the buttons that a player would, while reading
 * the boat's own lists to learn what is aboard and what is in the water. Pots, nets and lines are
 * set in one call and hauled in a later one; in between, `soak_left` tells the caller how long to
 * wait, for hauling does not check it. A tow does the whole job in one call. Both ways of fishing
 * keep the boat moving with `circle`, which runs on `Helmsman`.
 */
#include "apps/driver/bot/deckhand.h"

#include <algorithm>
#include <cmath>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "engine/physics/ship.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

/// Metres.
constexpr float float_spacing = 30, least_ring_radius = 150;
constexpr float working_lever = 0.6f;

const boat_controls& helm_panel() { return *ui_hud::instance->boat_controls; }

float distance_to(const Ref<pin>& gear) { return glm::distance(read_boat().position, chart_position(gear->object())); }

/// Both ends of a line count.
Refs<pin> floats_out() {
    Refs<pin> floats = own_boat().pin_list;
    // Goes over the boat's own list, not over `floats`, which grows inside the loop.
    for (const Ref<pin>& gear : own_boat().pin_list)
        if (gear->child) floats.push_back(gear->child);
    return floats;
}

// Gear drops at the spawn point, not at the boat's centre, so the gap between the two is added. If
// that gap is 10 m, the boat must be over 40 m from a float, which leaves the drop more than 30 m
// from it. With no floats out this is true at once.
bool clear_of_floats() {
    const float astern = glm::distance(own_boat().trap_spawnpoint->position(), own_boat().object().position());
    return std::ranges::all_of(floats_out(),
                               [&](const Ref<pin>& other) { return distance_to(other) > float_spacing + astern; });
}

}  // namespace

void Deckhand::deploy(const std::string& depth) {
    if (!player_.can_reach("toggle_gear_selection")) press(player_, "toggle_tools");
    // Tries at most three turns of the depth button. If the word still does not show, the gear
    // goes out at the depth that does.
    for (int turns = 0; turns < 3 && !player_.shows(depth); ++turns) press(player_, "toggle_depth");
    spent_on_bait_ += pay_by_pressing(player_, "toggle_gear_selection");
}

void Deckhand::circle(Vec2 centre, const std::function<bool()>& done) {
    // Three turning radii make a ring that the boat can follow: a radius of 80 m gives 240 m, and
    // one of 40 m is raised to 150 m.
    const float radius = std::max(least_ring_radius, 3 * own_boat().controller->handling.turn_radius);
    while (!done()) {
        const Vec2 from_centre = read_boat().position - centre;
        // Each mark lies 60 degrees further round than the boat is now, so a boat that was pushed
        // off the ring is led back to it. From on the ring the mark is one radius away, well
        // outside the third of a radius that counts as reached.
        const float next_bearing = std::atan2(from_centre.y, from_centre.x) + glm::radians(60.0f);
        const Vec2 mark = centre + radius * Vec2{std::cos(next_bearing), std::sin(next_bearing)};
        helm_.steer_for(mark, [&] { return done() || glm::distance(read_boat().position, mark) < radius / 3; });
    }
}

void Deckhand::set_gear(Vec2 ground, const std::string& depth) {
    // Has to be read while there is gear aboard, since the loop below empties the inventory.
    const float soak_minutes = float(own_boat().gear_inventory.at(0)->metadata_gear->soak_time_minutes);
    helm_.set_lever(1);
    helm_.steer_for(ground, [&] { return glm::distance(read_boat().position, ground) < least_ring_radius; });
    soaked_at_ = player_.clock().now() + TimeSpan::from_minutes(soak_minutes);
    helm_.set_lever(working_lever);
    while (!own_boat().gear_inventory.empty()) {
        circle(ground, clear_of_floats);
        deploy(depth);
        if (!helm_panel().drop_line->shown()) continue;

        // A line drops by itself once the boat is its whole length from the first float.
        const Vec2 start = read_boat().position;
        // The line is laid straight across the ground. The mark is 10 km off so that the boat does
        // not reach it: the leg ends when the button goes.
        const Vec2 beyond = start + 10000.0f * glm::normalize(ground - start);
        helm_.steer_for(beyond, [] { return !helm_panel().drop_line->shown(); });
        helm_.steer_for(ground, [&] { return glm::distance(read_boat().position, ground) < least_ring_radius; });
    }
}

float Deckhand::soak_left() const { return (soaked_at_ - player_.clock().now()).total_seconds(); }

void Deckhand::haul_gear() {
    // The list is read afresh each round, so the loop relies on a haul taking its float off the
    // front.
    while (!own_boat().pin_list.empty()) {
        const Vec2 oldest = chart_position(own_boat().pin_list.front()->object());
        helm_.set_lever(working_lever);
        helm_.steer_for(oldest, [] { return helm_panel().gear->shown(); });
        player_.tap("toggle_gear");
        if (player_.screen() == "minigame_menu") helm_.work_the_wheel();
    }
}

void Deckhand::tow(Vec2 ground, const std::string& depth, float seconds) {
    helm_.set_lever(1);
    helm_.steer_for(ground, [&] { return glm::distance(read_boat().position, ground) < least_ring_radius; });
    deploy(depth);
    const float end = player_.seconds_played() + seconds;
    // A full net comes up by itself.
    circle(ground, [&] { return !helm_panel().retrieve->shown() || player_.seconds_played() > end; });
    // If the button has gone, the net is already on its way up and there is nothing to press.
    if (helm_panel().retrieve->shown()) press(player_, "toggle_retrieve");
    circle(ground, [] { return !own_boat().has_gear_out(); });
}

}  // namespace brinehold
