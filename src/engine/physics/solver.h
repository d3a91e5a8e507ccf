#pragma once

// Private to this folder.

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"

namespace brinehold {

/// Steps the few bodies that are close to something solid. Bullet's world is filled for each step and emptied after
/// it, so teleports, origin shifts and switched layers need no bookkeeping, and open water costs nothing.
class Physics::Solver {
public:
    Solver();

    /// Enters a collider, once however often it is named. With `body` it moves; without, it is an obstacle.
    void enter(Collider& collider, Body* body);
    /// Moves the bodies that were entered, empties the world and returns the pairs that touched.
    std::vector<std::pair<Collider*, Collider*>> step(float dt, const Physics& physics);

private:
    struct Entry {
        Collider* collider;
        Body* body;
        std::unique_ptr<btRigidBody> rigid;
    };

    std::vector<std::pair<Collider*, Collider*>> settle_contacts();
    static void read_back(const Entry& entry);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btSimpleBroadphase broadphase_{512};
    btSequentialImpulseConstraintSolver constraints_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
    std::vector<Entry> entries_;
};

}  // namespace brinehold
