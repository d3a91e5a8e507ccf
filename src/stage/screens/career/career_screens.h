#pragma once

#include "stage/screens/kit/kit.h"

namespace brinehold {

// Each builds one screen with the pools of its rows.
void build_shop_screen(Stage& stage);
void build_upgrade_screen(Stage& stage);
void build_sale_screen(Stage& stage);
void build_results_screen(Stage& stage);
void build_career_page(Stage& stage);
void build_journal_page(Stage& stage);
void build_market_page(Stage& stage);
void build_store(Stage& stage);
void build_chest_screen(Stage& stage);

/// The pools `fish_tile` and `fish_tile_full`, and `order_tile` and `order_tile_full`, which other screens use too.
void build_fish_tiles(Stage& stage);
void build_order_tiles(Stage& stage);

// Pages of the upgrade screen.
void build_gear_viewer(Stage& stage, Panel page);
void build_gear_inventory(Stage& stage, Panel page);
void build_levels_page(Stage& stage, Panel page);
void build_captain_page(Stage& stage, Panel page);

}  // namespace brinehold
