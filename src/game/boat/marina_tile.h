#pragma once

#include "engine/scene/object.h"
#include "game/boat/dock_navigation.h"

namespace brinehold {

class marina;

/// A marina's card: its logo, its flags and the state of its berths.
class marina_tile : public Component {
public:
    Ref<brinehold::marina> marina;
    Ref<Image> icon, flag_country, flag_state;
    Ref<Text> location;
    Ref<Object> button_market_chart, button_boat;
    Ref<Image> circle_hud_general, circle_hud_A, circle_hud_B, circle_hud_C, circle_hud_D, circle_hud_E, circle_hud_F;

    BerthImages circles();

    void load_metadata();
    /// Turn the marina page to this marina's berths, or to its prices.
    void toggle_boat_list() { show_on_page(true); }
    void toggle_market_chart() { show_on_page(false); }
    void toggle_marina_info();

private:
    void show_on_page(bool berths);
};

/// A list of marina cards.
class marinas : public Component {
public:
    Refs<marina_tile> marina_tiles;

    /// Also counts the marinas that the player owns.
    void load_metadata();
};

}  // namespace brinehold
