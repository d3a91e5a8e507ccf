/*
 * Builds the compass strip and the row objects for the HUD's lists. build_hud_pools hands the four
 * row builders to the ObjectManager as pools, so a builder makes a row's parts once, with empty
 * labels, and returns the object that carries the tile component. The component keeps references
 * to those parts, through which a row can be filled again for another entry. build_compass stands
 * apart from the pools and returns its component to the caller.
 */
#include "stage/screens/hud_tiles.h"

#include <fmt/format.h>

#include "game/core/object_manager.h"
#include "game/ui/avatar_menu_tile.h"
#include "game/ui/compass.h"
#include "game/ui/fishing_gear_tile.h"
#include "game/ui/tile_fish_entry.h"
#include "game/ui/tile_storage.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

/// One turn of bearings, with north in the middle.
Sprite bearings() {
    // Sixteen steps over 272 units put the marks 17 units apart, and each step is 22.5 degrees.
    // The letters are drawn as paths in the order S, W, N, E, which is the order in which they
    // come from the left edge.
    constexpr int width = 272, marks = 16;
    constexpr const char* letters[] = {"m6 -8q-12-5-12 3t6 5t6 5t-12 3", "m-9 -10l4 20l5-14l5 14l4-20",
                                       "m-6 10v-20l12 20v-20", "m6 -10h-11v20h11m-11-10h9"};
    std::string svg;
    // The loop includes mark 16, which repeats mark 0 at the far edge. Each edge cuts its S in
    // half, and the halves join when the texture repeats. Without the last mark the seam would
    // show half a letter.
    for (int mark = 0; mark <= marks; ++mark) {
        const bool cardinal = mark % (marks / 4) == 0, halfway = mark % (marks / 8) == 0;
        // Mark 8 gives 8 / 4 % 4 = 2, the N, at 8 * 272 / 16 = 136, the middle of the strip. Mark
        // 16 gives 4 % 4 = 0, the S again. Marks 2, 6, 10 and 14 get the long tick, and the odd
        // ones the short tick.
        const char* shape = cardinal ? letters[mark / (marks / 4) % 4] : halfway ? "m0 -7v14" : "m0 -3v6";
        const char* colour = mark == marks / 2 ? "#f7bf4f" : cardinal ? "#f6f3e9" : "#b2cbd9";
        svg += art::stroke(fmt::format("M{} 26{}", mark * width / marks, shape), colour, cardinal ? 3 : 2);
    }
    Sprite strip = art::drawing(svg, width, 96);
    // Lets the picture run on past either edge, as a heading near south needs.
    strip.texture->repeats = true;
    return strip;
}

Object& build_fish_entry(Object& parent) {
    auto& tile = parent.add_child("fish entry").add<tile_fish_entry>();
    const Panel row = list_row(tile.object(), theme::touch).padding(4, 0);
    tile.rt = tile.object().widget();
    tile.icon = row.picture().size(44, 32);
    // The weight stands under the name, so that the longest name and a full hold's weight both keep their size.
    const Panel words = row.column(2).pack(Pack::centre);
    tile.title = words.text({}, {Font::medium, theme::least_type, theme::foam});
    tile.amount = words.text({}, {Font::bold, theme::least_type, theme::foam});
    row.icon_button(icon::delete_forever, BIND(tile, dump_fish), Tone::quiet);
    return tile.object();
}

Object& build_storage_row(Object& parent) {
    auto& tile = parent.add_child("storage").add<tile_storage>();
    // The two lines of 17 and the gap of 3 take 37 of the row's 46, so a taller line or a third
    // one needs a taller row.
    const Panel lines = list_row(tile.object(), 46, Color::clear).padding(4, 0).column(3).pack(Pack::centre);
    tile.rt = tile.object().widget();
    // The name has the whole width and the count stands beside the bar, so that a long name and the largest hold's
    // count both keep their size.
    tile.title = lines.overline().height(17);
    const Panel beside = lines.row(8).height(17);
    tile.bar = beside.bar(theme::lagoon, 8).grow();
    tile.ratio = beside.text({}, {Font::bold, theme::least_type, theme::foam}).right().fit();
    return tile.object();
}

Object& build_part_row(Object& parent) {
    auto& tile = parent.add_child("part").add<fishing_gear_tile>();
    const Panel row = list_row(tile.object(), theme::touch, Color::clear);
    tile.rt = tile.object().widget();
    // Stretched over the row and made before the icon and labels, so that it lies behind them. It
    // starts out clear, and a colour given to it later tints the row.
    tile.bg = row.shape(Color::clear, 8).stretch();
    tile.icon = row.icon();
    tile.title = row.label();
    tile.health = row.text({}, theme::button).right().fit();
    row.tappable(BIND(tile, toggle_entry));
    return tile.object();
}

Object& build_wardrobe_row(Object& parent) {
    auto& tile = parent.add_child("wardrobe").add<avatar_menu_tile>();
    const Panel row = list_row(tile.object(), theme::touch);
    tile.rt = tile.object().widget();
    tile.title = row.label();
    // Both marks are made in every row, since a pooled row may have to serve for an item in
    // another state.
    tile.icon_check = row.icon(icon::check);
    tile.icon_lock = row.icon(icon::lock);
    row.tappable(BIND(tile, toggle_tile));
    return tile.object();
}

}  // namespace

Part<compass> build_compass(Panel parent) {
    const Panel frame = parent.box("compass").size(192, 36).ground(theme::glass, 18, theme::foam.with_alpha(0.16f));
    // Presses and drags go through the compass to whatever lies beneath it.
    frame->blocks_pointer = false;
    auto& dial = frame.add<compass>();
    dial.image = frame.picture(bearings()).stretch(12, 3, 12, 3);
    // The strip has to fill the frame whatever its own proportions, which it could not do if it
    // kept its aspect.
    dial.image->keeps_aspect = false;
    frame.icon(icon::menu_down, 26).color(theme::brass).at(Anchor::top, {0, -10});
    return {frame.rect(), dial};
}

void build_hud_pools(Stage& stage) {
    auto& objects = stage.single<ObjectManager>();
    // The function given to a pool must match the field that receives it, because users of the
    // pool look for that tile's component on the object.
    objects.tile_fish_entry = objects.add_pool(4, build_fish_entry);
    objects.tile_storage = objects.add_pool(4, build_storage_row);
    objects.fishing_gear_tile = objects.add_pool(2, build_part_row);
    objects.avatar_menu_tile = objects.add_pool(1, build_wardrobe_row);
}

}  // namespace brinehold
