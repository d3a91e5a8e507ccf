#pragma once

#include <array>
#include <deque>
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

    /// Fills the track over a couple of seconds, once its earlier additions are through.
    void add_exp(int value, bool sport_fishing);
    Routine update_exp_bars(int exp, bool sport_fishing);
    void level_up(bool sport_fishing);
    void update_tier_index();
    void flush_exp();

    int get_exp_cap(bool sport_fishing) const;
    const tier& current_tier(bool sport_fishing) const;
    int get_upgrade_cash_value(const boat& b) const;
    static int get_exp_formula(int level);

    // A track's stored state.
    static int& level_of(bool sport_fishing);
    static int& exp_of(bool sport_fishing);

private:
    struct Track {
        /// The addition that is filling, then those that wait for it.
        std::deque<int> additions;
        bool leveled_up = false;
        bool sounding = false;
    };

    Routine drain_additions(bool sport_fishing);
    const Refs<exp_bar>& bars_of(bool sport_fishing) const { return sport_fishing ? exp_bars_sport_fishing : exp_bars; }
    void show_progress(bool sport_fishing, float running, float cap, float added);
    void set_sounding(bool sport_fishing, bool sounding);

    std::array<Track, 2> tracks_;
};

}  // namespace brinehold
