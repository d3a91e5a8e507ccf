/*
 * Advances bodies and reports what they touch. A step turns forces into velocities, moves lone
 * bodies directly and hands crowded ones to the solver, lets ropes restrain the result, then sends
 * collision and trigger events. Events come from comparing this step's touches with the previous
 * step's, and each touch remembers which enabling of its colliders it belongs to. Handlers may
 * hide or destroy colliders, so a touch is checked again before each delivery.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/physics/rope.h"
#include "engine/physics/solver.h"

namespace brinehold {
namespace {

/// The collider with which a body bumps into things.
Collider* hull_of(const Body& body) {
    for (const auto& component : body.object().components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        // The first solid collider decides: if it is off, the body has no hull, even when another
        // solid one follows.
        if (collider && !collider->is_trigger()) return collider->live() ? collider : nullptr;
    }
    return nullptr;
}

/// The body that a collider moves as the hull of; none for an obstacle.
Body* mover_of(const Collider& collider) {
    Body* body = collider.object().find<Body>();
    // Kinematic bodies, and solid colliders other than the hull, thus count as obstacles that the
    // solver is given no body for.
    return body && body->live() && !body->kinematic && hull_of(*body) == &collider ? body : nullptr;
}

Quat turned(Quat rotation, Vec3 angular_velocity, float dt) {
    // One step of the rotation's rate of change, half the angular velocity times the rotation.
    // Multiplying from the left takes the velocity in world space. The sum is slightly too long,
    // so it is normalized.
    return glm::normalize(rotation + Quat{0, angular_velocity * (dt / 2)} * rotation);
}

}  // namespace

Physics::Physics(Scene& scene) : scene_(scene), solver_(std::make_unique<Solver>()) { meets_.fill(all_layers); }

Physics::~Physics() = default;

void Physics::set_layers_meet(std::string_view a, std::string_view b, bool meet) {
    const int first = scene_.layer(a), second = scene_.layer(b);
    // Clears the other layer's bit, then sets it to `meet`. Both rows are written because
    // `layers_meet` wants both bits: for layers 2 and 5, bit 5 of row 2 and bit 2 of row 5.
    meets_[first] = (meets_[first] & ~(1u << second)) | std::uint32_t{meet} << second;
    meets_[second] = (meets_[second] & ~(1u << first)) | std::uint32_t{meet} << first;
}

void Physics::meet_only(std::string_view layer, std::initializer_list<std::string_view> others) {
    // Writes one row only. That is enough to shut out the rest, but a listed layer still meets
    // this one only if its own row allows it.
    meets_[scene_.layer(layer)] = scene_.layer_mask(others);
}

// ---- The frame

void Physics::begin_frame() { present_bodies(1); }

void Physics::step_physics(float dt) {
    present_bodies(1);
    auto contacts = move_bodies(dt);
    present_bodies(1);
    for (Rope* rope : ropes_) rope->restrain(dt);
    send_collisions(std::move(contacts));
    // Overlaps are looked for after the collision handlers have run, so whatever those moved or
    // switched off is already taken into account.
    send_triggers(find_overlaps());
}

void Physics::end_physics(float blend) { present_bodies(blend); }

void Physics::present_bodies(float blend) {
    for (Body* body : bodies_) {
        body->notice_teleport();
        body->present(blend);
    }
}

// ---- Motion

std::vector<Physics::Touch> Physics::move_bodies(float dt) {
    // All forces are spent and cleared before anything moves, so a force added by a later event
    // handler counts towards the next step. Kinematic bodies drop theirs unused.
    for (Body* body : bodies_) {
        if (!body->kinematic) body->accelerate(gravity, dt);
        body->force_ = body->torque_ = Vec3{0};
    }
    // Both of two bodies that are near each other find the other, since the reach is the same for all.
    constexpr float reach = 0.25f;
    for (Body* body : bodies_) {
        if (body->kinematic) continue;
        Collider* hull = hull_of(*body);
        const auto neighbours = hull ? solids_near(*hull, reach) : std::vector<Collider*>{};
        // With nothing in reach, or no hull, the body needs no solving and simply follows its
        // velocities.
        if (neighbours.empty()) {
            const Object& object = body->object();
            body->arrive(object.position() + body->velocity * dt,
                         turned(object.rotation(), body->angular_velocity, dt));
            continue;
        }
        solver_->enter(*hull, body);
        // A collider may be entered several times in a step, as a hull and as the neighbour of
        // others.
        for (Collider* neighbour : neighbours) solver_->enter(*neighbour, mover_of(*neighbour));
    }
    std::vector<Touch> contacts;
    for (const auto& [a, b] : solver_->step(dt, *this)) contacts.push_back(touch_of(*a, *b));
    return contacts;
}

std::vector<Collider*> Physics::solids_near(const Collider& hull, float reach) const {
    std::vector<Collider*> near;
    const Object& own = hull.object();
    // Checks kinship both ways, so a hull ignores colliders on its own object's ancestors and
    // descendants.
    for (Collider* other : colliders_)
        if (!other->is_trigger() && layers_meet(own.layer, other->object().layer) &&
            boxes_overlap(hull.bounds(), other->bounds(), reach) && !other->object().is_within(own) &&
            !own.is_within(other->object()))
            near.push_back(other);
    return near;
}

// ---- Events

std::vector<Physics::Touch> Physics::find_overlaps() const {
    // Sorted by layer first, so that each rider looks only at the few colliders that it can meet.
    std::array<std::vector<Collider*>, 32> by_layer;
    std::vector<std::pair<Collider*, const Body*>> riders;
    const auto carrier_of = [&](const Collider& collider) -> const Body* {
        // Climbs from the collider's object to the nearest one with a registered body. Null means
        // that nothing carries it.
        for (const Object* object = &collider.object(); object; object = object->parent())
            for (const Body* body : bodies_)
                if (&body->object() == object) return body;
        return nullptr;
    };
    for (Collider* collider : colliders_) {
        const int layer = collider->object().layer;
        // An empty row meets nothing, so the climb to find a carrier is spared.
        if (meets_[layer] == 0) continue;
        by_layer[layer].push_back(collider);
        if (const Body* carrier = carrier_of(*collider)) riders.emplace_back(collider, carrier);
    }

    std::vector<Touch> overlaps;
    for (const auto& [rider, carrier] : riders)
        for (int layer = 0; layer < 32; ++layer) {
            if (!layers_meet(rider->object().layer, layer)) continue;
            for (Collider* other : by_layer[layer]) {
                // Touches between two solids come from the solver instead.
                if (!rider->is_trigger() && !other->is_trigger()) continue;
                if (!boxes_overlap(rider->bounds(), other->bounds()) || carrier_of(*other) == carrier) continue;
                const Touch touch = touch_of(*rider, *other);
                // A pair in which both sides ride is found once from each, and the list keeps only
                // the first. The search comes before the shape test because that test costs more.
                if (!among(touch, overlaps) && shapes_overlap(*rider, *other)) overlaps.push_back(touch);
            }
        }
    return overlaps;
}

bool Physics::holds(const Touch& touch) {
    // If a touch was recorded in life 1 and its collider is then switched off and on, the collider
    // is live but in life 2, and the touch no longer holds.
    return touch.a && touch.b && touch.a->live() && touch.b->live() && touch.a->lives_ == touch.life_a &&
           touch.b->lives_ == touch.life_b;
}

bool Physics::among(const Touch& touch, const std::vector<Touch>& touches) {
    return std::any_of(touches.begin(), touches.end(), [&](const Touch& other) {
        // Order does not matter, as the same pair may be recorded either way round. A listed touch
        // that has lapsed does not count, which is why a collider that was off in between gets a
        // fresh enter.
        return ((other.a == touch.a && other.b == touch.b) || (other.a == touch.b && other.b == touch.a)) &&
               holds(other);
    });
}

void Physics::send(const Touch& touch, void (Component::*hook)(Collider&)) {
    // Any handler may hide or destroy either side.
    if (holds(touch)) touch.b->object().send(hook, *touch.a);
    // Asked again because the first delivery may have ended the touch.
    if (holds(touch)) touch.a->object().send(hook, *touch.b);
}

void Physics::send_collisions(std::vector<Touch> contacts) {
    // The new list is stored before any handler runs, and the old one lives on locally for the
    // comparison. A lasting contact is therefore announced once, and again only after a step
    // without it.
    const auto before = std::exchange(contacts_, std::move(contacts));
    for (const Touch& touch : contacts_)
        if (!among(touch, before)) send(touch, &Component::on_collision_enter);
}

void Physics::send_triggers(std::vector<Touch> overlaps) {
    const auto before = std::exchange(overlaps_, std::move(overlaps));
    // Exits come first, so that moving from one trigger into the next leaves the newer one in force.
    for (const Touch& touch : before)
        if (!among(touch, overlaps_)) send(touch, &Component::on_trigger_exit);
    for (const Touch& touch : overlaps_) {
        if (!among(touch, before)) send(touch, &Component::on_trigger_enter);
        // A new overlap gets its first stay in the same step as its enter, unless the enter
        // handler switched a side off.
        send(touch, &Component::on_trigger_stay);
    }
}

}  // namespace brinehold
