/*
 * Builds the boat shop: the description on the left, capacities and abilities on the right, the
 * ways to buy below them, and arrows to step through the boats. The parts are laid out once and
 * their refs stored in shop, which fills them for the boat on view. Two conditions run each frame
 * to hide the perks and the locked price when they have nothing to say.
 */
#include "game/boat/touchbox.h"
#include "game/career/purchase.h"
#include "game/career/shop.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

void add_description(Panel area, shop& s) {
    const Panel card = area.glass().padding(theme::padding, 14).width(280).at(Anchor::top_left);
    s.boat_title = card.title();
    const Panel rating = card.row(4).height(22);
    s.boat_stars = rating.stars();
    rating.spacer(4);
    rating.overline("Class").fit();
    s.boat_class = rating.overline().color(theme::brass).fit();
    rating.spacer();
    s.button_promo = rating.badge("FEATURED");
    card.spacer(2);
    s.boat_description = card.paragraph({}, {Font::regular, 15, theme::foam}).fit();
    const auto perks = card.paragraph({}, {Font::medium, 15, theme::kelp}).fit();
    s.boat_perks = perks;
    // A boat without perks leaves the text empty, and hiding the paragraph then closes the gap it
    // would leave in the card.
    show_while(perks, [&s] { return !s.boat_perks->text.empty(); });
}

// The component sits on the column that holds both the figure and the bar. The bar starts at 0 so
// that it does not show a full capacity before a boat is chosen.
shop_guage& add_capacity(Panel card, Sprite symbol, const char* name, Color color) {
    const Panel whole = card.column(1);
    auto& gauge = whole.add<shop_guage>();
    gauge.rank = whole.stat(symbol, name);
    gauge.fill = whole.bar(color, 8);
    gauge.fill->set_fill(0);
    return gauge;
}

// Gives back just the icon, the part that differs between boats; the name below it is fixed.
Ref<Image> add_ability(Panel row, Sprite symbol, const char* name) {
    const Panel cell = row.column(0).grow();
    const auto image = cell.icon(symbol, 28);
    cell.text(name, {Font::medium, theme::least_type, theme::mist}).centred();
    return image;
}

void add_abilities(Panel area, shop& s) {
    const Panel card = area.glass().padding(14, 12).width(256).at(Anchor::top_right);
    s.guage_fuel = add_capacity(card, icon::gas_station, "Range, km", theme::brass);
    s.guage_fish = add_capacity(card, icon::fish, "Hold, lbs", theme::lagoon);
    s.guage_gear = add_capacity(card, art::trap(), "Gear space", theme::kelp);
    card.spacer(4);
    // Both rows are made before they are filled, so the order of the calls below settles only the
    // place within a row.
    const Panel upper = card.row(0), lower = card.row(0);
    s.icon_fishing = add_ability(upper, art::rod(), "Rods");
    s.icon_trap = add_ability(upper, art::trap(), "Traps");
    s.icon_net = add_ability(upper, art::net(), "Trawls");
    s.icon_rope = add_ability(lower, art::longline(), "Long lines");
    s.icon_spool = add_ability(lower, art::reel(), "Gill nets");
    s.icon_boat = add_ability(lower, art::boat(), "Dinghy");
}

void add_offers(Panel area, shop& s, purchase& store) {
    const Panel offers = area.column().width(216).at(Anchor::bottom_right);
    const auto cash = offers.price_button("Buy", Currency::cash, "", BIND(s, toggle_buy_cash));
    s.button_buy_cash = cash;
    s.price_cash = cash.its_text();
    // Reads on into the unlock button beneath it: a price of "900" gives "900 at", followed by the
    // level. The pill follows that button's visibility, so showing or hiding the button is enough.
    // Its ref is set just below, before the condition first runs.
    const Panel later = offers.pill().pack(Pack::centre);
    live(later.amount(Currency::cash), [&s] { return s.price_cash->text + " at"; });
    show_while(later, [&s] { return s.button_unlock_level->shown(); });
    const auto unlock = offers.button(icon::lock, "Lvl.", BIND(s, toggle_unlock_level));
    s.button_unlock_level = unlock;
    s.level = unlock.its_text();
    const auto gold = offers.price_button("Buy", Currency::gold, "", BIND(s, toggle_buy_gold), Tone::secondary);
    s.button_buy_gold = gold;
    s.price_gold = gold.its_text();
    // Bound to the store's purchase object, not to the shop, since these boats come out of chests.
    s.button_buy_chest = offers.button(art::chest(), "In elite chests", BIND(store, toggle_chests));
    s.button_claim = offers.primary_button(icon::key_variant, "Claim", BIND(s, toggle_claim));
}

}  // namespace

void build_shop_screen(Stage& stage) {
    auto& s = stage.single<shop>();
    const Panel page = screen(s, ScreenLayer::hud);
    s.touchbox = add_orbit_area(page);

    const Panel area = page.box().below_top_bar();
    // Holds the description, abilities, offers and arrows, so they can be hidden as one. The orbit
    // area and the "Nothing on the slip" card hang from the page itself and are not affected.
    s.details = area;
    add_description(area, s);
    add_abilities(area, s);
    add_offers(area, s, stage.single<purchase>());

    const Panel arrows = area.row(28).keep_places().at(Anchor::bottom);
    s.button_left = arrows.hud_button(icon::chevron_left, "Previous", BIND(s, toggle_left)).keys({Key::left});
    s.button_right = arrows.hud_button(icon::chevron_right, "Next", BIND(s, toggle_right)).keys({Key::right});

    const Panel empty = page.card(Anchor::centre, {420, 0}, "Nothing on the slip");
    empty.paragraph("The yard has no boats of this class just now.").fit();
    s.empty = empty;
}

}  // namespace brinehold
