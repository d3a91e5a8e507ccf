/*
 * Turns a screen's value into the spelling of its enumerator. The result is a view of a string
 * literal, so it stays valid for the whole run and nobody has to free or copy it.
 */
#include "game/ui/menu_state.h"

namespace brinehold {

std::string_view name_of(menu_state state) {
    // There is no default on purpose of the check it allows: a compiler that warns about enum
    // switches can then point out an enumerator without a case. The spellings are written out by
    // hand, so renaming a screen means changing both its case and its string.
    switch (state) {
        case menu_state::loot: return "loot";
        case menu_state::boat: return "boat";
        case menu_state::dock: return "dock";
        case menu_state::dock_upgrade: return "dock_upgrade";
        case menu_state::dock_upgrade_selection: return "dock_upgrade_selection";
        case menu_state::dock_maintenance: return "dock_maintenance";
        case menu_state::shop: return "shop";
        case menu_state::boat_selection: return "boat_selection";
        case menu_state::map: return "map";
        case menu_state::main_menu_home: return "main_menu_home";
        case menu_state::main_menu_store: return "main_menu_store";
        case menu_state::main_menu_journal: return "main_menu_journal";
        case menu_state::main_menu_multiplayer: return "main_menu_multiplayer";
        case menu_state::main_menu_career: return "main_menu_career";
        case menu_state::main_menu_career_selection: return "main_menu_career_selection";
        case menu_state::main_menu_settings: return "main_menu_settings";
        case menu_state::main_menu_market_prices: return "main_menu_market_prices";
        case menu_state::purchase_gold: return "purchase_gold";
        case menu_state::purchase_cash: return "purchase_cash";
        case menu_state::purchase_chest: return "purchase_chest";
        case menu_state::purchase_earn: return "purchase_earn";
        case menu_state::purchase_blue_chip: return "purchase_blue_chip";
        case menu_state::fishing_cast: return "fishing_cast";
        case menu_state::fishing_reel: return "fishing_reel";
        case menu_state::fishing_results: return "fishing_results";
        case menu_state::dock_customize: return "dock_customize";
        case menu_state::dock_customize_selection: return "dock_customize_selection";
        case menu_state::transfer: return "transfer";
        case menu_state::results: return "results";
        case menu_state::screenshot: return "screenshot";
        case menu_state::auto_soak: return "auto_soak";
        case menu_state::tacklebox: return "tacklebox";
        case menu_state::tacklebox_selection: return "tacklebox_selection";
        case menu_state::aquarium: return "aquarium";
        case menu_state::help_menu: return "help_menu";
        case menu_state::minigame_menu: return "minigame_menu";
        case menu_state::dinghy_menu: return "dinghy_menu";
        case menu_state::drone: return "drone";
        case menu_state::tender_menu: return "tender_menu";
    }
    // An enum class can hold any value of its underlying int, for example one cast from a number.
    // The numbering leaves out 20, between `purchase_chest` at 19 and `purchase_earn` at 21, so a
    // cast 20 matches no case and ends here with an empty view, as would 40 or -1.
    return {};
}

}  // namespace brinehold
