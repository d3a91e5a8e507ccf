/*
 * Each button handler hands its request to the one `ui_hud` and touches no page or tab itself. Six
 * of them name the screen to switch to, while `toggle_go_fishing` asks the HUD to go back and so
 * names none.
 */
#include "game/ui/main_menu.h"

#include "game/ui/ui_hud.h"

namespace brinehold {

void main_menu::toggle_home() { ui_hud::instance->switch_menu(menu_state::main_menu_home); }
void main_menu::toggle_store() { ui_hud::instance->switch_menu(menu_state::main_menu_store); }
void main_menu::toggle_journal() { ui_hud::instance->switch_menu(menu_state::main_menu_journal); }
void main_menu::toggle_multiplayer() { ui_hud::instance->switch_menu(menu_state::main_menu_multiplayer); }
void main_menu::toggle_career() { ui_hud::instance->switch_menu(menu_state::main_menu_career); }
void main_menu::toggle_market_prices() { ui_hud::instance->switch_menu(menu_state::main_menu_market_prices); }
void main_menu::toggle_go_fishing() { ui_hud::instance->back(); }

}  // namespace brinehold
