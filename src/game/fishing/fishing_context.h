#pragma once

#include <stdexcept>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/ui_hud.h"

// Short names for what every source of rod fishing reaches for. Not for headers.
namespace brinehold::angling {

inline rig_fishing& rod_rig() { return *GameManager::instance->rig_fishing; }
inline FishingManager& manager() { return *FishingManager::instance; }
inline fishing_controls& controls() { return *ui_hud::instance->fishing_controls; }
inline bool on_screen(menu_state state) { return ui_hud::instance->menu_state == state; }
inline void play(const std::string& sound, float pitch = 1) { AudioManager::instance->Play(sound, pitch); }

/// The spot that the rig is on. Throws before the rod has ever been taken up.
inline fishing_profile& spot() {
    if (!GameManager::instance->current_fishing_profile) throw std::logic_error("no fishing spot is in use");
    return *GameManager::instance->current_fishing_profile;
}

}  // namespace brinehold::angling
