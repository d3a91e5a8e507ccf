/*
 * Builds the chart screen and the rows for its species lists, and hands map_menu references to the
 * parts it works with. build_map_screen lays down a touch area for the chart, two hidden covers
 * that turn a tap into a placed waypoint or trap, and the controls round the edges. The species
 * card is made before the filters and hints, since both capture it, and the marker layout comes
 * last, because its list of things to avoid is gathered from finished parts. build_species_tile
 * stands apart from that path and makes a single row under whatever parent it is given.
 */
#include "engine/base/format.h"
#include "engine/scene/animator.h"
#include "game/boat/boat.h"
#include "game/boat/touchbox.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/tile_visibility.h"
#include "stage/screens/hints.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/zones/chart_area.h"
#include "stage/screens/zones/chart_colors.h"
#include "stage/screens/zones/chart_labels.h"
#include "stage/screens/zones/result_spreader.h"
#include "stage/screens/zones/zone_screens.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

// A corner radius far beyond half the side of anything it is used on here, the 11-unit swatches
// and the 104-unit dial, so that they come out as discs.
constexpr float round = 1000;

/// Covers the chart while something is being placed.
struct Catcher {
    // The cover itself, hidden at first. Showing it is what starts catching taps.
    Ref<Object> object;
    // The words on the banner. They sit directly in the banner's pill, and keep_markers_clear
    // relies on that to find the banner as their parent.
    Ref<Text> prompt;
};

Catcher add_catcher(Panel page, std::string words, Action<Vec2> place) {
    const Panel cover = page.box("catcher").hidden();
    cover.add<ChartArea>().on_tap.add(std::move(place));
    // A rim without a filled middle frames the chart. The last inset starts it under the top bar.
    cover.shape(theme::brass).stretch(0, 0, 0, theme::top_bar_height)->rim = 3;

    const Panel banner = cover.pill().at(Anchor::top, {0, theme::top_bar_height + 72});
    // A tap on the banner has to fall through to the cover, or the part of the chart beneath the
    // words could not be chosen.
    banner->blocks_pointer = false;
    banner.icon(icon::cursor_pointer).color(theme::brass);
    return {cover, banner.heading(std::move(words)).fit()};
}

void add_legend(Panel card) {
    const Panel legend = card.row(5).height(18).pack(Pack::centre);
    for (const auto& [color, name] : {std::pair{chart_color::full, "Full"},
                                      {chart_color::healthy, "Healthy"},
                                      {chart_color::low, "Low"},
                                      {chart_color::surged, "Teeming"}}) {
        legend.shape(color, round).size(11, 11);
        legend.caption(name).fit();
        legend.spacer(6);
    }
}

/// The three species lists behind their tabs.
void add_species_lists(Panel card, map_menu& chart) {
    // What differs between the tabs. The content member is a reference to the chart's own field,
    // so assigning to it in the loop below fills in the chart although the Kind is a temporary.
    struct Kind {
        Sprite symbol;
        const char* name;
        Ref<Rect>& content;
    };
    struct Page {
        Ref<Object> list, highlight;
    };
    const Panel tabs = card.row(4);
    // Shared, because the tabs' callbacks outlive this function and are made while the list is
    // still growing. A copy taken for the first tab would hold no pages at all.
    const auto pages = std::make_shared<std::vector<Page>>();
    const auto open = [pages](std::size_t chosen) {
        for (std::size_t i = 0; i < pages->size(); ++i) {
            (*pages)[i].list->set_shown(i == chosen);
            (*pages)[i].highlight->set_shown(i == chosen);
        }
    };
    for (const Kind& kind :
         {Kind{icon::fish, "Fish", chart.fish_content}, Kind{art::crab(), "Crustaceans", chart.crustacean_content},
          Kind{art::shell(), "Shellfish", chart.shellfish_content}}) {
        // The index is read before this tab's page is pushed, so it matches the place the page is
        // about to take: Fish gets 0, Crustaceans 1 and Shellfish 2. Pushing first would make each
        // tab open the next one's list.
        const auto tab = tabs.rail_tab(kind.symbol, kind.name, [open, index = pages->size()] { open(index); });
        tab.height(52).grow().named(std::string("chart:") + to_lower(kind.name));
        const auto list = card.list();
        kind.content = list;
        pages->push_back({list, tab.its_highlight()});
    }
    // Has to follow the loop, since open sets just the pages already in the list; a list added
    // later would stay shown over the first.
    open(0);
}

// Returns the card hidden; the Species toggle in add_filters shows it. The room it stands in
// begins one control's height and a gap below the top bar, which leaves the filter row uncovered.
Ref<Object> add_species_card(Panel page, map_menu& chart) {
    const Panel room =
        page.on_layer(ScreenLayer::window).box().below_top_bar().box().stretch(0, 0, 0, theme::touch + theme::gap);
    const Panel card = room.card(Anchor::left, {344, 0}).padding(10, 10).gap(6).hidden().fades_in();
    add_species_lists(card, chart);
    add_legend(card);
    const Panel actions = card.row();
    actions.button(icon::eye_off, "Hide all", BIND(chart, toggle_hide_all), Tone::quiet).grow();
    actions.button(icon::backup_restore, "Restore", BIND(chart, toggle_restore_fish)).grow();
    return card;
}

Panel add_filters(Panel room, map_menu& chart, Ref<Object> species_card) {
    const Panel filters = room.row().at(Anchor::top_left);
    filters.toggle_button(icon::fish, "Species", [species_card](bool on) { species_card->set_shown(on); })
        .named("species");
    chart.button_labels = filters.toggle_button(icon::format_text, "Labels", BIND(chart, toggle_labels));
    // Starts the button as on without running toggle_labels, which would otherwise be called while
    // the screen is still being built.
    chart.button_labels->set_on_silently(true);
    // The width is fixed because the chart is given this label to reword; other words then leave
    // the row's layout as it is.
    const auto traps = filters.button(art::trap(), map_menu::all_traps, BIND(chart, toggle_traps)).width(204);
    chart.trap_toggle_label = traps.its_text();
    chart.trap_toggle_label->font_size = 14;
    return filters;
}

/// A rose that turns so that its needle keeps to the chart's north.
Animator& add_compass(Panel column) {
    const Panel dial = column.box("compass").size(104, 104).ground(theme::glass, round, theme::brass.with_alpha(0.8f));
    const Panel rose = dial.box("rose");
    rose.icon(art::compass_rose(), 62).color(theme::mist);
    for (const auto& [letter, side] :
         {std::pair{"N", Anchor::top}, {"E", Anchor::right}, {"S", Anchor::bottom}, {"W", Anchor::left}})
        rose.text(letter, {Font::bold, 14, side == Anchor::top ? theme::coral : theme::foam})
            .centred()
            .size(22, 22)
            .at(side, Vec2{0});

    // The needle is animated as a direction, so that it always turns the short way round.
    auto& animator = dial.add<Animator>();
    // Where north points on the screen, starting straight up. Both channels write to it and
    // outlive this function, hence the shared pointer.
    const auto north = std::make_shared<Vec2>(0, 1);
    const auto x = animator.channel([north](float value) { north->x = value; });
    // The rose turns on this write alone, with whatever x holds by then. The x channel is
    // therefore made first; if x were written after y, the rose would be turned by an old x.
    const auto y = animator.channel([north, rose](float value) {
        north->y = value;
        // The angle depends on the direction and not on its length, so blended values still work.
        // For x = -1 and y = 0 it is atan2(1, 0), 90 degrees: N moves to the left and E comes to
        // the top. Halfway there, at -0.5 and 0.5, it is 45 degrees.
        rose.object().set_local_euler({0, 0, degrees(std::atan2(-north->x, north->y))});
    });
    // A state is named after the side that is at the top, and holds the direction in which north
    // then lies: with east at the top, north is to the left, so x is -1.
    animator.state("north").hold(y, 1);
    animator.state("south").hold(y, -1);
    animator.state("east").hold(x, -1);
    animator.state("west").hold(x, 1);
    return animator;
}

// Sets chart.compass, which keep_markers_clear reads later.
Panel add_view_controls(Panel room, map_menu& chart) {
    const Panel column = room.column().at(Anchor::top_right);
    chart.compass = add_compass(column);
    const Panel turn = column.row();
    turn.icon_button(icon::rotate_left, BIND(chart, compass_rotate_left));
    turn.icon_button(icon::rotate_right, BIND(chart, compass_rotate_right));
    const Panel zoom = column.row();
    zoom.icon_button(icon::minus, BIND(chart, toggle_minus)).keys({Key::minus});
    zoom.icon_button(icon::plus, BIND(chart, toggle_plus)).keys({Key::plus});
    return column;
}

Panel add_actions(Panel room, map_menu& chart) {
    const Panel actions = room.column().width(200).at(Anchor::bottom_right);
    const Panel marks = actions.row().height(64).pack(Pack::end);
    chart.button_auto_pilot = marks.hud_button(art::ship_wheel(), "Autopilot", BIND(chart, toggle_auto_pilot));
    marks.hud_button(icon::map_marker_plus, "Waypoint", BIND(chart, toggle_gps));
    chart.button_quick_travel =
        actions.primary_button(icon::fast_forward, "Quick travel", BIND(chart, toggle_quick_travel));
    chart.button_travel_here =
        actions.primary_button(icon::flag_variant, "Travel here", BIND(chart, toggle_travel_here));
    // The price is left blank here and read from the current boat instead, so it follows a change
    // of boat or cost. There must be a current boat whenever the function runs.
    const auto soak = actions.price_button("Soak", Currency::blue_chip, {}, BIND(chart, toggle_soak));
    live(soak.its_text(), [] { return std::to_string(GameManager::instance->current_boat->blue_chip_cost); });
    chart.button_soak = soak;
    chart.button_continue = actions.primary_button(icon::check, "Continue", BIND(chart, finish_auto_soak));

    // Stands in the room and not in the actions column, so the returned panel does not contain it;
    // keep_markers_clear reaches it through chart.button_place_drag_pin. It is shown and hidden as
    // a whole, the pill together with its button.
    const Panel steering = room.column().width(232).at(Anchor::bottom).hidden();
    steering.pill().pack(Pack::centre).label("Drag the chart under the pin").fit();
    const auto fix = steering.button(icon::map_marker_radius, "PIVOT", BIND(chart, toggle_place_pin));
    chart.button_place_drag_pin = steering;
    chart.button_place_drag_pin_text = fix.its_text();
    // These start hidden, while Autopilot, Waypoint and Quick travel are left showing.
    for (const auto& button : {chart.button_travel_here, chart.button_soak, chart.button_continue}) button->hide();
    return actions;
}

Panel add_hints(Panel room, const map_menu& chart, Ref<Object> species_card) {
    const Panel hints = room.column().at(Anchor::bottom_left);
    // The hints give way to the species card, which opens on the same side, and to a pin being
    // dragged. The chart is captured by reference, so it has to outlive the hints.
    show_while(hints, [&chart, species_card] {
        return ui_hud::instance->menu_state == menu_state::map && !chart.drag_pin && !species_card->shown();
    });
    // While the hints show, menu_state is map, so it cannot tell whether the player is at the
    // helm; gameplay_menu_state is asked instead.
    const auto aboard = [] { return ui_hud::instance->gameplay_menu_state == menu_state::boat; };
    show_while(add_hint(hints, art::boat(), "Tap a boat's marker to take the helm"),
               [aboard] { return !aboard() && has_boat_at_sea(); });
    add_beginners_hint(hints, icon::map_marker_plus, "Set a waypoint, then steer for its beam of light", aboard);
    return hints;
}

/// The markers and their names keep clear of every button in these, of the compass and the hints, of the pivot and
/// its hint while a route or a line is being laid, of the banner that asks for a tap, and of the species card.
void keep_markers_clear(ChartLabels& labels, const map_menu& chart, std::initializer_list<Panel> buttons, Panel hints,
                        std::initializer_list<Catcher> catchers, Ref<Object> species_card) {
    // Hidden buttons have to be found as well: add_actions has already hidden three of them, and
    // they must count once they are shown.
    for (const Panel group : buttons)
        for (Control* button : group.object().find_all<Control>(true)) labels.keep_clear.push_back(button->object());
    // The compass is a plain box with an animator and no Control, so the search above passes over
    // it.
    labels.keep_clear.push_back(chart.compass->object());
    // The parts are listed one by one because hints come and go separately; the whole column would
    // keep markers off the space of a hint that is not showing. Parts added to either group after
    // this call are not taken in.
    for (const Object* group : {&hints.object(), chart.button_place_drag_pin.get()})
        for (Object* part : group->children()) labels.keep_clear.push_back(*part);
    // The banner is listed and not the cover, which spans the page and would leave the markers
    // nowhere to stand while something is being placed.
    for (const Catcher& catcher : catchers) labels.keep_clear.push_back(*catcher.prompt->object().parent());
    labels.keep_clear.push_back(species_card);
}

}  // namespace

// Must run before build_gear_window, which looks up ChartLabels on the chart's object and adds its
// own card to the list.
void build_map_screen(Stage& stage) {
    auto& chart = stage.single<map_menu>();
    stage.single<ui_hud>().map_menu = chart;
    chart.layermask = stage.scene().layer_mask({"chart", "terrain"});
    chart.waypoint_A = Color::hex(0xff7a66);
    chart.waypoint_B = Color::hex(0xffd24a);
    chart.waypoint_C = Color::hex(0x6fe08a);
    chart.waypoint_D = Color::hex(0xd591ff);
    chart.waypoint_E = Color::hex(0xff8fcf);
    chart.waypoint_auto_pilot_color = Color::hex(0x5fe6ff);

    const Panel page = screen(chart, ScreenLayer::hud);
    page.add<ResultSpreader>().chart = chart;
    const Panel sea = page.on_layer(ScreenLayer::touch);
    chart.touchbox = sea.add<touchbox>();
    sea.add<ChartArea>().control_name = "chart";

    const Catcher waypoint = add_catcher(page, "TAP TO PLACE WAYPOINT", BIND(chart, place_waypoint));
    chart.button_waypoint = waypoint.object;
    // Unlike the waypoint's, this prompt is handed to the chart too, so its wording can be changed
    // after it is built.
    const Catcher gear = add_catcher(page, "TAP TO PLACE TRAP", BIND(chart, place_pin));
    chart.button_place_pin = gear.object;
    chart.button_place_pin_message = gear.prompt;

    const Panel room = page.box().below_top_bar();
    const Ref<Object> species_card = add_species_card(page, chart);
    const Panel filters = add_filters(room, chart, species_card);
    const Panel hints = add_hints(room, chart, species_card);
    const Panel view = add_view_controls(room, chart);
    const Panel actions = add_actions(room, chart);
    auto& labels = page.add<ChartLabels>();
    labels.chart = chart;
    // Needs the compass and the pivot that add_view_controls and add_actions have stored in the
    // chart, so it cannot move above them.
    keep_markers_clear(labels, chart, {filters, view, actions}, hints, {waypoint, gear}, species_card);
}

// Makes a row with placeholder picture and name; the tile keeps references to both, and to the
// toggle, so they can be filled in for a species.
Object& build_species_tile(Object& parent) {
    Object& object = parent.add_child("species tile");
    // With no padding or gap, the toggle and the two buttons meet edge to edge and a tap between
    // them is not lost.
    const Panel row = list_row(object, 50).padding(0, 0).gap(0);
    auto& tile = object.add<tile_visibility>();
    tile.rt = add_rect(object);

    const auto shown = row.toggle_button(icon::fish, "Species", BIND(tile, toggle_visibility)).grow();
    shown.padding(8, 0).pack(Pack::start).height(50);
    tile.toggle = shown;
    tile.icon = shown.its_icon().size(40, 40).color(Color::white);
    tile.title = shown.its_text().grow();
    tile.title->align = Align::left;
    tile.title->font_size = 15;

    const auto add_action = [&](Icon symbol, Color color, Action<> action) {
        // The tappable part is the box, a full touch target wide and as tall as the row, and not
        // just the small symbol inside it.
        row.box().size(theme::touch, 50).tappable(std::move(action)).icon(symbol).color(color);
    };
    add_action(icon::information_outline, theme::mist, BIND(tile, toggle_fish));
    add_action(icon::trending_up, chart_color::surged, BIND(tile, toggle_surge));
    return object;
}

}  // namespace brinehold
