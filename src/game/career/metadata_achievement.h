#pragma once

#include <string>

namespace brinehold {

/// A goal on one career metric, and what reaching it pays.
struct metadata_achievement {
    int star_rating = 1;
    std::string title;
    /// The texts of the card and of the list row.
    std::string description, description_short;
    std::string metric_id;
    float metric_goal_value = 0;
    std::string achievement_id;
    int reward_cash = 0, reward_gold = 0, reward_exp = 0;

    void load_metadata(const std::string& asset_name) { achievement_id = asset_name; }
};

}  // namespace brinehold
