#pragma once

#include "engine/scene/component.h"
#include "game/core/gear_data.h"

namespace brinehold {

class boat;
class pin;

/// The cash price of baiting a line of `line_length` metres with bait 0 to 3: fish, squid, shrimp or crab.
int bait_price(int line_length, int bait_index);

/// The gear window: steps through the boat's commercial gear, sets its depth and bait, and deploys it.
class tools : public Component {
public:
    Ref<Image> icon, stars;
    Ref<Object> button_depth, button_bait;
    Ref<Text> depth, bait, bait_cost;
    int bait_index = 0, depth_index = 0;
    /// The position in the boat's gear inventory of the item shown.
    int gear_index = 0;
    Ref<Object> gear_window;
    /// `value` is the item's health.
    Ref<Text> title, value;
    Ref<Object> arrow_left, arrow_right;
    /// None when the boat carries nothing.
    GearPtr selected_gear;
    int bait_cost_value = 0;

    void load_metadata();
    void toggle_left() { step(-1); }
    void toggle_right() { step(1); }
    void toggle_depth();
    void toggle_bait();
    void update_depth();
    void update_bait();
    /// Deploys the item from the boat or, in the auto soak, asks where to place it.
    void toggle_gear_selection();

private:
    void step(int by);
    void show_health();
    void show_options(boat& owner);
    void prompt_for_placement() const;
    bool pay_for_bait() const;
    void lower_towed_gear(boat& owner);
    void drop_trap(boat& owner);
    void start_line(boat& owner);
};

}  // namespace brinehold
