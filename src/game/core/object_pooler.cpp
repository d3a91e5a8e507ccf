#include "game/core/object_pooler.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/object_manager.h"

namespace brinehold {

void objectPooler::allocate() {
    while (std::ssize(pool) < amountToPool) add_hidden_copy();
}

Ref<Object> objectPooler::GetPooledObject() {
    // A copy dies with whatever it was last hung on, such as a boat that is sold.
    std::erase_if(pool, [](const Ref<Object>& copy) { return !copy; });

    const auto free = std::ranges::find_if(pool, [](const Ref<Object>& copy) { return !copy->shown(); });
    if (free == pool.end() && !shouldExpand) return nullptr;
    Object& copy = free != pool.end() ? **free : add_hidden_copy();
    copy.show();
    return copy;
}

Object& objectPooler::add_hidden_copy() {
    // Hidden within the build, so that it is not enabled before anyone has taken it.
    return scene().build([this]() -> Object& {
        Object& copy = objectToPool(ObjectManager::instance->object());
        copy.hide();
        pool.emplace_back(copy);
        return copy;
    });
}

}  // namespace brinehold
