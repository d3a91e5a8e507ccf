/*
 * Lists species under a heading for each kind, either from the whole catalogue or from one marina.
 * Both loads differ only in their source and the limit notice, and share one routine that gives
 * the old rows back before it takes new ones.
 */
#include "game/career/market_prices.h"

#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/marina.h"
#include "game/boat/title_tile.h"
#include "game/career/fish_tile.h"
#include "game/core/data_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/row_stack.h"

namespace brinehold {

void market_prices::load_metadata() {
    const DataManager& catalogue = *DataManager::instance;
    barrier->hide();
    list(catalogue.crustaceans, catalogue.fish, catalogue.shellfish);
}

void market_prices::load_metadata(marina& m) {
    barrier->show();
    list(m.crustaceans, m.fish, m.shellfish);
}

void market_prices::list(const SpeciesList& crustaceans, const SpeciesList& fish, const SpeciesList& shellfish) {
    // Rows of the previous list go first, or they would remain beside the new ones.
    release_rows(title_tiles);
    release_rows(fish_tiles);

    const ObjectManager& pools = *ObjectManager::instance;
    RowStack rows(*content, -30, 55);
    const auto add_kind = [&](const char* heading, const SpeciesList& kind) {
        // A kind without species gets no heading.
        if (!kind.empty()) rows.add(*pools.title_tile, title_tiles).title->text = heading;
        // Passes no marina, so a marina's list shows average prices too.
        for (metadata* species : kind) rows.add(*pools.fish_tile, fish_tiles).load_metadata(*species);
    };
    add_kind("Crustacean", crustaceans);
    add_kind("Fish", fish);
    add_kind("Shellfish", shellfish);
    rows.finish();
}

void market_prices::unload() {
    release_rows(title_tiles);
    release_rows(fish_tiles);
    hide();
}

}  // namespace brinehold
