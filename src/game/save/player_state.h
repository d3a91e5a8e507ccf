#pragma once

#include <boost/describe/class.hpp>

#include <string>

#include "engine/base/date_time.h"

namespace brinehold {

/// Everything about the player that is a single value. All clocks are local time.
struct PlayerState {
    std::string version_number;  ///< Of the application that last wrote the user data.
    std::string username;

    // Wallet and experience
    float cash = 0;
    float cash_sport_fishing = 0;  ///< Fish bucks.
    int gold = 0;
    int auto_soaks_remaining = 0;  ///< Blue-chip tokens.
    int level = 0;
    int exp = 0;  ///< Within the level.
    int level_sport_fishing = 0;
    int exp_sport_fishing = 0;

    // Where the player was at the last save
    std::string current_marina;
    int current_boat_point_index = 0;

    // Clocks
    DateTime last_logged_in_timestamp;
    DateTime metric_reset_timestamp;   ///< When the next 8-hour reset is due.
    DateTime chest_spawn_timestamp;    ///< When the last map chest appeared.
    DateTime hotspot_slow_time_stamp;  ///< When the hotspots of slow species move next.
    DateTime hotspot_normal_time_stamp;
    DateTime hotspot_fast_time_stamp;
    DateTime weekly_reward_time_stamp;  ///< When the three-day reward track starts over.
    DateTime basic_chest_time_stamp;    ///< When the free basic chest is primed next.
    DateTime pro_chest_time_stamp;
    DateTime timestamp_cloud;  ///< The last cloud upload or restore.
    DateTime ad_login_timestamp;
    DateTime ad_rewarded_timestamp;  ///< The last refill of the rewarded ads' budget.

    // Counters
    float time_counter_fish_stock = 0;  ///< Hours since the last 8-hour reset.
    float time_counter_gold_bonus = 0;  ///< Hours since the first run.
    int weekly_reward_count = 0;        ///< Steps reached on the reward track, 0 to 9.
    int sale_count = 0;                 ///< Boats ever bought, and so the sale index of the next.
    int soak_count = 0;
    int ad_count = 0;
    int tip_index = 0;  ///< The home page's tip of the day.
    int rewarded_ad_count = 0;
    int ad_rewarded_count = 0;  ///< Rewarded ads left in today's budget.
    int chest_basic_count = 0;  ///< Unopened chests.
    int chest_pro_count = 0;
    int chest_elite_count = 0;

    // Settings
    int quality_index = 0;
    int time_of_day_index = 0;     ///< -1 follows the clock; 0 to 9 are fixed looks.
    int controls_index = 0;        ///< 0 arrows, 1 wheel, 2 arrows and tilt, 3 tilt.
    int draw_distance_index = 0;   ///< 0 normal, 1 far, 2 max.
    int light_settings_index = 0;  ///< 0 flares, 1 flares and light cones.
    int wave_settings_index = 0;   ///< -1 follows the weather; otherwise a waves_type.
    int music_index = 0;           ///< 0 follows the clock, 1 rock, 2 jazz, 3 off.
    int aa_index = 0;              ///< 0 none, 1 fast approximate, 2 multisample.
    bool ao_enabled = false;
    bool vibrate = false;
    bool sound = false;
    bool seagulls = false;
    bool imperial = false;
    bool screenshot_mode = false;  ///< A five-finger tap takes a screenshot.
    int gender_index = 0;          ///< The captain: 0 male, 1 female.
    bool vo_lines = false;
    bool gyro_enabled = false;  ///< The rod follows the tilt sensor.
    float starting_angle = 0;   ///< The tilt, in degrees, at which the rod rests.
    float sensitivity = 0;      ///< Multiplies the rod's input; 0 counts as 1.

    // The weather of this 8-hour period
    bool raining = false;
    bool cloudy = false;

    // Unlocks and rewards
    bool drone_unlocked = false;
    bool timed_basic_chest_primed = false;
    bool timed_pro_chest_primed = false;
    std::string claim_exclusive_boat_id;  ///< A boat won from a chest and waiting in the shop.
    bool claim_exclusive_boat = false;
    bool reward_rating_claimed = false;
    bool reward_play_tidepost = false;
    bool boats_recovered = false;
    bool cloud_sync_enabled = false;  ///< A cloud backup has been restored on this device.
    bool is_beta_player = false;

    bool operator==(const PlayerState&) const = default;
};

// What a new player's starting state sets.
BOOST_DESCRIBE_STRUCT(PlayerState, (),
                      (username, cash, cash_sport_fishing, gold, auto_soaks_remaining, level, level_sport_fishing,
                       chest_basic_count, quality_index, time_of_day_index, controls_index, draw_distance_index,
                       light_settings_index, wave_settings_index, music_index, aa_index, ao_enabled, vibrate, sound,
                       seagulls, imperial, screenshot_mode, gender_index, gyro_enabled, starting_angle, sensitivity))

}  // namespace brinehold
