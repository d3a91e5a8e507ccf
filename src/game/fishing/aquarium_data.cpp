/*
 * Loads a saved record through a local copy, so `saved` may alias the target.
 */
#include "game/fishing/aquarium_data.h"

#include <utility>

namespace brinehold {

void aquarium_data::LOAD(const aquarium_data& saved) {
    aquarium_data loaded = saved;
    loaded.level = level;
    loaded.exp = exp;
    *this = std::move(loaded);
}

}  // namespace brinehold
