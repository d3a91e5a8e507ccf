#pragma once

#include "game/core/catalogue_types.h"

namespace brinehold {

constexpr bool is_rig(gear_type type) { return type <= gear_type::rig_gill_net; }
/// Bought by the piece and carried in the boat's gear storage.
constexpr bool is_passive_gear(gear_type type) { return type >= gear_type::trap && type <= gear_type::gill_net; }
constexpr bool is_davit(gear_type type) { return type == gear_type::davit || type == gear_type::super_davit; }

}  // namespace brinehold
