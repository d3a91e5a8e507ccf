#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class boat;
class touchbox;

/// A capacity bar that glides to its value.
class shop_guage : public Component {
public:
    Ref<Text> rank;
    Ref<Image> fill;
    float target_fill = 0;

    void load(int value, float ratio);
    void on_update() override;
};

/// The showroom, where a boat is bought for the empty berth that it was opened from.
class shop : public Component {
public:
    Ref<Text> boat_title, boat_class, boat_description, boat_perks;
    Ref<Image> boat_stars;
    Ref<shop_guage> guage_fuel, guage_fish, guage_gear;
    Ref<Object> button_buy_cash;
    Ref<Text> price_cash;
    Ref<Object> button_unlock_level;
    Ref<Text> level;
    Ref<Object> button_buy_gold;
    Ref<Text> price_gold;
    Ref<Object> button_promo, button_left, button_right, button_buy_chest, button_claim;
    /// The shown boat's place in the catalogue's list of the chosen class.
    int shop_index = 0;
    Ref<brinehold::touchbox> touchbox;
    /// What the boat can do; greyed where it cannot.
    Ref<Image> icon_trap, icon_rope, icon_net, icon_spool, icon_fishing, icon_boat;
    /// Everything that describes a boat, and what stands in for it in a class with no boats.
    Ref<Object> details, empty;

    void load_metadata();
    void toggle_left() { step(-1); }
    void toggle_right() { step(1); }
    void toggle_unlock_level();
    void toggle_buy_cash();
    void toggle_buy_gold();
    void toggle_claim();
    /// Puts a copy of the shown boat into the berth at the end of the frame.
    Routine add_boat();

private:
    boat& shown_boat() const;
    void step(int direction);
    void show_offer(boat& model);
    void show_abilities(boat& model);
    void start_delivery();

    /// A boat is paid for and not yet in its berth.
    bool delivering_ = false;
};

}  // namespace brinehold
