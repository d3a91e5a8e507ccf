/*
 * Lays out the home page: masthead and social buttons at the top, then a spacer, then the tip card
 * and three links at the foot. The home object receives references to the tip, the timer and the
 * social widgets, so that it can fill or show them after building.
 */
#include "game/ui/home.h"

#include "engine/storage/content.h"
#include "game/online/mobile_services_manager.h"
#include "game/online/social_login.h"
#include "game/ui/main_menu.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

void add_masthead(Panel page, main_menu& menu) {
    const Panel masthead = page.row(theme::padding).height(120).padding(theme::gap, 0);
    masthead.icon(art::crest(), 104);
    const Panel name = masthead.column(0).pack(Pack::centre);
    name.text("BRINEHOLD", {Font::display, 62, theme::foam, 0.03f}).height(70).shadowed();
    name.text("Own the boat. Work the sea.", {Font::script, 24, theme::brass}).shadowed();
    // The whole masthead is one tap target, and it opens the news.
    masthead.tappable(BIND(menu, toggle_news))->dips = false;
}

void add_social_buttons(Panel page, Stage& stage, home& screen) {
    auto& login = stage.single<social_login>();
    auto& services = stage.single<MobileServicesManager>();
    const Panel row = page.row().at(Anchor::top_right);
    // The two buttons and their gifts all start hidden, and the home object holds a reference to
    // each. Each gift is added straight after its button, so the two stand side by side in the
    // row.
    screen.button_social_login = row.button(icon::account, "Log in", BIND(login, LOGIN)).hidden();
    screen.button_social_login_reward = row.icon(icon::gift).hidden();
    screen.button_app_invite =
        row.button(icon::share_variant, "Invite", BIND(services, send_message, "Come fishing in Brinehold!")).hidden();
    screen.button_app_invite_reward = row.icon(icon::gift).hidden();
}

}  // namespace

void build_home(Stage& stage) {
    // In this function `screen` is the home object, not the helper function that other builders
    // call by that name.
    auto& screen = stage.single<home>();
    auto& menu = stage.single<main_menu>();
    // The file must hold a plain list of strings to match this type.
    screen.tips = stage.content().read<std::vector<std::string>>("tips.json");

    const Panel page = menu_page(stage, screen.object());
    add_masthead(page, menu);
    add_social_buttons(page, stage, screen);
    // The spacer takes up the free height and so keeps the foot at the bottom.
    page.spacer();

    const Panel foot = page.row(theme::margin).height(160);
    const Panel card = foot.glass().padding(theme::padding, theme::margin);
    const Panel heading = card.row(6);
    heading.icon(icon::lightbulb_outline, 20).color(theme::brass);
    heading.overline("Tip of the day").color(theme::brass);
    screen.tip_of_the_day = card.paragraph({}, {Font::regular, 19, theme::foam});
    const Panel clock = card.row(6);
    clock.icon(icon::timer_sand, 18).color(theme::mist);
    screen.timer = clock.caption();

    const Panel links = foot.column().width(210);
    links.button(icon::help_circle, "How to play", BIND(screen, toggle_help_guide));
    links.button(icon::map, "Map", BIND(screen, toggle_map));
    links.button(icon::chart_line, "Market prices", BIND(menu, toggle_market_prices));
}

}  // namespace brinehold
