/*
 * Puts up the pages that cover play: `enter_menu` sends help, the store's pages and the main
 * menu's pages each to a function of their own. These hide the world, show the panel with the
 * wanted page and have it load its data where it has some to load. `show_menu_page` and
 * `enter_store` also light the page's tab and put out the others.
 */
#include "engine/widgets/image.h"
#include "game/boat/rig_camera.h"
#include "game/career/career.h"
#include "game/career/journal.h"
#include "game/career/market_prices.h"
#include "game/career/purchase.h"
#include "game/ui/help_menu.h"
#include "game/ui/home.h"
#include "game/ui/main_menu.h"
#include "game/ui/screen_entry.h"
#include "game/ui/settings.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

/// With no `tab`, the tabs stay as they are.
void show_menu_page(main_menu& menu, const auto& page, Ref<Image> tab) {
    camera_rig().hide();
    hide_world();
    menu.show();
    page->show();
    if (!tab) return;
    // The given tab is compared with each highlight, so one pass lights it and puts out the other
    // four.
    for (const auto& light : {menu.button_store_quad, menu.button_marinas_quad, menu.button_home_quad,
                              menu.button_multiplayer_quad, menu.button_career_quad})
        light->set_shown(light == tab);
}

void enter_main_menu(main_menu& menu, menu_state page) {
    switch (page) {
        case menu_state::main_menu_home:
            // The counters are brought up to date before the page loads, so that whatever it reads
            // of them is current.
            player().update_daily_counters();
            show_menu_page(menu, menu.home, menu.button_home_quad);
            return menu.home->load_metadata();
        case menu_state::main_menu_store: return show_menu_page(menu, menu.store, menu.button_store_quad);
        case menu_state::main_menu_journal:
            show_menu_page(menu, menu.journal, menu.button_marinas_quad);
            return menu.journal->load_metadata();
        case menu_state::main_menu_multiplayer:
            return show_menu_page(menu, menu.multiplayer, menu.button_multiplayer_quad);
        // The career page loads its data and is then shown like its selection page. Going to the
        // selection skips the load and keeps what the career page already holds.
        case menu_state::main_menu_career: menu.career->load_metadata(); [[fallthrough]];
        case menu_state::main_menu_career_selection: return show_menu_page(menu, menu.career, menu.button_career_quad);
        case menu_state::main_menu_settings: return show_menu_page(menu, menu.settings, nullptr);
        case menu_state::main_menu_market_prices:
            // These steps stand in for `show_menu_page`: the camera rig isn't hidden here, and the
            // tabs keep their light.
            hide_world();
            menu.show();
            menu.market_prices->show();
            return menu.market_prices->load_metadata();
        // A state without a page here leaves the screen as it is.
        default: return;
    }
}

void enter_store(purchase& store, menu_state state) {
    struct Page {
        menu_state state;
        Ref<Object> page, tab;
    };
    camera_rig().hide();
    hide_world();
    store.show();
    // `purchase_cash` shows the cash page with its tab and hides the other four pairs. A page
    // missing from this table would be neither shown nor hidden.
    for (const Page& each : {Page{menu_state::purchase_gold, store.gold, store.button_gold_quad},
                             Page{menu_state::purchase_cash, store.cash, store.button_cash_quad},
                             Page{menu_state::purchase_chest, store.chests, store.button_chests_quad},
                             Page{menu_state::purchase_earn, store.earn_gold, store.button_earn_gold_quad},
                             Page{menu_state::purchase_blue_chip, store.blue_chip, store.button_blue_chip_quad}}) {
        each.page->set_shown(each.state == state);
        each.tab->set_shown(each.state == state);
    }
    store.load_metadata();
}

void enter_help(ui_hud& ui) {
    hide_world();
    ui.help_menu->show();
    ui.help_menu->load_metadata();
}

}  // namespace

void enter_menu(ui_hud& ui, menu_state state) {
    if (state == menu_state::help_menu) return enter_help(ui);
    // The test is a range from `purchase_gold` to `purchase_blue_chip`, 17 to 22, so
    // `main_menu_store`, which is 10, goes on to the main menu.
    if (is_store_page(state)) return enter_store(*ui.purchase, state);
    enter_main_menu(*ui.main_menu, state);
}

}  // namespace brinehold
