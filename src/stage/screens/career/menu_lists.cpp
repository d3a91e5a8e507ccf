/*
 * Fills the journal and market price pages, each built around its singleton's own object. Both
 * leave an empty list for the game classes to fill, and the journal also registers the pool that
 * makes its day tiles.
 */
#include "game/career/journal.h"
#include "game/career/market_prices.h"
#include "game/core/object_manager.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

Object& build_journal_tile(Object& parent) {
    // Used twice, as the width of the date and as the left inset of the log, so the two cannot
    // overlap.
    constexpr float date_column = 96;
    Object& object = parent.add_child("journal tile");
    list_row(object, 100, Color::clear);
    const Panel day(*object.widget());
    day.shape(theme::hull, 8).stretch(0, 4, 0, 4);

    auto& tile = object.add<journal_tile>();
    tile.rt = day;
    tile.date = day.title().color(theme::brass).centred().width(date_column).at(Anchor::top_left, {0, 18});
    const auto lines = day.paragraph({}, {Font::regular, 16, theme::foam}).stretch(date_column, 0, theme::padding, 0);
    // Raising the lower anchor to 1 stops the paragraph from spanning the row's height, so a long
    // log can have a height of its own. The rectangle is kept in log_rt for that.
    lines.rect().anchor_min.y = 1;
    tile.log = lines;
    tile.log_rt = lines.rect();
    return object;
}

}  // namespace

void build_journal_page(Stage& stage) {
    auto& s = stage.single<journal>();
    const Panel card = menu_page(stage, s.object()).card("Journal").grow();
    s.content_rt = card.list();

    // Stored whole in s.empty, so the icon and both texts can be switched together.
    const Panel empty = card.column().width(420).at(Anchor::centre);
    empty.icon(icon::book_open_page_variant, 72).color(theme::line);
    empty.heading("The log is empty").centred();
    empty.caption("Your catches, sales and new boats will be written here.").centred();
    s.empty = empty;

    auto& pools = stage.single<ObjectManager>();
    pools.journal_tile = pools.add_pool(0, build_journal_tile);
}

void build_market_page(Stage& stage) {
    auto& s = stage.single<market_prices>();
    const Panel card = menu_page(stage, s.object()).card("Market prices").grow();
    card.caption("The averages along the coast. Each marina's own prices change every 8 hours.");
    // Hidden until the page is narrowed to a single marina.
    s.barrier = card.badge("ONE MARINA'S SPECIES").at(Anchor::top_right, {theme::padding, 22}).hidden();
    s.content = card.list();
}

}  // namespace brinehold
