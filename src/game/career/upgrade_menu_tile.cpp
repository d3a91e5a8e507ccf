/*
 * Shows and hides the arrow and stars of one tile on the upgrade screen.
 */
#include "game/career/upgrade_menu_tile.h"

#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"

namespace brinehold {

void upgrade_menu_tile::toggle_menu_tile() {
    // Traps and rigs get the arrow even when `sub_menu` is false.
    if (sub_menu || menu_state == upgrade_menu_state::traps || menu_state == upgrade_menu_state::rigs) arrow->show();
}

void upgrade_menu_tile::turn_off_arrow() { arrow->hide(); }

void upgrade_menu_tile::set_sprite() {
    stars->sprite = nullptr;
    stars->hide();
}

}  // namespace brinehold
