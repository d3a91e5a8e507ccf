/*
 * Runs the info stripe windows for contracts, bought levels, the rating and the chest explanation.
 * Offered, accepted and completed contracts share one card: fill_contract_card opens and fills it,
 * and its callers then show the buttons that suit the case. The contract, the target level and the
 * star count stay in members between the opening of a window and the tap that answers it. A low
 * rating leads on to the message window, and leaving that one queues a card that carries the
 * feedback gold.
 */
#include <fmt/format.h>

#include "engine/widgets/widgets.h"
#include "game/boat/marina.h"
#include "game/career/career.h"
#include "game/career/career_manager.h"
#include "game/career/contract.h"
#include "game/career/exp_manager.h"
#include "game/career/order_tile.h"
#include "game/career/purchase.h"
#include "game/core/object_manager.h"
#include "game/fishing/tacklebox.h"
#include "game/online/mobile_services_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/reward_card.h"
#include "game/ui/row_stack.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

constexpr int gold_a_level = 25, feedback_gold = 5;
/// With fewer stars the player is asked what is wrong, and not for a review.
constexpr int least_stars_to_review = 4;

}  // namespace

// ---- Contracts

void info_stripe::open_contract_dialog(ContractPtr offer) {
    // Kept for the answer: toggle_contract_accept adds this same contract to the career.
    contract_data = std::move(offer);
    fill_contract_card(*contract_data, *ObjectManager::instance->order_tile);
    contract_posting_prompt->show();
    contract_posting_button_decline->show();
    contract_posting_button_accept->show();
}

void info_stripe::open_contract_dialog_full(ContractPtr accepted) {
    contract_data = std::move(accepted);
    fill_contract_card(*contract_data, *ObjectManager::instance->order_tile_full);
    contract_posting_button_cancel_contract->show();
    contract_posting_button_return->show();
}

void info_stripe::open_contract_dialog_completed(ContractPtr completed) {
    // Not stored in contract_data, since this card offers neither accept nor cancel.
    fill_contract_card(*completed, *ObjectManager::instance->order_tile_full);
    button->show();
    contract_posting_complete->show();
}

void info_stripe::fill_contract_card(const contract& shown, objectPooler& rows) {
    open_window(*contract_posting);
    // The rows of the last card go back before new ones are added, or the list would mix two
    // contracts.
    release_rows(order_tiles);
    // The first row sits half a row below the top edge, so with a row height of 100 it would start
    // at -50.
    RowStack list(*contract_posting_content, -row_height / 2, row_height);
    for (const auto& [species, wanted] : shown.order_dictionary) list.add(rows, order_tiles).load_metadata(wanted);
    list.finish(least_list_height);
    // A contract without a marina gets an empty sprite, which clears the logo left by the card
    // before.
    contract_posting_marina->sprite = shown.marina ? shown.marina->logo : Sprite{};
    contract_posting_reward_cash->text = std::to_string(shown.reward_cash);
    contract_posting_reward_exp->text = std::to_string(shown.reward_exp);
}

void info_stripe::toggle_contract_accept() {
    audio().Play("fx_cash_register");
    // Added before the save, so that the saved progress includes it.
    CareerManager::instance->add_contract(contract_data);
    player().save_progress();
    reply("The contract has been added. Check progress through the Career menu.");
}

void info_stripe::toggle_contract_cancel() {
    CareerManager::instance->remove_contract(contract_data);
    player().save_progress();
    toggle_stripe();
    hud().main_menu->career->load_metadata();
}

// ---- Buying levels

int info_stripe::levels_to_buy() const { return target_level - exp_manager::level_of(sport_fishing_level_up); }

void info_stripe::open_unlock_level_dialog(int level, bool sport_fishing) {
    open_window(*level_up, Guard::on);
    // Both members must be set before the text is built, because levels_to_buy reads them. Going
    // from level 9 to 12 makes 3 levels, so the text asks for 75 gold and promises 3 chests.
    sport_fishing_level_up = sport_fishing;
    target_level = level;
    level_up_text->text = fmt::format("Level up to Lvl.{} for {} gold? This will give you {} chests to open up!", level,
                                      gold_a_level * levels_to_buy(), levels_to_buy());
}

void info_stripe::toggle_buy_level_up() {
    // Counted anew at the tap, so levels gained meanwhile are not paid for: if only 1 of 3 is
    // still lacking, the price is 25 gold and not 75. The number is also fixed here because
    // levels_to_buy would give 0 once the level has been raised below.
    const int levels = levels_to_buy();
    // Experience that was still coming in may have reached the level while the window was open.
    if (levels <= 0) return queue_next();
    if (!charge(Currency::gold, gold_a_level * levels)) return;

    audio().Play("fx_power_drill");
    exp_manager::level_of(sport_fishing_level_up) = target_level;
    if (sport_fishing_level_up && hud().menu_state == menu_state::tacklebox_selection)
        hud().tacklebox->load_gear_window();
    player().chest_basic_count += levels;
    exp_manager::instance->update_tier_index();
    player().save_user_data();
    // Switches to the state already in force, so the player stays on the same menu.
    hud().switch_menu(hud().menu_state);
    reply("You've leveled up! Don't forget to open your chests in the + menu!");
}

// ---- The rating

void info_stripe::open_rating_dialog() {
    open_window(*rate);
    // Starts with no star lit. Sending at once therefore counts as 0 stars and leads to the
    // message window.
    toggle_star(0);
}

void info_stripe::toggle_star(int value) {
    rate_star_value = value;
    // A value beyond the last star lights none. With five stars, 3 lights the places 0, 1 and 2,
    // while 6 leaves all grey.
    const int lit = value <= std::ssize(rate_stars()) ? value : 0;
    for (int place = 0; Ref<Image> * star : rate_stars()) (*star)->color = place++ < lit ? Color::white : Color::grey;
}

void info_stripe::toggle_send_rating() {
    // Up to 3 stars open the message window; 4 or more go to the rating page.
    if (rate_star_value < least_stars_to_review) return open_send_message_dialog();
    MobileServicesManager::instance->hyperlink_rating();
    player().reward_rating_claimed = true;
    hud().purchase->load_metadata();
}

void info_stripe::open_send_message_dialog() { open_window(*message); }

void info_stripe::toggle_send_message() {
    MobileServicesManager::instance->hyperlink_support();
    toggle_cancel_send_message();
}

// Sending a message ends here too, so the gift comes whether the player writes or declines.
void info_stripe::toggle_cancel_send_message() {
    // Saved with its card, or a game stopped before the tap would offer the gift again.
    player().reward_rating_claimed = true;
    player().save_user_data();
    // No gold is added at this point. The card carries it, and it is paid through the callback
    // that card_of gives the packet.
    send_reward({.shows = "icon_gold",
                 .message = "Thank you for the feedback- here's a 5 gold reward!",
                 .gold = feedback_gold,
                 .with_sound = true});
    queue_next();
    hud().purchase->load_metadata();
}

void info_stripe::open_chest_info() {
    open_window(*chest_info, Guard::on);
    button->show();
}

}  // namespace brinehold
