#pragma once

#include <string>

#include "engine/scene/object.h"

namespace brinehold {

class pointer;
class touchbox;

/// The screen on which the docked boat is refuelled, repaired and sold. Prices are cash; ratios are 0..1.
class maintenance : public Component {
public:
    Ref<Button> button_refuel;
    Ref<Text> refuel_price, refuel_ratio;
    int refuel_price_value = 0;
    float refuel_ratio_value = 0;
    Ref<pointer> refuel_pointer;

    Ref<Button> button_repair;
    Ref<Text> repair_price, repair_ratio;
    int repair_price_value = 0;
    float repair_ratio_value = 0;
    Ref<pointer> repair_pointer;

    Ref<Button> button_repair_gear;
    Ref<Text> repair_gear_price, repair_gear_ratio;
    int repair_gear_price_value = 0;
    float repair_gear_ratio_value = 0;
    Ref<pointer> repair_gear_pointer;

    Ref<Button> button_sell;
    Ref<Text> sell_price;
    /// Shown, with all that is under it, at a marina that gives the repair bonus.
    Ref<Image> promo_logo;
    Ref<Text> promo_description;
    Ref<brinehold::touchbox> touchbox;

    void load_metadata();
    void toggle_refuel();
    void toggle_repair();
    void toggle_repair_gear();
    void toggle_sell_boat();
    void toggle_promo();

private:
    void calculate_prices();
    /// In cash, or without asking in gold. False if there is nothing to pay, or not enough to pay it with.
    bool pay(int price, const std::string& sound);
    void finish_service();
};

}  // namespace brinehold
