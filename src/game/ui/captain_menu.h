#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brinehold {

class avatar_menu_tile;
class avatar_stat_tile;

/// The captain's page. No screen leads to it, and its buttons do nothing.
class captain_menu : public Component {
public:
    Ref<Text> title, description;
    Ref<Image> star_rating;
    Ref<avatar_stat_tile> stat_commericial, stat_sportfishing;
    Ref<Object> info_levels, main_menu, assign_menu;
    Ref<Object> customize_main_menu, customize_wardrobe_menu, customize_appearance_menu, customize_avatar_menu;
    Ref<Rect> avatar_window_rt;
    Refs<avatar_menu_tile> avatar_menu_tiles;

    void load_metadata() {}
    /// "top", "pants", "shoes", "hat", "accessories" or "hair".
    void load_avatar_window(std::string_view /*type*/) {}
    void toggle_assign() {}
    void toggle_wardrobe() {}
    void toggle_appearance() {}
    void toggle_change_name() {}
    void toggle_gender() {}
    void toggle_skin() {}
};

}  // namespace brinehold
