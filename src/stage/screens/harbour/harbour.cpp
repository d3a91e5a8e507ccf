/*
 * Loads the boat looks and builds the drone first, then raises the harbour screens one after
 * another on the stage it is given.
 */
#include "stage/screens/harbour/harbour.h"

#include "game/ui/ui_hud.h"
#include "stage/areas.h"
#include "stage/models/boat_looks.h"
#include "stage/models/drone.h"

namespace brinehold {

void build_harbour(Stage& stage) {
    load_boat_looks(stage.content(), stage.single<ui_hud>());
    build_drone(stage);

    build_helm(stage);
    build_berth(stage);
    build_dinghy_menu(stage);
    build_drone_controls(stage);
    build_marina_page(stage);
}

}  // namespace brinehold
