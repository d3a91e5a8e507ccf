#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace brinehold {

class boat;
class exp_bar;

struct tier {
    std::string title;
    /// The lowest level that has the title.
    int level = 0;
};

/// The steps over which a track's bars fill with an addition.
constexpr int exp_fill_steps = 97;

/// What one addition of experience does to its track, decided in whole points the moment it is made. The bars
/// only play it back.
struct exp_fill {
    int amount = 0;
    /// The track as it stood before the addition.
    int start_level = 0, start_exp = 0;
    /// The steps of the fill, from 1 to `exp_fill_steps`, on which it reaches a cap, one level at most on each.
    std::vector<int> level_up_steps;
    /// The track as the addition leaves it.
    int end_level = 0, end_exp = 0;
};

/// Adds `amount` to a track at `level` with `exp` points in it: the fill's share of the amount on each step, in
/// exact ninety-sevenths, and a level each time the running value reaches the cap of the level it is in.
exp_fill plan_exp_fill(int level, int exp, int amount, const std::function<int(int level)>& cap_of_level);

/// The commercial and the sport-fishing experience tracks, and the price of a boat's next level.
class exp_manager : public Component {
public:
    static inline Ref<exp_manager> instance;

    /// The experience that completes each level; later levels keep the last entry.
    std::vector<int> level_table;
    std::vector<tier> tier_table;
    std::vector<int> level_sport_fishing_table;
    std::vector<tier> tier_sport_fishing_table;
    /// The price of a boat's next level in percent of the boat's own, by the levels already bought.
    std::vector<float> upgrade_table;
    /// The bars that an addition animates.
    Refs<exp_bar> exp_bars, exp_bars_sport_fishing;
    Ref<Text> current_level, current_title;
    /// Heard while a bar fills.
    Ref<AudioSource> fx_mechanical, fx_tone;
    int current_tier_index = 0, current_tier_index_sport_fishing = 0;

    void on_create() override { instance = this; }

    /// Adds to the track and saves it with whatever else this frame saves, then fills the bars over a couple of
    /// seconds, once the track's earlier fills are through.
    void add_exp(int value, bool sport_fishing);
    Routine update_exp_bars(exp_fill fill, bool sport_fishing);
    /// One level more on the track, and the chest that comes with it.
    void level_up(bool sport_fishing);
    void update_tier_index();
    void flush_exp();

    int get_exp_cap(bool sport_fishing) const;
    int cap_of_level(bool sport_fishing, int level) const;
    const tier& current_tier(bool sport_fishing) const;
    int get_upgrade_cash_value(const boat& b) const;
    static int get_exp_formula(int level);

    // A track's stored state.
    static int& level_of(bool sport_fishing);
    static int& exp_of(bool sport_fishing);

    /// What a track's bars show: the fill under way, or the stored track when none is.
    struct Shown {
        int level = 0;
        float exp = 0;
        int cap = 0;
    };
    Shown shown(bool sport_fishing) const;
    const tier& tier_at(bool sport_fishing, int level) const;

private:
    struct Track {
        /// The fill that is playing, then those that wait for it.
        std::deque<exp_fill> fills;
        /// Where the playing fill has got to, once it has begun.
        bool playing = false;
        Shown now;
        bool leveled_up = false;
        bool sounding = false;
    };

    Routine drain_fills(bool sport_fishing);
    const Refs<exp_bar>& bars_of(bool sport_fishing) const { return sport_fishing ? exp_bars_sport_fishing : exp_bars; }
    void show_progress(bool sport_fishing, float added);
    void show_level_up(bool sport_fishing);
    void set_sounding(bool sport_fishing, bool sounding);

    std::array<Track, 2> tracks_;
};

}  // namespace brinehold
