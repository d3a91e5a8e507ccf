/*
 * Fills a row for one species, with its price per pound, market arrow and, for a stack being sold,
 * a slider for the share to sell. The three loaders differ in the price they choose and meet in
 * load_row. The slider, the stack and the price kept there then feed the amount, the parent's
 * total and the receipt.
 */
#include "game/career/fish_tile.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/marina.h"
#include "game/career/results.h"
#include "game/career/transfer.h"
#include "game/core/fish_data.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

/// What a marina pays, of the average, for a species that it does not trade.
constexpr float untraded_share = 0.4f;

std::string dollars(float amount) { return "$" + format_fixed(amount, 2); }

}  // namespace

// Counts the bounds passed, from -3 to 3. With an average of 10 and a deviation of 2 the upper
// bounds are 11, 12 and 14: a price of 12.5 gives 2, and one of exactly 14 also gives 2.
int market_trend(float price, float average, float deviation) {
    int steps = 0;
    for (const float reach : {0.5f, 1.0f, 2.0f}) {
        if (price > average + reach * deviation) ++steps;
        if (price < average - reach * deviation) --steps;
    }
    return steps;
}

void fish_tile::load_metadata(metadata& data) { load_row(data, data.market_price_average, nullptr); }

void fish_tile::load_metadata_marina(metadata& data, marina& m) {
    load_row(data, m.get_market_price(data.id), nullptr);
}

void fish_tile::load_metadata(FishPtr data) {
    metadata& species = *data->metadata;
    const float offered = GameManager::instance->current_marina->get_market_price(species.id);
    // A price of 0 means that the marina does not trade the species; an average of 5.00 then pays
    // 2.00.
    load_row(species, offered != 0 ? offered : untraded_share * species.market_price_average, std::move(data));
}

void fish_tile::load_row(metadata& species, float price_per_pound, FishPtr stack) {
    if (slider) slider->set_value_silently(0);
    if (amount) amount->text.clear();
    m_data = &species;
    // Null in a row that only informs, which makes its total 0.
    f_data = std::move(stack);
    price_value = price_per_pound;

    icon_fish->sprite = species.sprite;
    name->text = species.name;
    price->text = dollars(price_value) + "/lb";
    if (stock) stock->text = f_data ? format_grouped(f_data->quantity) + " lbs" : "";
    // Comes last because it reads the species and price set above.
    load_market_indicator();
}

void fish_tile::load_market_indicator() {
    const ui_hud& hud = *ui_hud::instance;
    const std::array arrows{&hud.icon_arrow_down_3,   &hud.icon_arrow_down_2, &hud.icon_arrow_down_1,
                            &hud.icon_market_average, &hud.icon_arrow_up_1,   &hud.icon_arrow_up_2,
                            &hud.icon_arrow_up_3};
    const int trend = market_trend(price_value, m_data->market_price_average, m_data->market_price_std);
    // A trend of -3 takes the first arrow, 0 the average icon and 3 the last.
    icon_market_indicator->sprite = *arrows[trend + 3];
}

void fish_tile::toggle_info() { m_data->show_info(); }

// Needs a slider. Unlike update_slider, it does not itself ask the parent for a new total.
void fish_tile::set_share(float share) {
    slider->set_value(share);
    show_amount();
}

void fish_tile::update_slider() {
    show_amount();
    UPDATE_DISPLAY();
}

void fish_tile::show_amount() {
    if (amount) amount->text = std::to_string(calculate_total());
}

void fish_tile::UPDATE_DISPLAY() {
    if (ref_PARENT) ref_PARENT->display_total();
}

// Whole pounds, rounded down: half of 75 is 37.
int fish_tile::calculate_total() const {
    return slider && f_data ? int(std::floor(slider->value() * float(f_data->quantity))) : 0;
}

// Reads the slider as it stands, so it must run before the tile is loaded again, which returns the
// slider to 0.
receipt_entry& fish_tile::print_receipt() const {
    auto& entry = ObjectManager::instance->receipt_entry->take<receipt_entry>();
    entry.label->text = m_data->name;
    entry.cash->text = dollars(calculate_price_total());
    entry.lbs->text = fmt::format("({} lbs @ {}/lb)", calculate_total(), dollars(price_value));
    return entry;
}

}  // namespace brinehold
