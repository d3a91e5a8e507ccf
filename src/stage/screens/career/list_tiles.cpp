/*
 * Supplies the builders that object pools call to make list rows for fish and for orders. Each
 * builder adds a child to the parent it is given, lays out the row, puts a tile component on the
 * row's root object and stores refs to the parts that change. Fish and orders each have a short
 * row and a fuller one, and both forms share a component type, so some refs are set in just one of
 * them.
 */
#include "game/career/fish_tile.h"
#include "game/career/order_tile.h"
#include "game/core/object_manager.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

// Shared by both fish rows, which call it after list_row and then fill in the remaining refs
// themselves.
fish_tile& add_fish_tile(Object& object) {
    auto& tile = object.add<fish_tile>();
    tile.rt = object.widget();
    return tile;
}

// Appends to whichever row it is given: the whole row in the price list, but the upper line in the
// sale row, where a spacer pushes it to the right.
void add_price(Panel row, fish_tile& tile) {
    tile.icon_market_indicator = row.icon({}, 26);
    tile.price = row.text({}, theme::button).right().width(92);
}

Object& build_price_row(Object& parent) {
    Object& object = parent.add_child("fish tile");
    const Panel row = list_row(object, 50);
    fish_tile& tile = add_fish_tile(object);
    tile.icon_fish = row.picture().size(64, 44);
    tile.name = row.label();
    add_price(row, tile);
    row.icon_button(icon::information_outline, BIND(tile, toggle_info), Tone::quiet);
    return object;
}

// Here a tap on the picture opens the information, in place of the separate button in the price
// row. The small icon in its corner hints at that.
Object& build_sale_row(Object& parent) {
    Object& object = parent.add_child("fish tile with slider");
    const Panel row = list_row(object, 90);
    fish_tile& tile = add_fish_tile(object);
    const auto picture = row.picture().size(76, 76);
    picture.icon(icon::information_outline, 18).color(theme::mist).at(Anchor::bottom_left, {-2, -4});
    picture.tappable(BIND(tile, toggle_info));
    tile.icon_fish = picture;

    const Panel lines = row.column(2).pack(Pack::centre).grow();
    const Panel upper = lines.row().height(30);
    tile.name = upper.heading().fit();
    tile.stock = upper.caption().fit();
    upper.spacer();
    add_price(upper, tile);

    // The slider sits between its two shortcuts, zero on the left and the maximum on the right.
    const Panel lower = lines.row(4);
    lower.icon_button(icon::page_first, BIND(tile, set_zero), Tone::quiet);
    tile.slider = lower.slider(BIND(tile, update_slider), theme::brass);
    lower.icon_button(icon::page_last, BIND(tile, toggle_set_max), Tone::quiet);
    tile.amount = lower.number().color(theme::brass).right().width(66);
    return object;
}

// Without progress, order_amount is set and the ratio, percentage and gauge stay unset; with
// progress it is the other way round. Code that fills an order_tile has to respect which form it
// holds.
Object& build_order_row(Object& parent, bool with_progress) {
    Object& object = parent.add_child("order tile");
    const Panel row = list_row(object, 36);
    auto& tile = object.add<order_tile>();
    tile.rt = object.widget();
    tile.icon = row.picture().size(46, 32);
    tile.fish_name = row.label();
    if (!with_progress) {
        tile.order_amount = row.text({}, theme::button).right().width(110);
        return object;
    }
    const Panel progress = row.column(2).width(170).pack(Pack::centre);
    const Panel figures = progress.row().height(17);
    tile.order_ratio = figures.text({}, {Font::medium, theme::least_type, theme::mist});
    tile.order_percentage = figures.text({}, {Font::bold, theme::least_type, theme::foam}).right().fit();
    tile.guage = progress.bar(theme::kelp, 7);
    return object;
}

}  // namespace

void build_fish_tiles(Stage& stage) {
    auto& pools = stage.single<ObjectManager>();
    pools.fish_tile = pools.add_pool(0, build_price_row);
    pools.fish_tile_full = pools.add_pool(0, build_sale_row);
}

void build_order_tiles(Stage& stage) {
    auto& pools = stage.single<ObjectManager>();
    // The lambdas fix the flag, since a pool's builder takes only the parent. Their return type
    // must be spelled out, because a deduced one would drop the reference.
    pools.order_tile = pools.add_pool(0, [](Object& parent) -> Object& { return build_order_row(parent, false); });
    pools.order_tile_full = pools.add_pool(0, [](Object& parent) -> Object& { return build_order_row(parent, true); });
}

}  // namespace brinehold
