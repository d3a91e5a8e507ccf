/*
 * Fills the bar from the player's balances and the current menu state, then decides which ways out
 * are offered. load_metadata ends in load_buttons, and both read hud().menu_state, so the state
 * must be set before they run. The toggles leave through switch_menu.
 */
#include "game/ui/top_bar.h"

#include "engine/base/format.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/customize.h"
#include "game/boat/dock.h"
#include "game/career/exp_bar.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

void top_bar::load_metadata() {
    fish_cash->text = format_grouped(player().cash_sport_fishing);
    cash->text = format_grouped(player().cash);
    gold->text = format_grouped(player().gold);
    blue_chip->text = format_grouped(player().auto_soaks_remaining);

    // Picks one of two sets: the tacklebox screens show sport experience and cash, the others the
    // commercial pair. Only the bar on show is flushed.
    const bool sport = is_tacklebox(hud().menu_state);
    exp_bar_sport->set_shown(sport);
    fish_cash_obj->set_shown(sport);
    exp_bar_commercial->set_shown(!sport);
    cash_obj->set_shown(!sport);
    (sport ? exp_bar_sport : exp_bar_commercial)->flush();

    boat_info->set_shown(bool(game().current_boat));
    if (game().current_boat) current_boat().load_ui(*boat_title, *boat_star, *boat_class);
    load_buttons();
}

void top_bar::load_buttons() {
    const menu_state state = hud().menu_state;
    button_back->set_shown(state != menu_state::dock);
    button_map->set_shown(state == menu_state::dock);
    button_purchase->interactable = state != menu_state::auto_soak;
    // Shown afresh each time, because an earlier screen may have hidden them; the tests below then
    // hide them again where needed.
    button_home->show();
    button_settings->show();

    const menu_state before_store = hud().pre_purchase_menu_state;
    if (state == menu_state::auto_soak || is_tacklebox(state) || before_store == menu_state::boat ||
        is_customizing(before_store) || is_tacklebox(before_store))
        hide_shortcuts();
    // The menus lead back to the helm, where the rod would still be in hand.
    if (is_store_page(state) && before_store == menu_state::fishing_cast) hide_shortcuts();
}

void top_bar::hide_shortcuts() {
    button_home->hide();
    button_settings->hide();
}

void top_bar::toggle_home() { hud().switch_menu(menu_state::main_menu_home); }
void top_bar::toggle_settings() { hud().switch_menu(menu_state::main_menu_settings); }

void top_bar::toggle_map() {
    // Must come before the switch, which replaces menu_state; the map returns to the screen
    // recorded here.
    hud().gameplay_menu_state = hud().menu_state;
    hud().switch_menu(menu_state::map);
}

void top_bar::toggle_purchase() {
    const menu_state state = hud().menu_state;
    // Already on one of these pages, so there is nothing to open.
    if (state == menu_state::purchase_gold || state == menu_state::purchase_chest || state == menu_state::purchase_earn)
        return;
    // Runs while the customising screen is still the current state.
    if (is_customizing(state)) hud().dock->customize->load_metadata();
    hud().switch_menu(menu_state::purchase_gold);
}

}  // namespace brinehold
