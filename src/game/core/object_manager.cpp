/*
 * Pools are registered through `add_pool` and filled in one pass at start, in the order they were
 * added. One added after that pass begins empty and grows as copies are requested.
 */
#include "game/core/object_manager.h"

#include "engine/base/log.h"
#include "engine/graphics/particle_system.h"

namespace brinehold {

objectPooler& ObjectManager::add_pool(int amount, objectPooler::Template build_copy) {
    auto& pooler = object().add<objectPooler>();
    pooler.amountToPool = amount;
    pooler.objectToPool = std::move(build_copy);
    pools_.emplace_back(pooler);
    return pooler;
}

void ObjectManager::on_start() {
    for (const auto& pooler : pools_) guarded("filling a pool", [&] { pooler->allocate(); });
}

void ObjectManager::explode(ParticleSystem& particles, int count) {
    particles.burst_count = count;
    particles.play();
}

}  // namespace brinehold
