#include "game/boat/dinghy_menu.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

void build_dinghy_menu(Stage& stage) {
    dinghy_menu& menu = stage.single<dinghy_menu>();
    const Panel page = screen(menu, ScreenLayer::hud);

    const Panel main = page.box("main").stretch(theme::margin);
    main.back_button(BIND(stage.single<ui_hud>(), back)).at(Anchor::top_left);
    const Panel actions = main.card(Anchor::bottom, {640, 0}, "Dinghy").row();
    actions.button(icon::swap_horizontal, "Transfer fish", BIND(menu, toggle_transfer)).grow();
    actions.button(icon::gas_station, "Refuel", BIND(menu, toggle_refuel)).grow();
    actions.primary_button(art::boat(), "Launch", BIND(menu, toggle_drop_boat)).grow().keys({Key::enter});
    menu.main_menu = main;

    const Panel shade = page.scrim().hidden();
    const Panel transfer = shade.dialog({680, 500}, "Transfer fish", BIND(menu, toggle_transfer_back));
    menu.content = transfer.list();
    const Panel choices = transfer.row();
    choices.button({}, "None", BIND(menu, toggle_set_all_zero)).width(110);
    choices.button({}, "All", BIND(menu, toggle_set_all_max)).width(110);
    choices.spacer();
    choices.primary_button(icon::check, "Take aboard", BIND(menu, toggle_transfer_continue)).keys({Key::enter});
    menu.transfer = shade;
}

}  // namespace brinehold
