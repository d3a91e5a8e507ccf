/*
 * Keeps the player's metrics, achievements, discoveries, contracts and journal. A metric change
 * goes through overwrite, which checks the achievements linked to that metric and unlocks those
 * whose goal is met; the rewards then go out through the info stripe. load_metadata must run
 * before the rest, since it registers the metrics and fills the contract slots. Most changes here
 * are saved by the method that makes them, but add and overwrite do not save the metric itself.
 */
#include "game/career/career_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/scene.h"
#include "game/career/career.h"
#include "game/career/exp_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/overlay.h"
#include "game/ui/reward_card.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {
namespace {

// What finding a pin brings: the metric to raise, the banner to show and the experience to give.
struct Discovery {
    const char* metric = "";
    const char* banner = "";
    int exp = 0;
};

// A region, for example, adds 1 to total_region_count and gives 250 experience. Pin types without
// a case give no experience.
Discovery discovery_of(pin_type type) {
    switch (type) {
        case pin_type::lighthouse: return {"total_lighthouse_count", "LIGHTHOUSE DISCOVERED", 500};
        case pin_type::region: return {"total_region_count", "REGION DISCOVERED", 250};
        case pin_type::landmark: return {"", "LANDMARK DISCOVERED", 500};
        default: return {};
    }
}

}  // namespace

void CareerManager::load_metadata() {
    for (const std::string& id : base_metrics) metric_dictionary.add(id, {.id = id});
    for (const metadata* species : DataManager::instance->fish_list)
        metric_dictionary.add(species->id, {.id = species->id});
    // Must follow the metrics above, because each achievement looks up the one it watches.
    load_achievements();
    for (Object* child : GameManager::instance->discovery->children())
        if (pin* place = child->find<pin>()) discovery_dictionary.add(child->name, place);
    // Gives every slot a contract object, as the contract methods read is_active without a null
    // check.
    for (ContractPtr* slot : contract_slots()) *slot = std::make_shared<contract>();
}

// ---- Metrics and achievements

void CareerManager::load_achievements() {
    for (const auto& [name, achievement] : resources().load_all<metadata_achievement>("metadata_achievement")) {
        achievement->load_metadata(name);
        achievement_list.push_back(achievement.get());
        achievement_dictionary.add(name, false);
        // An achievement whose metric is unknown is still listed, but no metric change can unlock
        // it.
        if (metric* watched = metric_dictionary.find(achievement->metric_id)) watched->add_achievement(*achievement);
    }
    // The page builds its rows from achievement_list, so the list has to be complete by now.
    ui_hud::instance->main_menu->career->load_achievements();
}

void CareerManager::add(const std::string& id, float value) {
    // Goes through overwrite so that added values get the same achievement check. An unknown id is
    // ignored.
    if (const metric* counter = metric_dictionary.find(id)) overwrite(id, counter->value + value);
}

void CareerManager::overwrite(const std::string& id, float value) {
    metric* counter = metric_dictionary.find(id);
    if (!counter) return;
    counter->value = value;
    counter->check_achievements();
}

void metric::check_achievements() {
    CareerManager& career = *CareerManager::instance;
    for (metadata_achievement* achievement : linked_achievements) {
        const bool unlocked = career.achievement_dictionary.get(achievement->achievement_id);
        // Reaching the goal exactly is enough. The unlocked test keeps later rises of the metric
        // from paying the reward again.
        if (!unlocked && value >= achievement->metric_goal_value) career.unlock_achievement(*achievement);
    }
}

void CareerManager::unlock_achievement(metadata_achievement& achievement) {
    // Marked before any reward is sent, so that a further check finds it already unlocked.
    achievement_dictionary[achievement.achievement_id] = true;

    ui_hud& hud = *ui_hud::instance;
    // Nothing is credited in this method: experience, gold and cash are handed to the info stripe
    // as separate rewards, the last two only when above zero.
    hud.info_stripe->send_reward({.shows = "achievement",
                                  .achievement_id = achievement.achievement_id,
                                  .exp = achievement.reward_exp,
                                  .reward_step = true,
                                  .cheer = true});
    if (const int gold = achievement.reward_gold; gold > 0) {
        hud.info_stripe->send_reward(
            {.shows = "icon_gold", .message = fmt::format("You received {} gold!", gold), .gold = gold});
    }
    if (const int cash = achievement.reward_cash; cash > 0) {
        hud.info_stripe->send_reward(
            {.shows = "icon_cash", .message = fmt::format("You received ${}!", cash), .cash = cash});
    }
    SaveManager::instance->save_core_data();
}

// Advances the track by one step and returns true only when that earns a chest. With three steps a
// chest, going from 2 to 3 earns one and from 3 to 4 does not. On a full track the first test ends
// the condition, so the count is not raised.
bool step_reward_track(PlayerState& player) {
    if (player.weekly_reward_count >= CareerManager::reward_track_steps ||
        ++player.weekly_reward_count % CareerManager::steps_per_chest != 0)
        return false;
    ++player.chest_basic_count;
    return true;
}

void CareerManager::add_weekly_reward() {
    SaveManager& player = *SaveManager::instance;
    if (step_reward_track(player)) {
        ui_hud& hud = *ui_hud::instance;
        hud.info_stripe->send_message(hud.icon_chest, "You've earned a chest! Claim your reward at the Purchase menu.");
    }
    // Saved even without a chest, since the step count may have moved.
    player.save_user_data();
}

// Does not test p.discovered, so a second call for the same pin would count and reward it again.
void CareerManager::unlock_discovery(pin& p) {
    const Discovery discovery = discovery_of(p.type);
    p.discovered = true;
    add(discovery.metric, 1);
    SaveManager::instance->save_core_data();

    exp_manager::instance->add_exp(discovery.exp, false);
    AudioManager::instance->Play("fx_discovery");
    ui_hud::instance->overlay->show_title(discovery.banner, p.title, discovery.exp);
}

// ---- Contracts

bool CareerManager::contract_available() const {
    return !contract_A->is_active || !contract_B->is_active || !contract_C->is_active;
}

// Takes the first slot that is not active. With all three busy the contract is dropped without
// notice, so ask contract_available first.
void CareerManager::add_contract(ContractPtr c) {
    for (ContractPtr* slot : contract_slots()) {
        if ((*slot)->is_active) continue;
        // Must come before the move, which leaves c empty.
        c->is_active = true;
        *slot = std::move(c);
        return;
    }
}

// Only the flag is cleared. The object stays in its slot, which keeps the slot non-null until
// add_contract replaces it.
void CareerManager::remove_contract(const ContractPtr& c) {
    for (ContractPtr* slot : contract_slots())
        if (*slot == c) c->is_active = false;
}

// Offers the catch to the active contracts in slot order. What fill returns is passed to the next
// one: if the first turns 10 into 4, the next gets 4. At zero no more are asked.
void CareerManager::fill_contracts(const metadata& fish, int value) {
    for (ContractPtr* slot : contract_slots())
        if (value > 0 && (*slot)->is_active) value = (*slot)->fill(fish, value);
}

// ---- The journal

void CareerManager::add_log(const std::string& line) {
    // The journal holds one entry a day, newest day first, while the lines within a day stay in
    // the order written. Only the front entry is compared with today.
    const DateTime today = now().date();
    if (!journal_list.empty() && journal_list.front().date == today)
        journal_list.front().logs.push_back(line);
    else
        journal_list.emplace(journal_list.begin(), today, line);
    SaveManager::instance->save_logs();
}

}  // namespace brinehold
