/*
 * Declares the pages of the upgrade screen and the tile component that carries one of them in
 * `menu_state`, which together with `sub_menu` decides whether its arrow appears.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

enum class upgrade_menu_state { main, extras, traps, rigs, engine, storage, quota, crew };

/// A tile of the upgrade screen's main page.
class upgrade_menu_tile : public Component {
public:
    Ref<Object> arrow;
    Ref<Image> stars;
    Ref<Rect> rt;
    upgrade_menu_state menu_state = upgrade_menu_state::main;
    brinehold::gear_type gear_type{};
    Ref<Text> title;
    bool sub_menu = false;

    void toggle_menu_tile();
    void turn_off_arrow();
    void set_sprite();
};

}  // namespace brinehold
