/*
 * Sets up a wardrobe row with its check and lock icons hidden, and answers a tap with a click
 * sound.
 */
#include "game/ui/avatar_menu_tile.h"

#include "engine/scene/object.h"
#include "game/core/audio_manager.h"

namespace brinehold {

void avatar_menu_tile::load_metadata() {
    icon_check->hide();
    icon_lock->hide();
}

void avatar_menu_tile::toggle_tile() { AudioManager::instance->Play("fx_click"); }

}  // namespace brinehold
