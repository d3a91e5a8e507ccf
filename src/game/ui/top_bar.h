#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class exp_bar;

/// The bar along the top of the menus: the wallet, the level, the current boat and the ways out.
class top_bar : public Component {
public:
    Ref<Object> button_back;
    Ref<Button> button_purchase;
    Ref<exp_bar> exp_bar_commercial, exp_bar_sport;
    Ref<Object> fish_cash_obj, cash_obj;
    Ref<Text> fish_cash, cash, gold, blue_chip;
    Ref<Object> boat_info;
    Ref<Image> boat_star;
    Ref<Text> boat_class, boat_title;
    Ref<Object> button_home, button_settings, button_map;

    void load_metadata();
    /// For the screens that must be left by going back.
    void hide_shortcuts();

    void toggle_home();
    void toggle_settings();
    void toggle_map();
    void toggle_purchase();

private:
    void load_buttons();
};

}  // namespace brinehold
