/*
 * Fills one order row from its contract order. The fish's name and icon are always written, while
 * the gauge and the figures are skipped where the layout lacks them.
 */
#include "game/career/order_tile.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/core/metadata.h"

namespace brinehold {

void order_tile::load_metadata(OrderPtr o) {
    data = std::move(o);
    fish_name->text = data->metadata->name;
    icon->sprite = data->metadata->sprite;
    if (guage) guage->set_fill(data->get_ratio());
    if (order_amount) order_amount->text = fmt::format("{} lbs", data->total_quantity);
    if (order_ratio) order_ratio->text = fmt::format("{}/{}", data->current_quantity, data->total_quantity);
    if (order_percentage) {
        // Rounded down, so a ratio of 0.995 reads 99% and COMPLETE waits for the full amount.
        const int percent = floor_whole(data->get_ratio() * 100);
        order_percentage->text = percent < 100 ? fmt::format("{}%", percent) : "COMPLETE";
    }
}

}  // namespace brinehold
