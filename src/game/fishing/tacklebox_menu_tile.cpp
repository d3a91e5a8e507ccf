/*
 * Fills one row from its record and highlights the row whose record is being browsed. A tap passes
 * the row's index to the tacklebox, which recolours the tiles.
 */
#include "game/fishing/tacklebox_menu_tile.h"

#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/tacklebox.h"

namespace brinehold {

void tacklebox_menu_tile::load_metadata(const metadata_fishing_gear& record) {
    metadata = &record;
    title->text = record.title;
    icon->sprite = record.icon;
    stars->sprite = ui_hud::instance->get_brand(record.brand);
    stars->set_shown(bool(stars->sprite));
    update_color();
}

void tacklebox_menu_tile::update_color() {
    // Compares addresses, so `metadata` has to be set before load_metadata calls this.
    const bool browsed = metadata == ui_hud::instance->tacklebox->fishing_gear_data.metadata;
    title->color = stars->color = icon->color = browsed ? Color::white : Color::grey;
}

void tacklebox_menu_tile::toggle_tile() {
    ui_hud::instance->tacklebox->set_gear_index(index);
    angling::play("fx_click");
}

}  // namespace brinehold
