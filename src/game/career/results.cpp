/*
 * Shows the receipt of a sale and pays it out. The work comes in two steps: load_receipt copies
 * the sale rows and their sum while the stacks are still whole, then load_metadata compares that
 * sum with the amount to pay and hands out money and experience. Between the two, the transfer
 * screen sets grand_total and grand_total_price, so both must be in place before this screen is
 * entered.
 */
#include "game/career/results.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/base/whole_numbers.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_rules.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/career/fish_tile.h"
#include "game/career/transfer.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/row_stack.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

/// A full crew is listed on the receipt, but works for nothing.
constexpr int crew_cut_percent = 0;
/// Metres above the boat, by its size.
constexpr std::array burst_heights{5.0f, 7.0f, 10.0f, 14.0f};
constexpr float dollars_per_burst_second = 1'000'000;

boat& current_boat() { return *GameManager::instance->current_boat; }

/// A line for each order of the running contracts that the sale went towards.
std::string contract_lines(const Refs<fish_tile>& sold) {
    // Reads the orders after transfer::deliver_rows has passed the sale to fill_contracts. Orders
    // still at zero are left out, and the line break goes before each line but the first, so the
    // text has no trailing one.
    std::string lines;
    for (const ContractPtr* slot : CareerManager::instance->contract_slots()) {
        if (!(*slot)->is_active) continue;
        for (const auto& row : sold) {
            const OrderPtr wanted = (*slot)->order_dictionary.get(row->m_data->id);
            if (!wanted || wanted->current_quantity == 0) continue;
            lines += fmt::format("{}Contract: {}/{} lbs of {}", lines.empty() ? "" : "\n", wanted->current_quantity,
                                 wanted->total_quantity, row->m_data->name);
        }
    }
    return lines;
}

}  // namespace

void results::load_receipt() {
    release_rows(receipt_entries);
    RowStack rows(*content_receipt, -30, 55);
    rows_price_ = 0;
    for (const auto& row : ui_hud::instance->transfer->fish_tiles) {
        rows.add(row->print_receipt(), receipt_entries);
        rows_price_ += row->calculate_price_total();
    }
    rows.finish();
}

// Pays on every call, so it must run once per sale.
void results::load_metadata() {
    marina->text = GameManager::instance->current_marina->title;
    date->text = now().short_date();
    contract_progress->text = contract_lines(ui_hud::instance->transfer->fish_tiles);
    // Without a bonus both sums add the same row prices, so the line stays hidden. Rows of $100
    // paid at $116.18 show +$16.18.
    bonus->set_shown(grand_total_price > rows_price_);
    bonus_total->text = "+$" + format_fixed(grand_total_price - rows_price_, 2);
    // After the bonus lines, which need the gross price, and before the totals and the payout,
    // which use the net one.
    take_crew_cut();
    total->text = receipt_total->text = "$" + format_fixed(grand_total_price, 2);

    // Experience follows the pounds sold, so a money bonus does not raise it.
    exp_manager::instance->add_exp(floor_whole(current_boat().get_exp_rate() * float(grand_total)), false);
    SaveManager::instance->apply_cash_profit(grand_total_price, true);
    CareerManager::instance->add("money_made", grand_total_price);
    burst_dollars();
}

void results::take_crew_cut() {
    const bool full_crew = current_boat().crew_enabled && current_boat().crew_level == top_boat_level;
    crew_cut_price = full_crew ? grand_total_price * crew_cut_percent / 100 : 0;
    grand_total_price -= crew_cut_price;
    crew_cut->set_shown(full_crew);
    crew_cut_total->text = "-$" + format_fixed(crew_cut_price, 2);
    crew_cut_label->text = fmt::format("Crew Cut ({}%)", crew_cut_percent);
}

void results::burst_dollars() {
    const boat& seller = current_boat();
    ParticleSystem& notes = *ObjectManager::instance->dollarFX;
    notes.object().set_position(seller.object().position() + axis::up * burst_heights.at(int(seller.boat_size)));
    // A sale of $2,500,000 plays for 2.5 seconds; smaller sales last at least one second and huge
    // ones at most five.
    notes.duration = std::clamp(grand_total_price / dollars_per_burst_second, 1.0f, 5.0f);
    notes.play();
}

void results::toggle_continue() {
    hide();
    ui_hud::instance->switch_menu(menu_state::dock);
    SaveManager::instance->save_progress();
}

}  // namespace brinehold
