#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class level_stat_tile;

/// The boat-levels page of the upgrade screen.
class upgrade_menu : public Component {
public:
    /// The boat's levels over all stats.
    Ref<Text> level;
    Ref<Text> button_payment_label;
    /// Exactly one is shown, and that is how levels are paid for.
    Ref<Text> upgrade_cost_cash, upgrade_cost_gold;
    Refs<level_stat_tile> stats;

    void load_metadata();
    void toggle_payment() { set_payment(!paying_cash()); }
    bool paying_cash() const;

private:
    void set_payment(bool cash);
};

/// The gold price of any level but a stat's last.
int level_gold_price(int gold_only_upgrade_value);

}  // namespace brinehold
