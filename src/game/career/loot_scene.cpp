/*
 * Runs the opening of chests, from the entrance animation to the rewards. Loading a kind copies
 * the player's pending count into the scene, then a routine offers the chest, and a tap starts
 * another that plays the opening and only afterwards takes the chest and rolls its contents.
 * Amounts are either announced one by one or summed over all the chests and announced once. The
 * scene's count and the player's pending count go down together, so a kind must be loaded before
 * the scene is opened.
 */
#include "game/career/loot_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/material_flag.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/reward_card.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

constexpr float entrance_seconds = 1, opening_seconds = 2.618f;
constexpr int boat_chance_percent = 5;

/// What the card of a prize pays.
RewardCard prize_card(Currency currency, Prize prize) {
    RewardCard card{.cheer = prize.jackpot, .with_sound = true};
    switch (currency) {
        case Currency::cash: card.cash = prize.amount; break;
        case Currency::fish_bucks: card.fish_bucks = prize.amount; break;
        case Currency::gold: card.gold = prize.amount; break;
        case Currency::blue_chip: card.blue_chips = prize.amount; break;
    }
    return card;
}

// Cash and fish bucks carry a dollar sign, and the default case serves the blue chips.
std::string winnings_text(Currency currency, int amount) {
    switch (currency) {
        case Currency::cash: return fmt::format("You won ${}!", amount);
        case Currency::fish_bucks: return fmt::format("You won ${} fish bucks!", amount);
        case Currency::gold: return fmt::format("You won {} gold!", amount);
        default: return fmt::format("You won {} Blue Chip Tokens!", amount);
    }
}

/// Sends the message whose tap pays the prize.
void announce(Currency currency, Prize prize) {
    // An empty prize sends no message. This also drops the currencies that a chest kind never pays
    // when totals are announced.
    if (prize.amount <= 0) return;
    const bool banknotes = currency == Currency::cash || currency == Currency::fish_bucks;
    RewardCard card = prize_card(currency, prize);
    card.shows = banknotes ? "icon_cash" : "icon_gold";
    card.message = winnings_text(currency, prize.amount);
    ui_hud::instance->info_stripe->send_reward(std::move(card));
}

// When summing, only the amount is kept and the jackpot mark of the single roll is dropped.
void award(Currency currency, Prize prize, bool aggregate, int& total) {
    if (aggregate)
        total += prize.amount;
    else
        announce(currency, prize);
}

}  // namespace

// Returns a reference to the saved counter, so callers can raise or lower it directly. Any kind
// other than basic and pro falls to the elite counter.
int& loot_scene::pending(brinehold::chest_type kind) {
    SaveManager& player = *SaveManager::instance;
    if (kind == chest_type::basic) return player.chest_basic_count;
    return kind == chest_type::pro ? player.chest_pro_count : player.chest_elite_count;
}

void loot_scene::load_basic_chest() {
    SaveManager::instance->timed_basic_chest_primed = true;
    load_chests(chest_type::basic, material_basic);
}

void loot_scene::load_pro_chest() {
    SaveManager::instance->timed_pro_chest_primed = true;
    load_chests(chest_type::pro, material_pro);
}

void loot_scene::load_elite_chest() { load_chests(chest_type::elite, material_elite); }

// The parameter's type is written in full because the member of the same name hides it inside the
// class.
void loot_scene::load_chests(brinehold::chest_type kind, const MaterialPtr& material) {
    chest_type = kind;
    // A copy, so a chest bought after this point is not offered until the kind is loaded again.
    chest_count = pending(kind);
    SaveManager::instance->save_user_data();
    for (const auto& renderer : renderers) renderer->set_material(material);
}

// ---- The ceremony

void loot_scene::open() {
    show();
    // Ends a routine still waiting from an earlier chest, which would otherwise go on to change
    // the buttons of this one.
    stop_routines();
    start_routine(offer_chest());
}

Routine loot_scene::offer_chest() {
    // Nothing can be tapped until the entrance is over and the count decides which buttons return.
    for (const auto& button : {button_open_chest, button_open_all, button_queue_next}) button->hide();
    prompt_chest_count->text.clear();
    anim->restart("enter");
    co_await wait_seconds(entrance_seconds);

    button_open_chest->set_shown(chest_count > 0);
    button_open_all->set_shown(chest_count > 0);
    button_queue_next->set_shown(chest_count <= 0);
    prompt_chest_count->text = fmt::format("{} {} REMAINING", chest_count, chest_count > 1 ? "CHESTS" : "CHEST");
}

void loot_scene::open_sfx() { AudioManager::instance->Play("fx_chest_enter"); }

void loot_scene::toggle_open_chest() { start_routine(open_chests(false)); }

void loot_scene::toggle_open_all_chests() { start_routine(open_chests(true)); }

Routine loot_scene::open_chests(bool all) {
    AudioManager::instance->Play("fx_chest_open");
    anim->restart("open");
    // Hidden before the wait, so a second tap cannot start a second opening of the same chest.
    button_open_chest->hide();
    button_open_all->hide();
    prompt_chest_count->text.clear();
    co_await wait_seconds(opening_seconds);

    // The chest is taken only after the wait. If the routine is stopped before this, the pending
    // count is unchanged.
    if (all)
        take_all_chests();
    else if (chest_count > 0)
        take_chest(false);
    SaveManager::instance->save_user_data();
    button_queue_next->show();
}

void loot_scene::toggle_queue_next() {
    button_queue_next->hide();
    // With 3 chests loaded and one opened, 2 are left and the entrance plays again. At 0 the menu
    // goes back and the scene closes.
    if (chest_count > 0) return open();
    ui_hud::instance->back();
    close();
}

void loot_scene::close() {
    SaveManager::instance->save_user_data();
    hide();
}

// ---- What is inside

void loot_scene::take_chest(bool aggregate) {
    --chest_count;
    // Held at 0, so the saved counter cannot turn negative even if it was lower than the scene's
    // copy.
    pending(chest_type) = std::max(pending(chest_type) - 1, 0);

    give_reward_fish_bucks(aggregate);
    give_reward_cash(aggregate);
    // Gold comes only from basic chests, which end here. The other kinds give blue chips instead,
    // with a chance of a boat in an elite chest and a flag in a pro one.
    if (chest_type == chest_type::basic) return give_reward_gold(aggregate);
    if (chest_type == chest_type::elite) give_reward_boat();
    give_reward_blue_chip(aggregate);
    if (chest_type == chest_type::pro) give_reward_flag();
}

void loot_scene::take_all_chests() {
    // Cleared first, or the totals of an earlier run would be paid again. Flags and boats have no
    // total and are still announced chest by chest.
    aggregate_reward_fish_bucks = aggregate_reward_cash = aggregate_reward_gold = aggregate_reward_blue_chip = 0;
    while (chest_count > 0) take_chest(true);
    announce(Currency::fish_bucks, {aggregate_reward_fish_bucks});
    announce(Currency::cash, {aggregate_reward_cash});
    announce(Currency::gold, {aggregate_reward_gold});
    announce(Currency::blue_chip, {aggregate_reward_blue_chip});
}

void loot_scene::give_reward_cash(bool aggregate) {
    award(Currency::cash, chest_cash(chest_type, rng().range(0, 100)), aggregate, aggregate_reward_cash);
}

void loot_scene::give_reward_fish_bucks(bool aggregate) {
    const Prize prize = chest_fish_bucks(chest_type, rng().range(0, 100));
    award(Currency::fish_bucks, prize, aggregate, aggregate_reward_fish_bucks);
}

void loot_scene::give_reward_gold(bool aggregate) {
    // The only roll that can reach its jackpot.
    award(Currency::gold, chest_gold(chest_type, rng().range(0, 101)), aggregate, aggregate_reward_gold);
}

void loot_scene::give_reward_blue_chip(bool aggregate) {
    const Prize prize = chest_blue_chips(chest_type, rng().range(0, 100));
    award(Currency::blue_chip, prize, aggregate, aggregate_reward_blue_chip);
}

void loot_scene::give_reward_flag() {
    std::vector<material_flag*> locked = ui_hud::instance->flags_novelty;
    // Filters a copy of the list, so the HUD keeps all its flags. The pointers are shared, so
    // unlocking the winner below also keeps it out of the next chest's draw.
    std::erase_if(locked, [](const material_flag* flag) { return flag->unlocked; });
    if (locked.empty()) return;

    material_flag& won = *rng().pick(locked);
    won.unlocked = true;
    ui_hud::instance->info_stripe->send_message(won.texture, fmt::format("\"{}\" flag unlocked!", won.name),
                                                [] { AudioManager::instance->Play("fx_flag"); });
    SaveManager::instance->save_core_data();
}

void loot_scene::give_reward_boat() {
    SaveManager& player = *SaveManager::instance;
    const Refs<boat>& prizes = DataManager::instance->exclusive_boat_list;
    // Rolls 0 to 4 win. While a won boat is unclaimed no other can be won, so opening many chests
    // cannot overwrite the stored id.
    if (player.claim_exclusive_boat || rng().range(0, 100) >= boat_chance_percent || prizes.empty()) return;

    const boat& won = *rng().pick(prizes);
    // Only records the win and the boat's object name; the boat itself is not added here.
    player.claim_exclusive_boat = true;
    player.claim_exclusive_boat_id = won.object().name;
    const ui_hud& hud = *ui_hud::instance;
    hud.info_stripe->send_message(hud.icon_keys,
                                  "Congratulations- you won the " + won.title + "! Claim your boat at the shop!",
                                  [] { AudioManager::instance->Play("fx_yes"); });
}

}  // namespace brinehold
