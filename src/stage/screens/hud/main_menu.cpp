/*
 * Builds the main menu: a rail of tabs, a store front with three counters, and the references
 * through which the menu reaches its pages. Most pages are objects that the stage already keeps
 * one of, fetched with `stage.single`; the store front and the race page are added to the scene
 * here. Buttons hold no logic of their own and are bound to methods of the menu, the store or the
 * message strip.
 */
#include "game/ui/main_menu.h"

#include "game/career/career.h"
#include "game/career/journal.h"
#include "game/career/market_prices.h"
#include "game/career/purchase.h"
#include "game/ui/home.h"
#include "game/ui/info_stripe.h"
#include "game/ui/settings.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

void add_rail(Panel page, main_menu& menu) {
    // For each tab the menu keeps what `its_highlight` gives, not the tab itself. The field names
    // don't all match the labels: `button_marinas_quad` belongs to "Journal" and
    // `button_multiplayer_quad` to "Race".
    const Panel rail = page.rail();
    menu.button_home_quad = rail.rail_tab(icon::home, "Home", BIND(menu, toggle_home)).its_highlight();
    menu.button_career_quad = rail.rail_tab(icon::trophy, "Career", BIND(menu, toggle_career)).its_highlight();
    menu.button_marinas_quad =
        rail.rail_tab(icon::book_open_page_variant, "Journal", BIND(menu, toggle_journal)).its_highlight();
    menu.button_store_quad = rail.rail_tab(icon::store, "Store", BIND(menu, toggle_store)).its_highlight();
    menu.button_multiplayer_quad =
        rail.rail_tab(icon::flag_checkered, "Race", BIND(menu, toggle_multiplayer)).its_highlight();
    rail.spacer();
    // This button leads out of the menu and so has no highlight to keep. Its label is cut to the
    // tag size to fit the square of 88.
    const auto go = rail.hud_button(art::ship_wheel(), "Go fishing", BIND(menu, toggle_go_fishing), Tone::primary);
    go.size(88, 88).keys({Key::enter}).its_text()->font_size = theme::tag.size;
}

/// Gives the row at its foot, for the buttons.
Panel add_counter(Panel shelf, const Sprite& picture, std::string name, std::string blurb) {
    const Panel card = shelf.card().pack(Pack::centre);
    card.icon(picture, 96);
    card.title(std::move(name)).centred();
    // The blurb has a fixed height, so the buttons of neighbouring counters stay level even when
    // one blurb runs to more lines than another.
    card.paragraph(std::move(blurb)).color(theme::mist).centred().height(96);
    return card.row();
}

void build_store_front(Stage& stage, main_menu& menu) {
    auto& store = stage.single<purchase>();
    // `menu.store` has to be set before the next line, which dereferences it to build the page on
    // that object.
    menu.store = stage.scene().add_object("store front");
    const Panel page = menu_page(stage, *menu.store);
    page.title("The Chandlery");
    const Panel shelf = page.row(theme::margin).grow();

    // This counter keeps its row in a variable because it takes two buttons: the first grows into
    // the free width, and the second explains the chests through the message strip.
    const Panel chests = add_counter(shelf, art::chest(), "Chests", "Cash, gold, flags and now and then a boat.");
    chests.primary_button({}, "Open chests", BIND(store, toggle_chests)).grow();
    chests.icon_button(icon::information_outline, BIND(stage.single<info_stripe>(), open_chest_info));
    add_counter(shelf, art::coin(Currency::blue_chip), "Blue chips",
                "Refuel at sea, reset a quota or restock the fish.")
        .button({}, "Get blue chips", BIND(store, toggle_blue_chip))
        .grow();
    add_counter(shelf, art::coin(Currency::gold), "Gold", "For new marinas, extra rods and a fresh coat of paint.")
        .button({}, "Earn gold", BIND(store, toggle_earn_gold))
        .grow();
}

}  // namespace

void build_main_menu(Stage& stage) {
    auto& menu = stage.single<main_menu>();
    add_rail(screen(menu, ScreenLayer::menu), menu);
    menu.home = stage.single<home>();
    menu.settings = stage.single<settings>();
    menu.journal = stage.single<journal>();
    menu.career = stage.single<career>();
    menu.contract_selection = stage.single<contract_selection>();
    menu.market_prices = stage.single<market_prices>();
    build_store_front(stage, menu);
    // The race page gets only a name here, with no content.
    menu.multiplayer = stage.scene().add_object("race");
}

}  // namespace brinehold
