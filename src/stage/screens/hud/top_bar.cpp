/*
 * Builds the bar across the top of the screen and stores its parts in the stage's single top_bar.
 * The row is filled in the order of the calls: back and map buttons, experience bars, boat,
 * wallet, home and settings. Its buttons call handlers of the same top_bar, except for the back
 * button, which goes to ui_hud.
 */
#include "game/ui/top_bar.h"

#include "game/career/exp_bar.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/career/exp_bar_view.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

void add_boat(Panel row, top_bar& bar) {
    const Panel info = row.box("boat").column(0).pack(Pack::centre).stretch(10, 0, 0, 0);
    // The whole column is kept beside its parts, so that the boat's details can be handled as one.
    bar.boat_info = info;
    bar.boat_title = info.text({}, {Font::bold, 16, theme::foam});
    const Panel rating = info.row(5).height(18);
    bar.boat_star = rating.stars(13);
    rating.overline("Class").fit();
    bar.boat_class = rating.overline().color(theme::brass).fit();
}

/// The balances, which together are the way into the store.
void add_wallet(Panel row, top_bar& bar) {
    const Panel wallet = row.row(10).height(theme::touch).padding(10, 0);
    wallet.ground(theme::abyss, theme::control_radius, theme::line);
    // The same two parts fill two pairs of fields, so `cash` and `cash_obj` belong to one amount
    // on the screen, as do `fish_cash` and `fish_cash_obj`. Replacing one of a pair must replace
    // the other too.
    const auto cash = wallet.amount(Currency::cash), fish_bucks = wallet.amount(Currency::fish_bucks);
    bar.cash = cash;
    bar.cash_obj = cash;
    bar.fish_cash = fish_bucks;
    bar.fish_cash_obj = fish_bucks;
    bar.gold = wallet.amount(Currency::gold);
    bar.blue_chip = wallet.amount(Currency::blue_chip);
    wallet.shape(theme::brass, 8).size(30, 30).icon(icon::plus).color(theme::abyss);
    // The press is taken by the whole wallet, amounts included. The brass plus above is a mere
    // picture and has no handler.
    bar.button_purchase = wallet.tappable(BIND(bar, toggle_purchase));
}

}  // namespace

void build_top_bar(Stage& stage) {
    auto& bar = stage.single<top_bar>();
    const Panel row = screen(bar, ScreenLayer::top_bar).row().height(theme::top_bar_height).at(Anchor::top);
    row.padding(theme::gap, 0).ground(theme::deep.with_alpha(0.96f), 0);
    row.shape(theme::brass.with_alpha(0.7f)).height(1.5f).at(Anchor::bottom);

    bar.button_back = row.back_button(BIND(stage.single<ui_hud>(), back));
    bar.button_map = row.button(icon::map, "Map", BIND(bar, toggle_map)).padding(10, 0).keys({Key::m});
    // Narrow enough to leave the longest boat's name its size beside a wallet of millions.
    const Panel level = row.box("level").size(184, 42);
    // Both bars go into the same box, which is not a row, so they share one place instead of
    // standing side by side. The last argument tells the sport bar from the commercial one.
    bar.exp_bar_commercial = add_exp_bar(stage, level.box().rect(), false);
    bar.exp_bar_sport = add_exp_bar(stage, level.box().rect(), true);
    add_boat(row, bar);
    add_wallet(row, bar);
    bar.button_home = row.icon_button(icon::home, BIND(bar, toggle_home));
    bar.button_settings = row.icon_button(icon::settings, BIND(bar, toggle_settings));
}

}  // namespace brinehold
