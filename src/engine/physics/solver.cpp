/*
 * Runs one Bullet step for the colliders entered since the last one. enter() builds a rigid body
 * for each, and step() puts them in the world, advances it, settles the contacts, copies the
 * results to the bodies and empties everything. Contacts are settled before the copy, because they
 * may still slow a hull, and before the removal, because Bullet drops a body's contacts with it.
 */
#include "engine/physics/solver.h"

#include <algorithm>

namespace brinehold {
namespace {

/// Bullet multiplies the two sides' values. With no friction a hull glances off a pier and slides back off a beach.
constexpr float friction = 0, restitution = 0.35f;
/// Metres.
constexpr float touching_distance = 0.02f;

/// What a step on the ground leaves of the speed uphill: a share of it, less so many metres a second.
constexpr float uphill_share = 0.85f, uphill_loss = 0.15f;

/// Ground resists only the way up, so that a hull stops at the water's edge and can always back off.
void dig_in(btRigidBody& body, const btVector3& ground_normal) {
    // The normal points away from the ground, so its level part leans downhill and is negated.
    // Flat ground has no level part and takes no speed.
    const Vec3 uphill = normalized(from_bullet(ground_normal) * Vec3{-1, 0, -1});
    const Vec3 velocity = from_bullet(body.getLinearVelocity());
    const float speed = glm::dot(velocity, uphill);
    if (speed <= 0) return;
    // 2 m/s uphill becomes 1.55, and 0.15 m/s becomes 0. Speed across the slope is kept.
    const float left = std::max(0.0f, speed * uphill_share - uphill_loss);
    body.setLinearVelocity(to_bullet(velocity + uphill * (left - speed)));
}

// The upcast cannot yield null here, as step() adds nothing but rigid bodies to the world.
btRigidBody& rigid_of(const btCollisionObject* object) {
    return *btRigidBody::upcast(const_cast<btCollisionObject*>(object));
}

btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates these pools up front, and its defaults are sized for far busier worlds.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Reads three neighbouring bits from `first_bit` up, for x, y and z; a set bit gives 0, which
// freezes that axis.
btVector3 free_axes(int constraints, int first_bit) {
    return {constraints & first_bit ? 0.0f : 1.0f, constraints & first_bit << 1 ? 0.0f : 1.0f,
            constraints & first_bit << 2 ? 0.0f : 1.0f};
}

}  // namespace

// With no gravity in this world, bodies move by the velocity they bring, changed only by contacts.
Physics::Solver::Solver() : configuration_(small_pools()) { world_.setGravity({0, 0, 0}); }

void Physics::Solver::enter(Collider& collider, Body* body) {
    // The first entry wins: a collider entered as an obstacle stays one, even if it is named again
    // with a body.
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.collider == &collider; })) return;

    const Vec3 inertia = body ? body->mass * body->gyration * body->gyration : Vec3{0};
    // A mass of 0 makes the body static in Bullet. There is no motion state, so the pose is read
    // from the world transform afterwards.
    btRigidBody::btRigidBodyConstructionInfo info{body ? body->mass : 0, nullptr, collider.native().shape.get(),
                                                  to_bullet(inertia)};
    info.m_startWorldTransform = to_bullet(collider.placement());
    info.m_friction = friction;
    info.m_restitution = restitution;
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(&collider);
    // Clears the gyroscopic force that Bullet turns on by default.
    rigid->setFlags(0);
    if (body) {
        rigid->setLinearVelocity(to_bullet(body->velocity));
        rigid->setAngularVelocity(to_bullet(body->angular_velocity));
        rigid->setLinearFactor(free_axes(body->constraints, freeze::x));
        rigid->setAngularFactor(free_axes(body->constraints, freeze::pitch));
    }
    entries_.push_back({&collider, body, std::move(rigid)});
}

std::vector<std::pair<Collider*, Collider*>> Physics::Solver::step(float dt, const Physics& physics) {
    if (entries_.empty()) return {};
    for (const Entry& entry : entries_) {
        const int layer = entry.collider->object().layer;
        // The layer's bit is the group and its row of `meets_` the mask; Bullet pairs two bodies
        // only if each one's mask has the other's group.
        world_.addRigidBody(entry.rigid.get(), int(1u << layer), int(physics.meets_[layer]));
    }
    // Zero substeps makes Bullet take a single step of exactly `dt`, with no time carried over.
    world_.stepSimulation(dt, 0);
    auto pairs = settle_contacts();
    for (const Entry& entry : entries_) {
        if (entry.body) read_back(entry);
        world_.removeRigidBody(entry.rigid.get());
    }
    // The world holds bare pointers to these bodies, so they are freed after their removal.
    entries_.clear();
    return pairs;
}

std::vector<std::pair<Collider*, Collider*>> Physics::Solver::settle_contacts() {
    std::vector<std::pair<Collider*, Collider*>> pairs;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            // Manifolds also keep points that are close but still apart.
            if (contact.getDistance() > touching_distance) continue;
            btRigidBody &first = rigid_of(manifold.getBody0()), &second = rigid_of(manifold.getBody1());
            // Bullet puts the ground second.
            if (second.getCollisionShape()->isConcave()) dig_in(first, contact.m_normalWorldOnB);
            pairs.emplace_back(static_cast<Collider*>(first.getUserPointer()),
                               static_cast<Collider*>(second.getUserPointer()));
            // One touching point is enough: the pair is listed once and the ground slows a hull
            // once a step.
            break;
        }
    }
    return pairs;
}

void Physics::Solver::read_back(const Entry& entry) {
    Body& body = *entry.body;
    const btTransform& pose = entry.rigid->getWorldTransform();
    body.velocity = from_bullet(entry.rigid->getLinearVelocity());
    body.angular_velocity = from_bullet(entry.rigid->getAngularVelocity());
    // The rigid body sits at the collider, which may be offset from the object, so the distance
    // moved is carried over and not the position.
    const Vec3 travel = from_bullet(pose.getOrigin()) - entry.collider->placement().position;
    body.arrive(body.object().position() + travel, from_bullet(pose.getRotation()));
}

}  // namespace brinehold
