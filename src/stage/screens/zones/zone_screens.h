#pragma once

#include "engine/fwd.h"

namespace brinehold {

class Stage;

void build_map_screen(Stage& stage);
void build_gear_window(Stage& stage);
void build_minigame(Stage& stage);
/// The clock that runs round on the overlay while an auto soak passes.
void build_soak_clock(Stage& stage);

// Pool templates.
Object& build_species_tile(Object& parent);
Object& build_pop_up(Object& parent);
/// One species in the row that shows a haul.
Object& build_catch_pop_up(Object& parent);
Object& build_chart_line(Object& parent);

}  // namespace brinehold
