/*
 * Lays out the harbour's berth screen and ties its buttons to the dock. build_berth is the way in:
 * it fetches the dock, links its helpers to it, then calls the builders above it, which store the
 * parts they make in the dock or in its navigation strip. The tapped buttons call methods on those
 * same objects, so the code here holds layout and wiring, while the dock decides what to show
 * through the stored handles.
 */
#include "game/boat/dock.h"
#include "game/boat/dock_navigation.h"
#include "game/career/upgrade.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/harbour/harbour.h"
#include "stage/screens/hints.h"

namespace brinehold {

namespace {

// The list is the key handed to go_to_shop when the tile is tapped; the title, blurb and symbol
// are only for show.
struct BoatClass {
    const char *list, *title, *blurb;
    Sprite symbol;
};

void build_navigation(Panel berth_page, dock_navigation& strip) {
    const Panel page = screen(strip, berth_page);
    strip.touchbox = add_orbit_area(page);
    const Panel room = page.box().below_top_bar();

    const Panel berths = room.pill().gap(2).height(44).padding(10, 0).at(Anchor::top);
    // Makes all the circles up front. Both circles() and rings() hold pointers to the strip's own
    // handles, so each needs at least most_berths entries, and the assignments write through them
    // into the strip.
    for (int i = 0; i < most_berths; ++i) {
        const auto circle = berths.icon({}, 28);
        const auto ring = circle.shape(theme::brass, 1000).stretch(-4);
        ring->rim = 2;
        *strip.circles()[i] = circle;
        *strip.rings()[i] = ring;
    }
    // Each ring reaches 4 past its circle on either side, so a gap of 10 leaves 2 between
    // neighbouring rings.
    strip.hud = berths.gap(10);
    strip.button_left =
        room.hud_button(icon::chevron_left, "", BIND(strip, move_left)).at(Anchor::left).keys({Key::left, Key::a});
    strip.button_right =
        room.hud_button(icon::chevron_right, "", BIND(strip, move_right)).at(Anchor::right).keys({Key::right, Key::d});
}

void build_boat_actions(Stage& stage, Panel room, dock& berth) {
    const Panel yard = room.row().at(Anchor::bottom_left);
    berth.dock_boat_button_upgrade =
        yard.button(icon::arrow_up_bold_circle, "Upgrade", BIND(berth, go_to_upgrade)).height(60);
    berth.dock_boat_button_maintenance =
        yard.button(icon::wrench, "Maintenance", BIND(berth, go_to_maintenance)).height(60);
    // One tap does two things: the HUD switches to customizing, then the dock goes there.
    berth.dock_boat_button_customize =
        yard.button(icon::format_paint, "Customize", BIND(stage.single<ui_hud>(), TOGGLE_CUSTOMIZE))
            .then(BIND(berth, go_to_customize))
            .height(60);

    const Panel sea = room.column().width(216).at(Anchor::bottom_right);
    // The "1" is just the starting text. The dock gets the text apart from the button, so it can
    // change the price without rebuilding anything.
    const auto quota =
        sea.price_button("Reset quota", Currency::blue_chip, "1", BIND(berth, toggle_reset_quota), Tone::secondary);
    const auto soak =
        sea.price_button("Auto soak", Currency::blue_chip, "1", BIND(berth, toggle_auto_soak), Tone::secondary);
    berth.dock_boat_button_quota = quota;
    berth.dock_boat_button_quota_cost = quota.its_text();
    berth.dock_boat_button_autosoak = soak;
    berth.dock_boat_button_autosoak_cost = soak.its_text();
    berth.dock_boat_button_deploy =
        sea.primary_button(art::ship_wheel(), "Deploy", BIND(berth, deploy)).height(60).keys({Key::enter});
}

/// A boat that is out leaves no mark on the berth that it left.
void add_at_sea_notice(Stage& stage, Panel vacant) {
    // Offsets count inward from the anchor, so -134 lifts the notice above the card. As a child of
    // the card it also goes away with it.
    const Panel notice = vacant.glass().width(380).at(Anchor::top, {0, -134});
    notice.heading("You have a boat at sea").color(theme::brass);
    notice.caption("Tap her marker on the map to take the helm.");
    notice.button(icon::map, "Find her on the map", BIND(stage.single<dock>(), find_boat_at_sea));
    show_while(notice, has_boat_at_sea);
}

// Builds two cards in the same place at the bottom of the room, one for a free berth and one for a
// berth not yet built. The dock holds them apart and should show one at a time.
void build_empty_berth(Stage& stage, Panel room, dock& berth) {
    const Panel vacant = room.card(Anchor::bottom, {380, 0}, "Vacant berth");
    vacant.caption("There is room here for a boat of your own.");
    vacant.primary_button(art::boat(), "Buy a boat", BIND(berth, open_selection)).keys({Key::enter});
    add_at_sea_notice(stage, vacant);
    // Holds the whole card and not just its button, so hiding it hides the notice about the boat
    // at sea as well.
    berth.dock_boat_button_shop = vacant;

    const Panel offer = room.card(Anchor::bottom, {380, 0}, "Build pier space");
    offer.caption("Each new berth makes room for another boat.");
    const Panel prices = offer.row();
    // The text must be asked for last, since the calls after it would act on the text and not on
    // the button. The weights 3 and 2 give cash the larger share of the row.
    berth.pier_spot_price_cash =
        prices.price_button("", Currency::cash, "0", BIND(berth, build_pier_spot_cash)).grow(3).its_text();
    berth.pier_spot_price_gold =
        prices.price_button("", Currency::gold, "0", BIND(berth, build_pier_spot_gold), Tone::secondary)
            .grow(2)
            .its_text();
    berth.dock_boat_build_pier_spot = offer;
}

void build_boat_selection(Panel page, dock& berth) {
    constexpr std::size_t tiles_per_row = 5;
    const BoatClass classes[] = {
        {"fishing", "Fishing", "Start here", art::rod()},
        {"workboat", "Workboat", "Pots and lines", art::trap()},
        {"large_workboat", "Large workboat", "Nets and dredges", art::net()},
        {"power", "Power", "Built for speed", icon::speedometer},
        {"dinghy", "Dinghy", "Fits on a davit", icon::rowing},
        {"tender", "Tender", "Ferries the catch", icon::swap_horizontal},
        {"freighter", "Freighter", "The largest holds", icon::ferry},
        {"novelty", "Novelty", "Just for fun", icon::duck},
        {"gold", "Gold", "The very best", icon::crown},
        {"new", "New", "Latest arrivals", icon::new_box},
    };

    const Panel card = page.box().below_top_bar().card(Anchor::centre, {880, 0}, "Choose a class of boat").pops_up();
    // Empty until the first pass, where i is 0 and the test below always starts a row, so the row
    // is set before it is used.
    std::optional<Panel> row;
    for (std::size_t i = 0; const BoatClass& kind : classes) {
        if (i % tiles_per_row == 0) row = card.row().height(140);
        // The count goes up here, after the row test has read it. With five tiles to a row, i = 0
        // and i = 5 start rows, and only i = 0 gets the brass look.
        const bool first_boat = i++ == 0;
        const Panel tile = row->tile().gap(2).grow().pack(Pack::centre);
        tile.shape(first_boat ? theme::brass : theme::line, theme::control_radius).stretch()->rim = 1.5f;
        tile.icon(kind.symbol, 56).color(first_boat ? theme::brass : theme::lagoon);
        tile.heading(kind.title).centred();
        tile.caption(kind.blurb).centred();
        // The key points at a string literal, which outlives the local array of classes.
        tile.tappable(BIND(berth, go_to_shop, kind.list));
    }
    berth.boat_selection = card.hidden();
}

}  // namespace

void build_berth(Stage& stage) {
    dock& berth = stage.single<dock>();
    const Panel page = screen(berth, ScreenLayer::hud);
    berth.upgrade = stage.single<upgrade>();
    // Must come before build_navigation, which is given the strip through this handle.
    berth.dock_navigation = stage.single<dock_navigation>();
    build_navigation(page, *berth.dock_navigation);

    // The boat's buttons and the empty berth cards share this room, so hiding dock_boat hides
    // both. The class selection hangs on the page and stays independent of it.
    const Panel room = page.box("berth").below_top_bar();
    berth.dock_boat = room;
    build_boat_actions(stage, room, berth);
    build_empty_berth(stage, room, berth);
    build_boat_selection(page, berth);
    build_maintenance(stage, page);
    build_customize(stage, page);
}

}  // namespace brinehold
