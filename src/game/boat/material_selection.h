#pragma once

#include <memory>
#include <string>

#include "engine/fwd.h"

namespace brinehold {

/// One finish of the shared paint lists.
struct material_selection {
    /// Its position in its list.
    int index = 0;
    std::string name;
    std::shared_ptr<Material> material_basic, material_decal;
    bool custom_colors = true, free = false;
    int gold_value = 0;
};

}  // namespace brinehold
