/*
 * Sells the catch, either from the boat's hold by the player's choice or from finished auto-soak
 * gear all at once. Both ways build fish_tiles with load_rows, sum them up with chosen, take the
 * pounds off the stacks in deliver_rows and finish in settle. The sum has to be taken before
 * deliver_rows changes the stacks. settle then hands the amounts to the results screen, which does
 * the paying.
 */
#include "game/career/transfer.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/marina.h"
#include "game/boat/title_tile.h"
#include "game/career/career_manager.h"
#include "game/career/fish_tile.h"
#include "game/career/results.h"
#include "game/core/fish_data.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/online/ads_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/row_stack.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"

namespace brinehold {
namespace {

// Names the ad both when asking whether it is ready and when showing it, so the two must match.
constexpr const char* bonus_ad = "REWARDED";

boat& current_boat() { return *GameManager::instance->current_boat; }

/// The catch of all the gear of an auto soak, in new stacks.
OrderedMap<FishPtr> merge_soak_catch() {
    OrderedMap<FishPtr> merged;
    for (const Ref<pin>& gear : ui_hud::instance->map_menu->auto_soak_pins) {
        for (const auto& [id, stack] : gear->fish_inventory) {
            FishPtr& total = merged[id];
            // A new stack starts at zero and gathers the catch of each pin: 5 lbs in one and 7 in
            // another make 12. Being new, it can be emptied by deliver_rows without touching the
            // stacks of the pins.
            if (!total) total = std::make_shared<fish_data>(stack->metadata, 0);
            total->quantity += stack->quantity;
        }
    }
    return merged;
}

}  // namespace

void transfer::load_metadata() {
    const marina& buyer = *GameManager::instance->current_marina;
    icon->sprite = buyer.logo;
    title->text = buyer.title;
    ui_hud::instance->show_flag(*flag_nation, buyer.flag_country_id);
    ui_hud::instance->show_flag(*flag_state, buyer.flag_state_id);
    load_rows(current_boat().fish_inventory, this);
    display_total();
}

// Replaces the rows of the previous sale. One pass per kind groups the rows as crustaceans, fish,
// then shellfish; a stack of another kind gets no row.
void transfer::load_rows(const OrderedMap<FishPtr>& stacks, Ref<transfer> owner) {
    release_rows(title_tiles);
    release_rows(fish_tiles);
    RowStack rows(*content, -45, 105);
    for (const fish_type kind : {fish_type::crustaceans, fish_type::fish, fish_type::shellfish}) {
        for (const auto& [id, stack] : stacks) {
            if (stack->metadata->type != kind) continue;
            fish_tile& row = rows.add(*ObjectManager::instance->fish_tile_full, fish_tiles);
            row.ref_PARENT = owner;
            row.load_metadata(stack);
        }
    }
    rows.finish(450);
}

// ---- Choosing what to sell

transfer::Sale transfer::chosen() const {
    Sale sale;
    for (const auto& row : fish_tiles) {
        sale.pounds += row->calculate_total();
        sale.money += row->calculate_price_total();
        if (!sale.goods.empty()) sale.goods += ", ";
        sale.goods += fmt::format("{} lbs of {}", row->calculate_total(), row->m_data->name);
    }
    return sale;
}

void transfer::display_total() {
    const Sale sale = chosen();
    ref_TYPEWRITER_LBS->show_text(std::to_string(sale.pounds));
    ref_TYPEWRITER_CASH->show_text("$" + format_grouped(sale.money, 2));
    // The full payout with the bonus, by the same product that process_transfer pays: $100 becomes
    // $116.18.
    ref_TYPEWRITER_BONUS->show_text("+$" + format_grouped(sale.money * bonus_factor, 2));

    const bool ad_ready = GameManager::instance->ads->READY(bonus_ad);
    const int ads_left = SaveManager::instance->ad_rewarded_count;
    log_info(fmt::format("{}_{}", ad_ready, ads_left));
    // The ad is offered only if it is ready and the player has some left; otherwise the bonus
    // costs gold.
    offer_bonus(ad_ready && ads_left > 0);
}

void transfer::offer_bonus(bool by_ad) {
    VAR_ad_prepped = by_ad;
    ref_SALE_AD->set_shown(by_ad);
    ref_SALE_GOLD->set_shown(!by_ad);
}

void transfer::toggle_set_max() {
    for (const auto& row : fish_tiles) row->toggle_set_max();
    display_total();
}

void transfer::toggle_set_zero() {
    for (const auto& row : fish_tiles) row->set_zero();
    display_total();
}

// ---- Selling

void transfer::toggle_continue(bool bonus) {
    // An empty choice takes the plain path even when the bonus was pressed, so no ad or gold is
    // spent on nothing.
    if (!bonus || chosen().pounds <= 0)
        process_transfer(false);
    else if (VAR_ad_prepped)
        GameManager::instance->ads->SHOW(bonus_ad);
    else if (try_pay(Currency::gold, bonus_gold))
        process_transfer(true);
    else
        ui_hud::instance->info_stripe->send_message("Insufficient gold. Buy gold in the shop and try again!");
}

void transfer::rewarded_ad_failed() {
    ui_hud::instance->info_stripe->send_message("Unable to load the ad, please try again later");
    // Switches the offer to gold and leaves the rows alone, so the player can go on with the same
    // choice.
    offer_bonus(false);
}

void transfer::process_transfer(bool bonus) {
    if (ui_hud::instance->menu_state != menu_state::transfer) return;
    // Taken before deliver_rows lowers the stacks.
    Sale sale = chosen();
    if (bonus) sale.money *= bonus_factor;
    deliver_rows();

    boat& seller = current_boat();
    // Emptied stacks leave the hold, but their rows stay, because results::load_metadata still
    // reads fish_tiles for its contract lines.
    for (const auto& row : fish_tiles)
        if (row->f_data->quantity <= 0) seller.fish_inventory.erase(row->m_data->id);
    seller.current_fish_value -= sale.pounds;
    settle(sale, seller.boat_name, "");
}

void transfer::load_auto_soak_results() {
    // These stacks are not in the boat's hold, so neither fish_inventory nor current_fish_value is
    // changed here.
    load_rows(merge_soak_catch(), nullptr);
    for (const auto& row : fish_tiles) row->toggle_set_max();
    const Sale sale = chosen();
    deliver_rows();
    settle(sale, current_boat().object().name, ".");
}

void transfer::deliver_rows() {
    // First, because the receipt is printed from the rows as they stand before the sale.
    ui_hud::instance->results->load_receipt();
    for (const auto& row : fish_tiles) {
        const int pounds = row->calculate_total();
        CareerManager::instance->fill_contracts(*row->m_data, pounds);
        row->f_data->quantity -= pounds;
    }
}

// Opens the receipt if anything was sold, else goes back to the dock; progress is saved either
// way.
void transfer::settle(const Sale& sale, const std::string& seller, const std::string& ending) {
    ui_hud& hud = *ui_hud::instance;
    if (sale.pounds > 0) {
        // Both figures must be set before the switch, since entering the results screen pays them.
        hud.results->grand_total = sale.pounds;
        hud.results->grand_total_price = sale.money;
        hud.switch_menu(menu_state::results);
        // Logs whole dollars, so $232.36 is written as $232. The amount includes the bonus but is
        // taken before any crew cut.
        CareerManager::instance->add_log(fmt::format("{}- Sold {} for ${} @ {}{}", seller, sale.goods,
                                                     std::int64_t(sale.money),
                                                     GameManager::instance->current_marina->title, ending));
    } else {
        hud.switch_menu(menu_state::dock);
    }
    SaveManager::instance->save_progress();
}

}  // namespace brinehold
