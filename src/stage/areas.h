#pragma once

#include "stage/stage.h"

// The builders of the game scene, one for each area, in the order in which they run.
namespace brinehold {

void build_core(Stage& stage);
void build_sounds(Stage& stage);
void build_cameras(Stage& stage);
void build_hud(Stage& stage);
void build_world(Stage& stage);
void build_fleet(Stage& stage);
void build_harbour(Stage& stage);
void build_zones(Stage& stage);
void build_fishing(Stage& stage);
void build_career(Stage& stage);
void build_online(Stage& stage);

}  // namespace brinehold
