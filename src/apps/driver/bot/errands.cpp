/*
 * Does the harbour's business by pressing buttons from page to page, and learns prices and takings
 * from what `pay_by_pressing` returns. Cards are found by paging through them until the wanted
 * title is on the screen. Buying gear and servicing the boat finish by pressing back until the
 * dock shows, so that the next errand can start from there.
 */
#include "apps/driver/bot/errands.h"

#include <algorithm>

#include "apps/driver/bot/watch.h"

namespace brinehold {

void Errands::go_to_the_berth() { press(player_, "toggle_go_fishing"); }

void Errands::browse_to(const std::string& title, const std::string& next_button) {
    // A line's title ends with its length in brackets.
    const auto is_title = [&](const SeenText& seen) {
        // "Longline" matches "Longline (500 m)" but not "Longline Deluxe", because the bracket has
        // to follow the title.
        return seen.text == title || seen.text.starts_with(title + " (");
    };
    while (std::ranges::none_of(player_.texts(), is_title)) press(player_, next_button);
}

void Errands::back_to_the_berth() {
    while (player_.screen() != "dock") press(player_, "back");
}

void Errands::buy_boat(const std::string& boat_class, const std::string& title) {
    press(player_, "open_selection");
    press(player_, "go_to_shop:" + boat_class);
    if (!title.empty()) browse_to(title, "toggle_right");
    // However the boat is offered: a boat won in a chest is claimed, and one sold only for gold is paid in gold.
    for (const char* button : {"toggle_claim", "toggle_buy_cash", "toggle_buy_gold"})
        if (player_.can_reach(button)) {
            // Only the first button within reach is pressed, so a claim goes before cash and cash
            // before gold.
            press(player_, button);
            break;
        }
    // A purchase that went through leads back to the dock. Any other page means that it failed, or
    // that no button was there to press.
    if (player_.screen() != "dock") throw DriveError("the shop would not sell the boat");
}

// Pages left to the first card before it searches, because `browse_to` moves one way only and
// would miss a card behind it.
void Errands::open_gear_card(const std::string& title) {
    press(player_, "go_to_upgrade");
    press(player_, "load_gear_menu:traps");
    while (player_.can_reach("toggle_gear_left")) press(player_, "toggle_gear_left");
    browse_to(title, "toggle_gear_right");
}

int Errands::buy_gear(const std::string& title, int count) {
    open_gear_card(title);
    // Buying the rig leads away from the card, so the card has to be opened again before the gear
    // itself can be bought.
    if (player_.can_reach("toggle_requirement")) {
        for (const char* button : {"toggle_requirement", "toggle_buy_cash", "toggle_install"}) press(player_, button);
        back_to_the_berth();
        open_gear_card(title);
    }
    // Counts the presses that cost something. The first that costs nothing ends the loop, so the
    // result can be less than `count`.
    int bought = 0;
    while (bought < count && pay_by_pressing(player_, "toggle_buy_cash") > 0) ++bought;
    back_to_the_berth();
    return bought;
}

float Errands::sell_catch() {
    if (player_.screen() != "transfer") return 0;
    press(player_, "toggle_set_max");
    // `pay_by_pressing` counts spending as positive, so a sale of 500 dollars comes back as -500
    // and is turned round here.
    const float total = -pay_by_pressing(player_, "toggle_continue:0");
    keep_watch(
        player_, "the receipt", [&] { return player_.can_reach("toggle_continue"); }, 30);
    press(player_, "toggle_continue");
    return total;
}

Errands::Bill Errands::service_boat() {
    press(player_, "go_to_maintenance");
    // Values in braces are worked out from left to right, so the tank is filled before the hull is
    // repaired.
    const Bill bill{.fuel = pay_by_pressing(player_, "toggle_refuel"),
                    .hull = pay_by_pressing(player_, "toggle_repair")};
    back_to_the_berth();
    return bill;
}

}  // namespace brinehold
