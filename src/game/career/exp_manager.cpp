/*
 * Keeps the two experience tracks and plays their additions back on the bars. add_exp settles an
 * addition at once: it plans the fill, raises the levels, stores the points and saves. The plan
 * then joins its track's queue, which one routine per track drains, fill by fill. The stored track
 * is therefore ahead of the bars while a fill plays or waits, and shown is what tells the bars
 * where they stand.
 */
#include "game/career/exp_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/base/whole_numbers.h"
#include "game/boat/boat.h"
#include "game/career/exp_bar.h"
#include "game/core/audio_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

constexpr float seconds_before_fill = 0.5f;

/// The entry at `index`, or the nearest one to it.
auto clamped_entry(const auto& table, int index) { return table.at(std::clamp(index, 0, int(table.size()) - 1)); }

// The last tier in the table whose level is reached wins, so the table must rise by level. With
// tiers at 1, 10 and 25, level 12 gives index 1. A level below them all gives 0.
int tier_index_at(const std::vector<tier>& tiers, int level) {
    int reached = 0;
    for (int i = 0; i < std::ssize(tiers); ++i)
        if (level >= tiers[i].level) reached = i;
    return reached;
}

}  // namespace

// Refers straight into the save data, so an assignment through it changes what the next save
// writes.
int& exp_manager::level_of(bool sport_fishing) {
    SaveManager& player = *SaveManager::instance;
    return sport_fishing ? player.level_sport_fishing : player.level;
}

int& exp_manager::exp_of(bool sport_fishing) {
    SaveManager& player = *SaveManager::instance;
    return sport_fishing ? player.exp_sport_fishing : player.exp;
}

int exp_manager::get_exp_cap(bool sport_fishing) const { return cap_of_level(sport_fishing, level_of(sport_fishing)); }

int exp_manager::cap_of_level(bool sport_fishing, int level) const {
    return clamped_entry(sport_fishing ? level_sport_fishing_table : level_table, level);
}

const tier& exp_manager::current_tier(bool sport_fishing) const {
    return sport_fishing ? tier_sport_fishing_table.at(current_tier_index_sport_fishing)
                         : tier_table.at(current_tier_index);
}

const tier& exp_manager::tier_at(bool sport_fishing, int level) const {
    const std::vector<tier>& tiers = sport_fishing ? tier_sport_fishing_table : tier_table;
    return tiers.at(tier_index_at(tiers, level));
}

void exp_manager::update_tier_index() {
    current_tier_index = tier_index_at(tier_table, level_of(false));
    current_tier_index_sport_fishing = tier_index_at(tier_sport_fishing_table, level_of(true));
}

void exp_manager::flush_exp() {
    update_tier_index();
    for (const auto& bar : exp_bars) bar->flush();
}

// An entry of 25 and a boat worth 1000 give 250; fractions are dropped.
int exp_manager::get_upgrade_cash_value(const boat& b) const {
    return floor_whole(clamped_entry(upgrade_table, b.total_level) / 100 * float(b.cash_value));
}

// Level 11 gives 550 from the first branch, level 100 gives 31727 from the second.
int exp_manager::get_exp_formula(int level) {
    if (level < 12) return 50 * level;
    const float x = float(level);
    return int(61.8f * x + std::pow(0.01618f * x, 3.0f) + std::pow(1.618f * x, 2.0f) - 636);
}

// ---- Additions

exp_fill plan_exp_fill(int level, int exp, int amount, const std::function<int(int level)>& cap_of_level) {
    exp_fill fill{.amount = amount, .start_level = level, .start_exp = exp};
    // In ninety-sevenths of a point, so that the steps add up to the amount exactly.
    constexpr std::int64_t steps = exp_fill_steps;
    // The caps already passed, in whole points. With 80 points, an amount of 50 and a cap of 100,
    // step 39 is the first to reach the cap: 80 * 97 + 50 * 39 = 9710 against 9700. The level
    // rises there, spent becomes 100 and the track ends with 30 points. The sums are 64-bit
    // because 97 times a large total would overflow an int.
    std::int64_t spent = 0;
    for (int step = 1; amount > 0 && step <= exp_fill_steps; ++step) {
        const std::int64_t reached = std::int64_t(exp) * steps + std::int64_t(amount) * step;
        const int cap = cap_of_level(level);
        if (reached < (spent + cap) * steps) continue;
        spent += cap;
        ++level;
        fill.level_up_steps.push_back(step);
    }
    fill.end_level = level;
    // Points can still exceed the cap here if the steps ran out before the levels did; the next
    // positive addition goes on from there. An amount of zero or less changes nothing.
    fill.end_exp = amount > 0 ? int(std::int64_t(exp) + amount - spent) : exp;
    return fill;
}

void exp_manager::add_exp(int value, bool sport_fishing) {
    int& stored = exp_of(sport_fishing);
    stored = std::max(stored, 0);
    // Planned before any level_up, since the plan starts from the stored level and level_up raises
    // it.
    exp_fill fill = plan_exp_fill(level_of(sport_fishing), stored, value,
                                  [&](int level) { return cap_of_level(sport_fishing, level); });
    for (size_t i = 0; i < fill.level_up_steps.size(); ++i) level_up(sport_fishing);
    stored = fill.end_exp;
    // With the action that earned it: the frame's saves land together.
    SaveManager::instance->save_user_data();

    std::deque<exp_fill>& fills = tracks_[sport_fishing].fills;
    fills.push_back(std::move(fill));
    // A playing fill stays in the queue until it is through, so a size of 1 means that no routine
    // is draining this track. Starting one for each addition would play fills over each other.
    if (fills.size() == 1) start_routine(drain_fills(sport_fishing));
}

// Chest, level and tier index move together. Either track earns the same basic chest.
void exp_manager::level_up(bool sport_fishing) {
    ++SaveManager::instance->chest_basic_count;
    ++level_of(sport_fishing);
    update_tier_index();
}

Routine exp_manager::drain_fills(bool sport_fishing) {
    std::deque<exp_fill>& fills = tracks_[sport_fishing].fills;
    // The pop comes after the playback: add_exp and shown both rely on the front being the current
    // fill.
    for (; !fills.empty(); fills.pop_front()) co_await update_exp_bars(fills.front(), sport_fishing);
    // A rank bought while the bars filled shows now; the bursts stay until the next refresh.
    for (const auto& bar : bars_of(sport_fishing)) {
        const Shown stored = shown(sport_fishing);
        bar->update_labels();
        bar->update_bar(stored.exp / float(stored.cap));
        bar->update_exp_ratio(int(stored.exp));
    }
}

exp_manager::Shown exp_manager::shown(bool sport_fishing) const {
    const Track& track = tracks_[sport_fishing];
    if (track.playing) return track.now;
    // A fill that has not begun shows its starting point; the stored values would give away its
    // result.
    if (!track.fills.empty()) {
        const exp_fill& next = track.fills.front();
        return {next.start_level, float(next.start_exp), cap_of_level(sport_fishing, next.start_level)};
    }
    return {level_of(sport_fishing), float(exp_of(sport_fishing)), get_exp_cap(sport_fishing)};
}

Routine exp_manager::update_exp_bars(exp_fill fill, bool sport_fishing) {
    Track& track = tracks_[sport_fishing];
    track.leveled_up = false;
    // Makes the flush below show the start of this fill through shown.
    track.playing = false;
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->flush();
        bar->update_exp_total(fill.amount);
    }
    co_await wait_seconds(seconds_before_fill);

    set_sounding(sport_fishing, true);
    track.playing = true;
    track.now = {fill.start_level, float(fill.start_exp), cap_of_level(sport_fishing, fill.start_level)};
    constexpr std::int64_t steps = exp_fill_steps;
    std::int64_t spent = 0;
    auto next_level_up = fill.level_up_steps.begin();
    for (int step = 1; fill.amount > 0 && step <= exp_fill_steps; ++step) {
        const std::int64_t added = std::int64_t(fill.amount) * step;
        // Computed from the start on each step, so rounding does not build up. In the example of
        // 80 points plus 50, step 39 gives 9710 / 97, about 100.1.
        track.now.exp = float(std::int64_t(fill.start_exp) * steps + added - spent * steps) / float(steps);
        // Drawn before the level turns over, so that the bar is seen full.
        show_progress(sport_fishing, float(added) / float(steps));
        if (next_level_up != fill.level_up_steps.end() && *next_level_up == step) {
            ++next_level_up;
            // Later steps subtract the cap through spent; this step has its points already
            // computed and needs the subtraction below.
            spent += track.now.cap;
            track.now.exp -= float(track.now.cap);
            ++track.now.level;
            track.now.cap = cap_of_level(sport_fishing, track.now.level);
            show_level_up(sport_fishing);
        }
        // No wait after the last step, so the sounds stop as soon as the bar is done.
        if (step < exp_fill_steps) co_await physics_step;
    }
    track.playing = false;
    set_sounding(sport_fishing, false);

    // One message for the fill, however many levels it brought.
    if (track.leveled_up) {
        ui_hud& hud = *ui_hud::instance;
        hud.info_stripe->send_message(hud.icon_chest, "You've earned a chest! Claim your reward at the \"+\" menu.");
    }
}

void exp_manager::show_progress(bool sport_fishing, float added) {
    const Shown& now = tracks_[sport_fishing].now;
    const float ratio = now.exp / float(now.cap);
    // The pitch climbs from 0.25 on an empty bar to 1 on a full one.
    fx_tone->pitch = 0.25f + 0.75f * ratio;
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->update_bar(ratio);
        bar->update_exp_ratio(int(now.exp));
        bar->update_exp_total(int(added));
    }
}

void exp_manager::show_level_up(bool sport_fishing) {
    tracks_[sport_fishing].leveled_up = true;
    AudioManager::instance->Play("fx_level_up");
    AudioManager::instance->Play("fx_notify");
    for (const auto& bar : bars_of(sport_fishing)) {
        bar->update_labels();
        bar->explode();
    }
}

// The first track to start plays the sounds and the last to finish stops them. The flag is set
// even when the other track is sounding, as that track checks it when it ends.
void exp_manager::set_sounding(bool sport_fishing, bool sounding) {
    tracks_[sport_fishing].sounding = sounding;
    // The two tracks share the sounds.
    if (tracks_[!sport_fishing].sounding) return;
    for (const auto& source : {fx_mechanical, fx_tone}) sounding ? source->play() : source->stop();
}

}  // namespace brinehold
