/*
 * Pays out a tapped card, rebuilds the contract that a card shows, and turns cards to and from
 * their saved text. The saved contract holds ids, so `completed_contract` looks the marina and the
 * species up again.
 */
#include "game/ui/reward_card.h"

#include <algorithm>

#include "engine/storage/json.h"
#include "game/career/career_manager.h"
#include "game/career/contract.h"
#include "game/career/exp_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/save/save_manager.h"

namespace brinehold {

void pay(const RewardCard& card) {
    if (card.cheer) AudioManager::instance->Play("fx_yes");
    if (card.reward_step) CareerManager::instance->add_weekly_reward();
    SaveManager& player = *SaveManager::instance;
    // An amount of zero or less is skipped, so a card that carries only gold touches no other
    // balance.
    if (card.cash > 0) player.apply_cash_profit(float(card.cash), card.with_sound);
    if (card.fish_bucks > 0) player.apply_fish_cash_profit(float(card.fish_bucks), card.with_sound);
    if (card.gold > 0) player.apply_gold_profit(card.gold, card.with_sound);
    if (card.blue_chips > 0) player.apply_blue_chip_profit(card.blue_chips, card.with_sound);
    player.save_user_data();
    if (card.exp > 0) exp_manager::instance->add_exp(card.exp, false);
}

ContractPtr completed_contract(const DATA_contract& saved) {
    auto shown = std::make_shared<contract>();
    shown->marina = DataManager::instance->marina_dictionary.get(saved.ID_marina);
    shown->reward_exp = saved.EXP;
    shown->reward_cash = saved.CASH;
    for (const DATA_contract_order& wanted : saved.ref_ORDER) {
        metadata* species = DataManager::instance->fish_dictionary.get(wanted.ID);
        // An order is left out if its species isn't in the dictionary or it wants nothing. The
        // second test also keeps the bounds of the clamp below in order, as `std::clamp` requires.
        if (!species || wanted.QUANTITY <= 0) continue;
        // 12 delivered of 10 wanted shows as 10, and a negative count as 0.
        const int delivered = std::clamp(wanted.QUANTITY_CURRENT, 0, wanted.QUANTITY);
        shown->add_order(std::make_shared<order>(order{species, wanted.QUANTITY, delivered}));
    }
    return shown;
}

std::string write_reward_cards(const std::vector<RewardCard>& cards) { return to_save_json(cards); }

std::vector<RewardCard> read_reward_cards(std::string_view text) {
    return from_save_json<std::vector<RewardCard>>(text);
}

}  // namespace brinehold
