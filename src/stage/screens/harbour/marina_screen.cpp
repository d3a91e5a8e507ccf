/*
 * Builds the marina window: one marina's card at the side and, sharing the space next to it, the
 * berths, the prices and the player's fleet. Rows carry a tile component whose fields are filled
 * with the row's own widgets, and taps go to that tile's methods. marina_selection is given the
 * card, the berths and the prices but not the fleet list, so the buttons that lead away from the
 * fleet hide it themselves. FleetList refreshes itself when it is enabled, so showing it is enough
 * to bring it up to date.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point_tile.h"
#include "game/boat/marina.h"
#include "game/boat/marina_selection.h"
#include "game/boat/marina_tile.h"
#include "game/boat/title_tile.h"
#include "game/core/data_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

constexpr float row_height = theme::touch;

void add_berth_circles(Panel row, marina_tile& card, float side) {
    // circles() yields pointers to the card's own fields, so the loop fills them in place and the
    // card decides how many icons there are.
    for (Ref<Image>* circle : card.circles()) *circle = row.icon({}, side);
}

void add_flags(Panel row, marina_tile& card) {
    card.flag_country = row.picture().size(40, 30);
    card.flag_state = row.picture().size(40, 30);
}

// A template, because it needs just four field names that both kinds of tile have. The chevron
// goes on the outer row, so hiding box_boat leaves it standing.
template <class Tile>
Panel add_boat_entry(Panel row, Tile& tile) {
    const Panel entry = row.row();
    tile.boat_class = entry.badge("C", theme::lagoon);
    tile.boat_text = entry.label();
    tile.icon_stars = entry.stars();
    tile.box_boat = entry;
    row.icon(icon::chevron_right).color(theme::mist);
    return entry;
}

Panel add_entry_row(Panel list) { return list.row().height(row_height).padding(10, 0).ground(theme::hull, 8); }

// A tile holds both faces of a berth, the vacancy label and the boat entry. empty_text and
// box_empty come from the same label: one is for its words, the other for showing and hiding it.
boat_point_tile& add_berth_tile(Panel list) {
    const Panel row = add_entry_row(list);
    boat_point_tile& tile = row.add<boat_point_tile>();
    tile.circle_hud = row.icon({}, 28);
    const auto vacancy = row.label().color(theme::mist);
    tile.empty_text = vacancy;
    tile.box_empty = vacancy;
    add_boat_entry(row, tile);
    row.tappable(BIND(tile, toggle_boat_point));
    return tile;
}

/// Lists the player's marinas and the boats that are at sea, afresh each time that it is shown.
class FleetList : public Component {
public:
    Ref<marinas> owned_marinas;
    Ref<Rect> boat_rows;

    void on_enable() override {
        owned_marinas->load_metadata();
        for (Ref<marina_tile> card : owned_marinas->marina_tiles) card->set_shown(!card->marina->locked);

        // Rows are hidden and used again, not destroyed. If five boats were at sea last time and
        // three are now, the first three rows are refilled and the other two stay hidden; with
        // six, one row is added.
        for (Ref<boat_tile> tile : boat_tiles_) tile->hide();
        std::size_t used = 0;
        for (Ref<boat> owned : DataManager::instance->owned_boats) {
            if (!owned->deployed) continue;
            // The list grows by one row just when they have run out, so the index below is valid
            // as long as add_boat_tile appends one. The row is made within scene().build because
            // this runs after the stage has been built.
            if (used == boat_tiles_.size()) scene().build([&] { add_boat_tile(); });
            boat_tile& tile = *boat_tiles_[used++];
            tile.boat = owned;
            owned->load_ui(*tile.boat_text, *tile.icon_stars, *tile.boat_class);
            tile.show();
        }
    }

private:
    void add_boat_tile() {
        const Panel row = add_entry_row(Panel(*boat_rows));
        boat_tile& tile = row.add<boat_tile>();
        tile.icon_marina = row.icon(art::waves(), 28).color(theme::lagoon);
        add_boat_entry(row, tile);
        row.tappable(BIND(tile, toggle_boat_tile));
        boat_tiles_.push_back(tile);
    }

    Refs<boat_tile> boat_tiles_;
};

// The action in then follows the tile's own on both buttons, so one tap opens the view and leaves
// the list.
marina_tile& add_marina_row(Panel list, marina& place, const Action<>& then) {
    const Panel row = add_entry_row(list).height(64);
    marina_tile& card = row.add<marina_tile>();
    card.marina = place;
    card.icon = row.icon({}, 44);
    const Panel details = row.column(2).pack(Pack::centre);
    card.location = details.label();
    add_berth_circles(details.row(4), card, 18);
    add_flags(row, card);
    card.button_boat = row.icon_button(art::pier(), BIND(card, toggle_boat_list)).then(then);
    card.button_market_chart = row.icon_button(icon::chart_line, BIND(card, toggle_market_chart)).then(then);
    return card;
}

Object& build_fleet_list(Stage& stage, Panel views, marina_selection& page) {
    // The list is hidden before FleetList is added, so on_enable does not run while owned_marinas
    // and boat_rows are still unset.
    const Panel list = views.scroll_column().hidden();
    FleetList& fleet = list.add<FleetList>();
    fleet.owned_marinas = list.add<marinas>();

    // Both targets are held by Ref because the action outlives this function. The fleet list is
    // hidden first, then the page loads its data for the marina that was chosen.
    const Action<> turn_page = [view = Ref(list.object()), page = Ref(page)] {
        view->hide();
        page->load_metadata();
    };
    // Each marina gets a row here, locked or not; on_enable decides which of them show.
    for (Ref<marina> place : stage.single<DataManager>().marina_list)
        fleet.owned_marinas->marina_tiles.push_back(add_marina_row(list, *place, turn_page));
    // Added after the marinas, so the boats at sea are listed below them.
    fleet.boat_rows = list.column();
    return list.object();
}

void build_card(Panel side, marina_selection& page, Ref<Object> fleet) {
    marina_tile& card = side.add<marina_tile>();
    page.marina_tile = card;
    card.icon = side.icon({}, 84);
    card.location = side.label().centred();
    add_flags(side.row().height(30).pack(Pack::centre), card);
    add_berth_circles(side.row(6).height(24).pack(Pack::centre), card, 22);
    side.spacer();

    // The tile's own methods do not get the fleet list, so Berths and Prices each hide it as a
    // second step.
    const Action<> hide_fleet = [fleet] { fleet->hide(); };
    const Panel first = side.row(), second = side.row();
    card.button_boat = first.button(art::pier(), "Berths", BIND(card, toggle_boat_list)).then(hide_fleet).grow();
    card.button_market_chart =
        first.button(icon::chart_line, "Prices", BIND(card, toggle_market_chart)).then(hide_fleet).grow();
    second
        .button(art::boat(), "Fleet",
                [fleet, page = Ref(page)] {
                    // The other two views are hidden before the fleet is shown, since all three
                    // fill the same box. Showing it runs on_enable, which lists the boats afresh.
                    page->boat_list->hide();
                    page->market_prices->hide();
                    fleet->show();
                })
        .named("show_fleet")
        .grow();
    second.button(icon::information, "About", BIND(card, toggle_marina_info)).grow();
}

Object& build_title_tile(Object& parent) {
    Object& object = parent.add_child("heading");
    const Panel row = list_row(object, 50, Color::clear);
    title_tile& tile = object.add<title_tile>();
    tile.rt = object.widget();
    tile.title = row.heading().color(theme::brass);
    return object;
}

}  // namespace

void build_marina_page(Stage& stage) {
    marina_selection& page = stage.single<marina_selection>();
    const Panel barrier = screen(page, ScreenLayer::window).scrim();
    page.barrier = barrier;

    // Closing goes through a change of screen, which returns the rows to their pools and brings the chart back.
    const Panel window = barrier.box().below_top_bar().dialog(
        {880, 450}, "Marina", BIND(stage.single<ui_hud>(), switch_menu, menu_state::map));
    const Panel columns = window.row(theme::padding).grow();
    const Panel side = columns.column().width(264);
    const Panel views = columns.box();

    const Panel berths = views.scroll_column(3);
    // A tile is made for each of most_berths once, at build time, so that constant is the limit on
    // the berths this list can show.
    for (int i = 0; i < most_berths; ++i) page.boat_point_tiles.push_back(add_berth_tile(berths));
    page.boat_list = berths;
    const auto prices = views.list().hidden();
    page.content = prices;
    page.market_prices = prices;
    // The fleet list is an argument, so it is built before the card whose buttons hide and show
    // it. It starts hidden like the prices, which leaves the berths as the first view.
    build_card(side, page, build_fleet_list(stage, views, page));

    ObjectManager& objects = stage.single<ObjectManager>();
    // Headings come from a pool in ObjectManager, with build_title_tile as its maker, so they are
    // not tied to a list in this window.
    objects.title_tile = objects.add_pool(3, build_title_tile);
}

}  // namespace brinehold
