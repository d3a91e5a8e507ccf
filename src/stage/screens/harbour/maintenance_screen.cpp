/*
 * Builds the yard page, where a boat is refuelled, repaired and sold, and stores its widgets in
 * the one maintenance object. Each service gets the same card from add_service, which returns the
 * parts that build_maintenance then files under that service's fields. Prices flow the other way:
 * a card keeps a reference to a price in maintenance and reads it on each frame.
 */
#include <utility>

#include "engine/widgets/widgets.h"
#include "game/boat/dock.h"
#include "game/boat/maintenance.h"
#include "game/boat/pointer.h"
#include "game/boat/rig_camera.h"
#include "game/ui/payment.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

constexpr float card_width = 210;

// Carries a new card's parts from add_service to build_maintenance. It is filled by position, and
// price and ratio have the same type, so swapping them would still compile.
struct ServiceCard {
    Ref<Button> button;
    Ref<Text> price, ratio;
    Ref<pointer> line;
};

pointer& add_pointer(Stage& stage, Panel card) {
    // The pointer hangs from a box of 1 by 1 at the card's right edge, which gives its line a
    // fixed place to start from.
    Rect& root = card.box("pointer").size(1, 1).at(Anchor::right).rect();
    pointer& line = root.object().add<pointer>();
    line.rt = root;
    line.cam_override = stage.single<rig_camera>().root_cam;
    line.line = root.object().add<WidgetLine>();
    // Both ends start at the same point, so the line has no length until its points are set.
    line.line->points = {Vec2{0}, Vec2{0}};
    line.line->color = theme::foam;

    // The ring holds the brass dot as its child, so moving the circle moves both.
    const auto circle = Panel(root).shape(theme::foam, 1000).size(20, 20);
    circle->rim = 2.5f;
    circle.shape(theme::brass, 1000).size(8, 8);
    line.circle = circle.rect();
    return line;
}

/// The whole card is the button, so that hiding it takes its read-out and its pointer too.
ServiceCard add_service(Stage& stage, Panel column, Sprite symbol, std::string part, std::string verb,
                        const int& cash_price, Action<> buy) {
    const Panel card = column.card();
    const Panel reading = card.row().height(36);
    reading.icon(symbol, 26).color(theme::lagoon);
    reading.heading(std::move(part));
    const auto ratio = reading.number().right();

    const Panel offer = card.row().height(theme::touch).padding(14, 0);
    const auto face = offer.shape(theme::brass, theme::control_radius).stretch();
    offer.text(std::move(verb), theme::button).color(theme::abyss).fit();
    const auto price = offer.text("", theme::button).color(theme::abyss).right();

    // The lambda keeps references to the colour and the price and reads them long after this
    // function has returned. cash_price must therefore be a lasting field, never a temporary. A
    // price of 0 paints the offer in mist and 250 would paint it in brass; the card can be tapped
    // either way.
    every_frame(offer, [&paint = face->color, &cash_price] { paint = cash_price > 0 ? theme::brass : theme::mist; });

    const auto button = card.tappable(std::move(buy));
    button->dips = false;
    return {button, price, ratio, add_pointer(stage, card)};
}

void build_promotion(Panel room, maintenance& yard) {
    // The logo is what the screen shows and hides, so the rest hangs from it.
    const auto logo = room.icon({}, 72).at(Anchor::bottom_left);
    const Panel notice = logo.glass().size(330, 72).at(Anchor::left, {80, 0});
    yard.promo_description = notice.paragraph("", theme::caption).color(theme::foam).middle();
    notice.tappable(BIND(yard, toggle_promo));
    yard.promo_logo = logo;
}

}  // namespace

void build_maintenance(Stage& stage, Panel berth_page) {
    maintenance& yard = stage.single<maintenance>();
    stage.single<dock>().maintenance = yard;
    const Panel page = screen(yard, berth_page);
    // The orbit area comes before the cards, so that they lie over it and a tap on a card is not
    // taken as a drag of the camera.
    yard.touchbox = add_orbit_area(page);
    const Panel room = page.box().below_top_bar();
    // One above the other, as engine and hull are, so that the pointers do not cross from either side of the boat.
    const Panel cards = room.column().width(card_width).at(Anchor::top_left);

    // The price value is passed by reference, not copied, so the card's colour follows later
    // changes in the yard.
    const ServiceCard fuel = add_service(stage, cards, icon::gas_station, "Fuel", "Refuel", yard.refuel_price_value,
                                         BIND(yard, toggle_refuel));
    yard.button_refuel = fuel.button;
    yard.refuel_price = fuel.price;
    yard.refuel_ratio = fuel.ratio;
    yard.refuel_pointer = fuel.line;

    const ServiceCard hull =
        add_service(stage, cards, icon::shield, "Hull", "Repair", yard.repair_price_value, BIND(yard, toggle_repair));
    yard.button_repair = hull.button;
    yard.repair_price = hull.price;
    yard.repair_ratio = hull.ratio;
    yard.repair_pointer = hull.line;

    const ServiceCard gear = add_service(stage, cards, art::trap(), "Gear", "Repair", yard.repair_gear_price_value,
                                         BIND(yard, toggle_repair_gear));
    yard.button_repair_gear = gear.button;
    yard.repair_gear_price = gear.price;
    yard.repair_gear_ratio = gear.ratio;
    yard.repair_gear_pointer = gear.line;

    const auto sell = room.price_button("Sell boat", Currency::cash, "0", BIND(yard, toggle_sell_boat), Tone::danger);
    yard.button_sell = sell.at(Anchor::bottom_right);
    // The button is made with "0" as its price. Keeping its text as sell_price lets the real sum
    // be written in later.
    yard.sell_price = sell.its_text();
    build_promotion(room, yard);
}

}  // namespace brinehold
