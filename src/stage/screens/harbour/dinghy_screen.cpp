/*
 * Builds the menu for a second boat carried along: a card with live readings and three actions,
 * and a hidden dialog for moving its fish to the current boat. The readings are drawn from the
 * boats by small functions, so nobody has to push new values into the labels, while the buttons
 * call dinghy_menu, which also receives the handles it needs to switch between the two views.
 */
#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/whole_numbers.h"
#include "game/boat/boat.h"
#include "game/boat/dinghy_menu.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

// Asks again on each call, so the readings follow a change of boat. There must be such a boat
// whenever they refresh.
const boat& dinghy() { return dinghy_menu::other_boat(); }

void build_davit_card(Stage& stage, Panel page, dinghy_menu& menu) {
    const Panel main = page.box("main").stretch(theme::margin);
    main.back_button(BIND(stage.single<ui_hud>(), back)).at(Anchor::top_left);
    const Panel card = main.card(Anchor::bottom, {640, 0});

    const Panel readings = card.row(theme::padding).height(32);
    live(readings.title(), [] { return dinghy().boat_name; });
    live(readings.amount(icon::fish), [] { return format_grouped(dinghy().current_fish_value) + " lbs"; });
    // Rounds down, so 100% means a full tank: 59.5 out of 60 is 99.17 and reads 99%. The capacity
    // must be above zero.
    live(readings.amount(icon::gas_station),
         [] { return fmt::format("{}%", floor_whole(100 * dinghy().current_fuel_capacity / dinghy().fuel_capacity)); });

    const Panel actions = card.row();
    actions.button(icon::swap_horizontal, "Transfer fish", BIND(menu, toggle_transfer)).grow();
    actions.button(icon::gas_station, "Refuel", BIND(menu, toggle_refuel)).grow();
    actions.primary_button(art::boat(), "Launch", BIND(menu, toggle_drop_boat)).grow().keys({Key::enter});
    menu.main_menu = main;
}

void build_transfer(Panel page, dinghy_menu& menu) {
    const Panel shade = page.scrim().hidden();
    const Panel transfer = shade.dialog({680, 500}, "Transfer fish", BIND(menu, toggle_transfer_back));
    const Panel rows = transfer.box();
    menu.content = rows.list();
    // Follows the tile list itself, so the message gives way as soon as dinghy_menu adds the first
    // tile.
    show_while(rows.label("There are no fish on that boat.").color(theme::mist).centred().at(Anchor::centre).width(400),
               [&menu] { return menu.fish_tiles.empty(); });

    const Panel choices = transfer.row();
    choices.button({}, "None", BIND(menu, toggle_set_all_zero)).width(110);
    choices.button({}, "All", BIND(menu, toggle_set_all_max)).width(110);
    live(choices.caption().centred(), [] {
        // The fish go to the current boat, so its space counts and not the dinghy's. A capacity of
        // 900 with 650 aboard leaves room for 250.
        const boat& receiver = *GameManager::instance->current_boat;
        return "Room for " + format_grouped(receiver.fish_capacity - receiver.current_fish_value) + " lbs";
    });
    choices.primary_button(icon::check, "Take aboard", BIND(menu, toggle_transfer_continue)).keys({Key::enter});
    // Keeps the shade and not the dialog, so the dimming and the dialog come and go together.
    menu.transfer = shade;
}

}  // namespace

void build_dinghy_menu(Stage& stage) {
    dinghy_menu& menu = stage.single<dinghy_menu>();
    const Panel page = screen(menu, ScreenLayer::hud);
    build_davit_card(stage, page, menu);
    build_transfer(page, menu);
}

}  // namespace brinehold
