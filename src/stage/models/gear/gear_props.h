#pragma once

#include "engine/fwd.h"

namespace brinehold {

/// Builds every gear prop as a child of `root`: those that hang from a rig, and those that the upgrade viewer shows,
/// named by the tiers' `prop_id`.
void build_gear_props(Object& root);

/// The layer of the floats' models, which the rod's and the tacklebox's views leave out.
constexpr const char* float_layer = "float";

// Pool templates: the floats of a trap and of either end of a line, which ride the waves.
Object& build_trap_float(Object& parent);
Object& build_line_float(Object& parent);

}  // namespace brinehold
