#pragma once

#include "stage/models/fish/fish_look.h"

namespace brinehold {

/// The colour of a flank: u runs through the stations from snout to tail, and v round from belly to back.
/// It is clear between the open jaws.
Color skin_color(const FishLook& look, Vec2 uv);

/// The shading of a fin: a ray lies at each whole u, and v runs from root to edge.
Color fin_ray_color(Vec2 uv);

}  // namespace brinehold
