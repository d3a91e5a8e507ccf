/*
 * Fills the marina panel with its berths and with the species it buys, grouped by kind under
 * headings. `marina_tile->marina` must be set before loading, as both the tiles and the prices are
 * read from it. The rows in `title_tiles` and `fish_tiles` are released before each refill and on
 * unloading.
 */
#include "game/boat/marina_selection.h"

#include "engine/widgets/widgets.h"
#include "game/boat/boat_point_tile.h"
#include "game/boat/marina.h"
#include "game/boat/marina_tile.h"
#include "game/boat/title_tile.h"
#include "game/career/fish_tile.h"
#include "game/core/object_manager.h"
#include "game/ui/row_stack.h"

namespace brinehold {

namespace {

constexpr float first_row = -30, row_height = 55;

}  // namespace

void marina_selection::load_metadata() {
    marina& place = *marina_tile->marina;
    marina_tile->load_metadata();
    for (int i = 0; Ref<boat_point_tile> tile : boat_point_tiles) {
        // Hiding comes first, so tiles left from a marina with more berths disappear: with 3
        // berths, the first three tiles are loaded and the others stay hidden.
        tile->hide();
        if (i < std::ssize(place.boat_points)) tile->load_metadata(place, i++);
    }

    release_rows(title_tiles);
    release_rows(fish_tiles);
    RowStack list(*content, first_row, row_height);
    add_prices("Crustacean", place.crustaceans, list);
    add_prices("Fish", place.fish, list);
    add_prices("Shellfish", place.shellfish, list);
    list.finish();
}

void marina_selection::add_prices(const std::string& heading, const std::vector<metadata*>& traded, RowStack& list) {
    // A kind that is not traded gets no heading either.
    if (traded.empty()) return;
    list.add(*ObjectManager::instance->title_tile, title_tiles).title->text = heading;
    for (metadata* species : traded)
        list.add(*ObjectManager::instance->fish_tile, fish_tiles).load_metadata_marina(*species, *marina_tile->marina);
}

void marina_selection::unload() {
    release_rows(title_tiles);
    release_rows(fish_tiles);
    hide();
}

}  // namespace brinehold
