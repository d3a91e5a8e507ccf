#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace brinehold {

/// Copies of one template that are reused instead of destroyed. A copy goes back to its pool by being hidden, and
/// keeps whatever parent, place and contents its last user gave it.
class objectPooler : public Component {
public:
    /// Builds a fresh, wired copy as a child of `parent`.
    using Template = std::function<Object&(Object& parent)>;

    Template objectToPool;
    int amountToPool = 0;      ///< The copies made up front.
    bool shouldExpand = true;  ///< A request that finds none free makes another.
    Refs<Object> pool;

    /// Makes the first copies, hidden, under the ObjectManager.
    void allocate();

    /// The first hidden copy, shown; none if all are taken and the pool may not grow.
    Ref<Object> GetPooledObject();

    /// The `T` on a copy from `GetPooledObject`. Throws where that gives none.
    template <class T>
    T& take() {
        return GetPooledObject()->get<T>();
    }

private:
    Object& add_hidden_copy();
};

}  // namespace brinehold
