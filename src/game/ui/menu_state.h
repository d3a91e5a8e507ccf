#pragma once

#include <string_view>

namespace brinehold {

/// The game's screens.
enum class menu_state {
    loot = 0,
    boat = 1,
    dock = 2,
    dock_upgrade = 3,
    dock_upgrade_selection = 4,
    dock_maintenance = 5,
    shop = 6,
    boat_selection = 7,
    map = 8,
    main_menu_home = 9,
    main_menu_store = 10,
    main_menu_journal = 11,
    main_menu_multiplayer = 12,
    main_menu_career = 13,
    main_menu_career_selection = 14,
    main_menu_settings = 15,
    main_menu_market_prices = 16,
    purchase_gold = 17,
    purchase_cash = 18,
    purchase_chest = 19,
    purchase_earn = 21,
    purchase_blue_chip = 22,
    fishing_cast = 23,
    fishing_reel = 24,
    fishing_results = 25,
    dock_customize = 26,
    dock_customize_selection = 27,
    transfer = 28,
    results = 29,
    screenshot = 30,
    auto_soak = 31,
    tacklebox = 32,
    tacklebox_selection = 33,
    aquarium = 34,
    help_menu = 35,
    minigame_menu = 36,
    dinghy_menu = 37,
    drone = 38,
    tender_menu = 39,
};

/// As it is spelt above; empty for a value that is no screen.
std::string_view name_of(menu_state state);

constexpr bool is_store_page(menu_state state) {
    return state >= menu_state::purchase_gold && state <= menu_state::purchase_blue_chip;
}
constexpr bool is_tacklebox(menu_state state) {
    return state == menu_state::tacklebox || state == menu_state::tacklebox_selection;
}
constexpr bool is_customizing(menu_state state) {
    return state == menu_state::dock_customize || state == menu_state::dock_customize_selection;
}
/// The screens whose view the screenshot mode can show with the HUD put away. Over any other it would show nothing.
constexpr bool can_be_photographed(menu_state state) {
    return state == menu_state::boat || state == menu_state::dock || state == menu_state::shop;
}
/// The screens that show the current berth, and so need one.
constexpr bool is_at_berth(menu_state state) {
    return (state >= menu_state::dock && state <= menu_state::dock_maintenance) ||
           state == menu_state::boat_selection || is_customizing(state);
}

}  // namespace brinehold
