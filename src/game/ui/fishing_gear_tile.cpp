/*
 * Binds one owned part to a row of the install window. The selection is not kept here but in the
 * shared info_stripe: a tap writes it there and has the strip refresh its rows.
 */
#include "game/ui/fishing_gear_tile.h"

#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void fishing_gear_tile::load_metadata(TacklePtr part) {
    data = std::move(part);
    title->text = data->get_title();
    icon->sprite = ui_hud::instance->get_icon(*data);
    // Rounded down, so a health of 0.999 reads 99%.
    health->text = std::to_string(floor_whole(data->health * 100)) + "%";
}

void fishing_gear_tile::toggle_entry() {
    info_stripe& strip = *ui_hud::instance->info_stripe;
    strip.current_gear_inventory_data = data;
    strip.update_gear_inventory_tiles();
}

void fishing_gear_tile::update_color() {
    // Compares pointers, so two parts with the same title are still told apart.
    const bool selected = ui_hud::instance->info_stripe->current_gear_inventory_data == data;
    bg->color = Color::white.with_alpha(selected ? 0.25f : 0.1f);
}

}  // namespace brinehold
