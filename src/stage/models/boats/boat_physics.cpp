#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/floating_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/ship.h"
#include "game/boat/boat.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/pickup_sensor.h"
#include "game/boat/tender_sensor.h"
#include "stage/models/boats/boat_template.h"
#include "stage/models/boats/hull_lines.h"

namespace brinehold {
namespace {

/// Metres: how far beyond its ends a boat reaches for gear, how near another must come for a parked boat to show,
/// and how far off a tender's side counts as alongside. The reach is more than most boats drift from full speed once
/// the throttle is closed, so that a skipper can stop beside a float whose haul panel has just opened.
constexpr float gear_reach = 25, sighting_range = 450, alongside_gap = 7;

void add_body(boat& built, const BoatDesign& design, const HullLines& lines) {
    const HullDesign& hull = design.model.hull;
    Body& body = built.object().add<Body>();
    body.mass = design.handling.mass;
    body.gyration = {hull.length * 0.27f, hull.length * 0.28f, hull.beam * 0.4f};
    body.center_of_mass = built.default_center_of_mass = {0, -hull.draught * 0.3f, 0};
    built.object().add<Collider>(HullShape{lines.collision_points()});
    built.rb = body;

    FloatingBody& floating = built.object().add<FloatingBody>();
    floating.owner = built;
    floating.clings = true;
    floating.draught = std::max(hull.draught, 0.3f);
    floating.points.clear();
    for (const float along : {-0.36f, 0.0f, 0.36f})
        for (const float side : {-0.4f, 0.4f}) floating.points.push_back({side * hull.beam, 0, along * hull.length});
    built.floating_body = floating;
}

void add_ship(boat& built, const BoatPlan& plan) {
    const HandlingDesign& handling = plan.design.handling;
    const BoatModel& model = plan.design.model;
    Ship& ship = built.object().add<Ship>();
    ship.handling = {.top_speed = handling.knots / knots_per_metre_per_second,
                     .top_thrust = 5 * plan.design.speed_profile * (plan.engine_speed + 0.5f),
                     .braking = handling.braking,
                     .turn_radius = handling.turn_radius,
                     .max_turn_rate = handling.max_turn_rate,
                     .turn_lag = handling.turn_lag,
                     .lean = handling.lean,
                     .bow_rise = handling.bow_rise,
                     .planing_lift = handling.lean > 0 ? model.hull.draught * 0.25f : 0,
                     .length = model.hull.length};
    ship.thrusters = {{ShipThruster::Place::bow}, {ShipThruster::Place::stern}};
    ship.rudders.resize(std::size_t(std::max(1, model.outboards)));

    AudioSource& sound = built.object().add_child("engine", {0, 1, -model.hull.length / 3}).add<AudioSource>();
    sound.loop = true;
    sound.volume = 0.55f;
    // The camera stands too far off a ship for a sound that fades with distance.
    sound.spatial = model.hull.length < 12;
    ship.engines = {{.sound = sound}};
    built.controller = ship;
}

Collider& add_trigger(Object& boat, const char* name, const char* layer, Shape shape) {
    Object& object = boat.add_child(name);
    object.layer = boat.scene().layer(layer);
    return object.add<Collider>(std::move(shape), Solidity::trigger);
}

void add_sensors(boat& built, const BoatDesign& design) {
    const HullDesign& hull = design.model.hull;
    Object& object = built.object();

    Collider& reach = add_trigger(object, "pickup sensor", "pickup", SphereShape{hull.length / 2 + gear_reach});
    built.pickup_sensor = reach.object().add<pickup_sensor>();
    built.pickup_sensor->trigger = reach;
    built.pickup_sensor->boat = built;

    built.cull_sensor =
        add_trigger(object, "cull sensor", "sensor", SphereShape{sighting_range}).object().add<cull_sensor>();
    built.cull_sensor->boat = built;
    built.cull_sensor->terrain = object;

    if (design.class_type != "T") return;
    const BoxShape alongside{{hull.beam + 2 * alongside_gap, 10, hull.length}};
    built.tender_sensor = add_trigger(object, "tender sensor", "sensor", alongside).object().add<tender_sensor>();
    built.tender_sensor->hide();
}

}  // namespace

void add_boat_physics(boat& built, const BoatPlan& plan) {
    add_body(built, plan.design, HullLines{plan.design.model.hull});
    add_ship(built, plan);
    add_sensors(built, plan.design);
}

}  // namespace brinehold
