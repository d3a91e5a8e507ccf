#include "engine/storage/content.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "stage/areas.h"

namespace brinehold {
namespace {

/// Longer than any gear needs, and about the time between two visits in a day.
constexpr float super_soak_minutes = 240;

}  // namespace

void build_core(Stage& stage) {
    stage.content().read_into<PlayerState>("starting_state.json", stage.single<SaveManager>());
    stage.single<GameManager>().super_soak_time = super_soak_minutes;
}

}  // namespace brinehold
