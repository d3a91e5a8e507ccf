/*
 * Builds the boat upgrade screen and hands its widgets to the single `upgrade` component, whose
 * loaders the menu tiles call when tapped. One helper makes the tiles, giving each its looks, its
 * press and release handlers and its tap action. The main page, the gear viewer, the inventory,
 * the levels and the captain's page all go onto one page panel, in that order, and the capacity
 * gauge is added last.
 */
#include "game/boat/dock.h"
#include "game/boat/touchbox.h"
#include "game/career/upgrade.h"
#include "game/ui/guage.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

/// A mast with a boom and a block.
Sprite rig_picture() {
    // The rope falls from y 12 to 27, skips 6 units and goes on at 33. The circle spans 25.5 to
    // 33.5, so it covers the gap and reads as the block.
    return art::drawing(R"(<path d="M6 43h20M14 43V5M14 34L40 12L14 7M40 12v15m0 6v3a3.5 3.5 0 1 1-4.5 4" fill="none")"
                        R"( stroke="#fff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>)"
                        R"(<circle cx="40" cy="29.5" r="4" fill="#fff"/>)");
}

// `leads_to` marks the tile with a menu state, while a tap runs `open`. Nothing here ties the two
// together, so a caller must pass a matching pair, as with `rigs` and the loader for "rigs".
Part<Button> add_menu_tile(Panel row, Sprite symbol, const char* name, upgrade_menu_state leads_to, Action<> open) {
    const Panel body = row.column(4).size(120, 96).pack(Pack::centre);
    body.ground(theme::glass, theme::card_radius, theme::mist.with_alpha(0.5f));
    auto& tile = body.add<upgrade_menu_tile>();
    tile.rt = body;
    tile.menu_state = leads_to;
    tile.sub_menu = true;
    body.icon(symbol, 40).color(theme::brass);
    tile.title = body.text(name, theme::button).centred();
    tile.arrow = body.icon(icon::chevron_right, 20).at(Anchor::top_right, {4, 4}).hidden();
    tile.stars = body.stars(10).at(Anchor::bottom, {0, 4});
    tile.set_sprite();

    const auto button = body.tappable(std::move(open));
    button->on_press.add(BIND(tile, toggle_menu_tile));
    button->on_release.add(BIND(tile, turn_off_arrow));
    return button;
}

void add_main_page(Panel page, upgrade& s) {
    using enum upgrade_menu_state;
    const Panel tiles = page.row(10).at(Anchor::bottom);
    s.main_menu = tiles;
    s.button_traps = add_menu_tile(tiles, art::trap(), "Gear", traps, BIND(s, load_gear_menu, "traps"));
    s.button_rigs = add_menu_tile(tiles, rig_picture(), "Rigs", rigs, BIND(s, load_gear_menu, "rigs"));
    s.button_engine = add_menu_tile(tiles, icon::engine, "Engine", engine, BIND(s, load_gear_menu, "engine"));
    s.button_extras = add_menu_tile(tiles, icon::radar, "Extras", extras, BIND(s, load_gear_menu, "extras"));
    s.button_upgrade = add_menu_tile(tiles, icon::chevron_double_up, "Levels", quota, BIND(s, load_upgrade_menu));
    s.button_captains = add_menu_tile(tiles, art::ship_wheel(), "Captain", crew, BIND(s, load_captains_menu));
    // The returned button is dropped, so `upgrade` holds no reference to this tile's button,
    // unlike the six above.
    add_menu_tile(tiles, icon::clipboard_text, "Inventory", storage, BIND(s, load_inventory));
}

}  // namespace

void build_upgrade_screen(Stage& stage) {
    auto& s = stage.single<upgrade>();
    stage.single<dock>().upgrade = s;
    const Panel whole = screen(s, ScreenLayer::hud);
    // Goes in before the page, so that the tiles and pages are later siblings of the full-screen
    // orbit area.
    s.touchbox = add_orbit_area(whole);

    const Panel page = whole.box().below_top_bar();
    add_main_page(page, s);
    build_gear_viewer(stage, page);
    build_gear_inventory(stage, page);
    build_levels_page(stage, page);
    build_captain_page(stage, page);

    const auto capacity = page.gauge("Gear space", theme::kelp).size(250, 52).padding(14, 0).at(Anchor::top_left);
    s.guage = capacity.ground(theme::glass, theme::card_radius, theme::foam.with_alpha(0.16f));
}

}  // namespace brinehold
