#pragma once

#include <boost/describe/enum.hpp>

#include <string>

#include "engine/graphics/texture.h"

namespace brinehold {

BOOST_DEFINE_ENUM_CLASS(flag_type, country, state, novelty)

/// One flag that a boat can fly. Unlocking it unlocks it for every boat.
struct material_flag {
    /// Its position in `ui_hud::flags`.
    int index = 0;
    /// Its key, in saves and for marinas.
    std::string name;
    flag_type type = flag_type::country;
    TexturePtr texture;
    bool unlocked = false;
    bool free = false;
    int gold_value = 0;
};

}  // namespace brinehold
