#pragma once

#include <string>

#include "apps/driver/driver.h"

namespace brinehold {

/// The business of the harbour. Each errand ends at the berth, and all but `sell_catch` start there. Boats and gear go
/// by the titles on their cards.
class Errands {
public:
    /// In dollars.
    struct Bill {
        float fuel = 0, hull = 0;
    };

    static constexpr int a_full_load = 1000;

    explicit Errands(Driver& player) : player_(player) {}

    /// From the home page.
    void go_to_the_berth();
    /// The first boat of the class, unless a title is given. Cash is spent if the shop takes it, else gold.
    void buy_boat(const std::string& boat_class, const std::string& title = "");
    /// Up to `count` of them, while there is room aboard, and first the rig that they need. Returns how many.
    int buy_gear(const std::string& title, int count);
    /// The whole hold, if the fish market is open. Returns what the receipt came to.
    float sell_catch();
    /// Refuels and repairs the hull.
    Bill service_boat();

private:
    void browse_to(const std::string& title, const std::string& next_button);
    void open_gear_card(const std::string& title);
    void back_to_the_berth();

    Driver& player_;
};

}  // namespace brinehold
