#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace brinehold {

class achievement_tile;
class contract_tile;
class exp_bar;

// Mark the career's sub-pages; they have no behaviour.
class contracts : public Component {};
class contract_selection : public Component {};

/// The career page: contracts, the reward track, both experience tracks and the achievements.
class career : public Component {
public:
    static constexpr int rank_up_gold = 25;

    /// The reward track's progress, and the time until it starts again.
    Ref<Text> contracts_completed, reset_date;
    /// One for each step of the reward track.
    Refs<Image> circles;
    // The chest markers at steps 3, 6 and 9.
    Ref<Image> reward_A, reward_A_outline, reward_A_line;
    Ref<Image> reward_B, reward_B_outline, reward_B_line;
    Ref<Image> reward_C, reward_C_outline, reward_C_line;
    Ref<Object> main, contracts;
    Ref<contract_tile> contract_A, contract_B, contract_C;
    Ref<Object> achievements;
    Ref<Rect> achievements_content;
    Refs<achievement_tile> achievement_tiles;
    Ref<Object> events;
    Ref<Text> cash_commericial;
    Ref<exp_bar> exp_commericial;
    Ref<Text> cash_sport;
    Ref<exp_bar> exp_sport;

    void load_metadata();
    /// Once, at start-up.
    void load_achievements();

    void toggle_contracts();
    void toggle_achievements();
    void toggle_aquarium();
    void toggle_rank_up_commercial() { rank_up(false); }
    void toggle_rank_up_sport() { rank_up(true); }

private:
    void show_panel(Ref<Object> panel);
    void load_reward_track();
    void rank_up(bool sport_fishing);
};

/// "3 DAYS", "21 HOURS" or "50 MIN", rounded up.
std::string time_left_text(TimeSpan left);

}  // namespace brinehold
