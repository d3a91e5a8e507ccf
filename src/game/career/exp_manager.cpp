#include "game/career/exp_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "game/boat/boat.h"
#include "game/career/exp_bar.h"
#include "game/core/audio_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

constexpr float steps_per_fill = 97;
constexpr float seconds_before_fill = 0.5f;

/// The entry at `index`, or the nearest one to it.
auto clamped_entry(const auto& table, int index) { return table.at(std::clamp(index, 0, int(table.size()) - 1)); }

int tier_index_at(const std::vector<tier>& tiers, int level) {
    int reached = 0;
    for (int i = 0; i < std::ssize(tiers); ++i)
        if (level >= tiers[i].level) reached = i;
    return reached;
}

}  // namespace

int& exp_manager::level_of(bool sport_fishing) {
    SaveManager& player = *SaveManager::instance;
    return sport_fishing ? player.level_sport_fishing : player.level;
}

int& exp_manager::exp_of(bool sport_fishing) {
    SaveManager& player = *SaveManager::instance;
    return sport_fishing ? player.exp_sport_fishing : player.exp;
}

int exp_manager::get_exp_cap(bool sport_fishing) const {
    return clamped_entry(sport_fishing ? level_sport_fishing_table : level_table, level_of(sport_fishing));
}

const tier& exp_manager::current_tier(bool sport_fishing) const {
    return sport_fishing ? tier_sport_fishing_table.at(current_tier_index_sport_fishing)
                         : tier_table.at(current_tier_index);
}

void exp_manager::update_tier_index() {
    current_tier_index = tier_index_at(tier_table, level_of(false));
    current_tier_index_sport_fishing = tier_index_at(tier_sport_fishing_table, level_of(true));
}

void exp_manager::flush_exp() {
    update_tier_index();
    for (const auto& bar : exp_bars) bar->flush();
}

int exp_manager::get_upgrade_cash_value(const boat& b) const {
    return int(std::floor(clamped_entry(upgrade_table, b.total_level) / 100 * float(b.cash_value)));
}

int exp_manager::get_exp_formula(int level) {
    if (level < 12) return 50 * level;
    const float x = float(level);
    return int(61.8f * x + std::pow(0.01618f * x, 3.0f) + std::pow(1.618f * x, 2.0f) - 636);
}

// ---- Additions

void exp_manager::add_exp(int value, bool sport_fishing) {
    std::deque<int>& additions = tracks_[sport_fishing].additions;
    additions.push_back(value);
    if (additions.size() == 1) start_routine(drain_additions(sport_fishing));
}

Routine exp_manager::drain_additions(bool sport_fishing) {
    std::deque<int>& additions = tracks_[sport_fishing].additions;
    for (; !additions.empty(); additions.pop_front()) co_await update_exp_bars(additions.front(), sport_fishing);
}

Routine exp_manager::update_exp_bars(int exp, bool sport_fishing) {
    int& stored = exp_of(sport_fishing);
    stored = std::max(stored, 0);
    tracks_[sport_fishing].leveled_up = false;
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->flush();
        bar->update_exp_total(exp);
    }
    co_await wait_seconds(seconds_before_fill);

    set_sounding(sport_fishing, true);
    const float rate = float(exp) / steps_per_fill;
    float running = float(stored), added = 0;
    for (float remaining = float(exp); remaining > 0;) {
        added += rate;
        remaining -= rate;
        running += rate;
        const float cap = float(get_exp_cap(sport_fishing));
        show_progress(sport_fishing, running, cap, added);
        if (running >= cap) {
            running -= cap;
            // The level-up is saved, and the experience that paid for it must not be saved with it.
            stored = int(running);
            level_up(sport_fishing);
        }
        if (remaining > 0) co_await physics_step;
    }
    set_sounding(sport_fishing, false);

    stored = int(std::ceil(running));
    SaveManager::instance->save_user_data();
    if (tracks_[sport_fishing].leveled_up) {
        ui_hud& hud = *ui_hud::instance;
        hud.info_stripe->send_message(hud.icon_chest, "You've earned a chest! Claim your reward at the \"+\" menu.");
    }
}

void exp_manager::show_progress(bool sport_fishing, float running, float cap, float added) {
    fx_tone->pitch = 0.25f + 0.75f * running / cap;
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->update_bar(running / cap);
        bar->update_exp_ratio(int(running));
        bar->update_exp_total(int(added));
    }
}

void exp_manager::set_sounding(bool sport_fishing, bool sounding) {
    tracks_[sport_fishing].sounding = sounding;
    // The two tracks share the sounds.
    if (tracks_[!sport_fishing].sounding) return;
    for (const auto& source : {fx_mechanical, fx_tone}) sounding ? source->play() : source->stop();
}

void exp_manager::level_up(bool sport_fishing) {
    tracks_[sport_fishing].leveled_up = true;
    AudioManager::instance->Play("fx_level_up");
    AudioManager::instance->Play("fx_notify");
    ++SaveManager::instance->chest_basic_count;
    ++level_of(sport_fishing);
    SaveManager::instance->save_user_data();

    update_tier_index();
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->update_labels();
        bar->explode();
    }
}

}  // namespace brinehold
