/*
 * The accessors dereference their pointers anew at each call and test none of them, so the object
 * must already exist.
 */
#pragma once

#include "engine/widgets/rect.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"

// Short names for what nearly every line of the screens' sources reaches for.
namespace brinehold::shorthand {

inline GameManager& game() { return *GameManager::instance; }
inline SaveManager& player() { return *SaveManager::instance; }
inline DataManager& catalogue() { return *DataManager::instance; }
inline ui_hud& hud() { return *ui_hud::instance; }
inline AudioManager& audio() { return *AudioManager::instance; }
// There may be no boat: test game().current_boat first, as top_bar does.
inline boat& current_boat() { return *game().current_boat; }
inline rig_camera& camera_rig() { return *game().rig_camera; }

// Hides from left to right; no arguments, no effect.
void hide_all(const auto&... parts) { (parts->hide(), ...); }

}  // namespace brinehold::shorthand
