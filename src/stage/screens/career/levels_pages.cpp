/*
 * Builds the boat's levels card and the captain's card, both hidden at first. A StatLook supplies
 * the fixed words and symbol of a stat, and add_stat_tile turns it into a tile whose refs the game
 * classes fill in later. The levels page has to be built first: it stores its menu in the upgrade
 * singleton, and the captain page dereferences that menu while building its "Next level" line.
 */
#include <array>

#include "game/career/level_stat_tile.h"
#include "game/career/upgrade.h"
#include "game/career/upgrade_menu.h"
#include "game/ui/captain_menu.h"
#include "game/ui/guage.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

// The texts are plain pointers, so they must outlive the table. The string literals used here do.
struct StatLook {
    stat_type type;
    Sprite symbol;
    const char *name, *next_level, *last_level;
};

// Works for a Tile that has the members assigned below and a toggle_level_up method; both
// level_stat_tile and avatar_stat_tile are built with it. The component sits on the tile's own
// body, and the texts left empty here are the ones that change with the level.
template <class Tile>
Tile& add_stat_tile(Panel parent, const StatLook& look) {
    const Panel body = parent.row(10).padding(12, 6).grow().ground(theme::hull);
    auto& tile = body.add<Tile>();
    tile.type = look.type;
    tile.description_text = look.next_level;
    tile.description_text_max_out = look.last_level;

    const Panel badge = body.column(0).width(44).pack(Pack::centre);
    tile.icon = badge.icon(look.symbol, 30).color(theme::lagoon);
    tile.level = badge.text({}, theme::button).centred();
    const Panel middle = body.column(4).pack(Pack::centre).grow();
    tile.guage = middle.wide_gauge(look.name, theme::brass);
    tile.description = middle.caption();

    const auto buy = body.row(3).size(72, theme::touch).pack(Pack::centre);
    buy.ground(theme::steel, theme::control_radius, theme::brass);
    tile.plus_sign = buy.icon(icon::plus, 26).color(theme::brass);
    // The text starts 26 in from the left, which leaves room for the coin of size 20 hung 20 to
    // the left of it.
    const auto gold = buy.text({}, theme::button).centred().stretch(26, 0, 4, 0);
    gold.icon(art::coin(Currency::gold), 20).at(Anchor::left, {-20, 0});
    tile.gold_amount = gold;
    tile.button_level_up = buy.tappable(BIND(tile, toggle_level_up));
    return tile;
}

/// A price whose coin shows and hides with it.
Part<Text> add_price(Panel place, Currency currency) {
    // The inset of 30 on the left matches the coin's offset of -30, so the coin lands inside the
    // box rather than outside its edge.
    const auto price = place.number().stretch(30, 0, 0, 0);
    price.icon(art::coin(currency)).at(Anchor::left, {-30, 0});
    return price;
}

void add_levels_header(Panel card, upgrade_menu& menu) {
    const Panel header = card.row(10).height(theme::touch);
    header.title("Boat level").fit();
    menu.level = header.title().color(theme::brass).fit();
    header.spacer();
    header.label("Next level").color(theme::mist).fit();
    const Panel price = header.box().width(140);
    // Both prices fill the same box, so just one may show. Cash starts visible, in step with the
    // "CASH" label on the toggle below.
    menu.upgrade_cost_cash = add_price(price, Currency::cash);
    menu.upgrade_cost_gold = add_price(price, Currency::gold).hidden();
    const auto toggle = header.button(icon::swap_horizontal, "TOGGLE", BIND(menu, toggle_payment)).width(200);
    menu.button_payment_label = toggle.text("CASH", {Font::bold, theme::least_type, theme::brass}).fit();
}

}  // namespace

void build_levels_page(Stage& stage, Panel page) {
    using enum stat_type;
    // The order here is the order on screen and in menu.stats, two to a row.
    const std::array<StatLook, 8> stats{{
        {storage, icon::fish, "Fish hold", "Carry more catch.", "The last level doubles the hold."},
        {fish_quota, icon::scale_balance, "Fish quota", "Land more fish a day.", "The last level doubles the quota."},
        {gear_capacity, art::trap(), "Gear space", "Carry more gear.", "The last level doubles the space."},
        {crustacean_quota, art::crab(), "Crustacean quota", "Land more crab, lobster and shrimp.",
         "The last level doubles the quota."},
        {fuel_capacity, icon::gas_station, "Fuel tank", "Go farther on a tank.", "The last level doubles the tank."},
        {shellfish_quota, art::shell(), "Shellfish quota", "Land more clams and scallops.",
         "The last level doubles the quota."},
        {hull, icon::shield, "Hull", "Wear more slowly.", "The last level ends all wear."},
        {crew, icon::account_multiple, "Crew", "Work the gear faster.", "The last level makes the fastest crew."},
    }};

    const Panel card = page.card(Anchor::centre, {936, 456}).hidden();
    auto& menu = card.add<upgrade_menu>();
    stage.single<upgrade>().upgrade_menu = menu;
    add_levels_header(card, menu);
    // Takes the stats in pairs: i runs 0, 2, 4, 6, giving four rows, the last with hull and crew.
    // The count must stay even, or stats[i + 1] would read past the end.
    for (std::size_t i = 0; i < stats.size(); i += 2) {
        const Panel pair = card.row().grow();
        menu.stats.emplace_back(add_stat_tile<level_stat_tile>(pair, stats[i]));
        menu.stats.emplace_back(add_stat_tile<level_stat_tile>(pair, stats[i + 1]));
    }
}

void build_captain_page(Stage& stage, Panel page) {
    auto& screen = stage.single<upgrade>();
    // Wide enough for the longest name of a skill beside the largest count.
    const Panel card = page.card(Anchor::right, {520, 0}, "Captain").hidden();
    screen.captain_menu = card;
    auto& captain = card.add<captain_menu>();
    captain.title = card.its_text();
    captain.description = card.paragraph("What the captain learns stays with this boat, and adds to its levels.").fit();

    captain.stat_commericial = add_stat_tile<avatar_stat_tile>(
        card.row().height(82), {stat_type::fish_quota, icon::certificate, "Commercial licence",
                                "Raises the fish quota.", "The last level doubles the quota."});
    captain.stat_sportfishing = add_stat_tile<avatar_stat_tile>(
        card.row().height(82), {stat_type::storage, art::rod(), "Sport fishing", "Ices down more catch in the hold.",
                                "The last level doubles the hold."});
    // The menu reference is taken once, now, while the prices are read again at each update. The
    // line therefore follows the payment toggle: a gold price of "12" reads "12 gold", and a cash
    // price is shown as it stands.
    live(card.stat({}, "Next level"), [&menu = *screen.upgrade_menu] {
        return menu.paying_cash() ? menu.upgrade_cost_cash->text : menu.upgrade_cost_gold->text + " gold";
    });
}

}  // namespace brinehold
