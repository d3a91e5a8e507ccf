/*
 * Fills the scene's SaveManager, as a PlayerState, from starting_state.json.
 */
#include "engine/storage/content.h"
#include "game/save/save_manager.h"
#include "stage/areas.h"

namespace brinehold {

void build_core(Stage& stage) {
    stage.content().read_into<PlayerState>("starting_state.json", stage.single<SaveManager>());
}

}  // namespace brinehold
