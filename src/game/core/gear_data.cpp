/*
 * Ties an owned item to its catalogue record and works out its wear, repair price and title.
 * load_metadata has to succeed first, because deteriorate and get_title follow metadata_gear
 * without a test, and the prices come from the copied tier.
 */
#include "game/core/gear_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/core/data_manager.h"
#include "game/save/save_manager.h"

namespace brinehold {

// The fraction is cut off: a value of 99 gives 64.35, so 64.
int gear_stat_profile::get_resale_value() const {
    constexpr float resale_share = 0.65f;
    return int(float(monetary_value) * resale_share);
}

// A field added to the struct has to be listed here too, or copies will get its default.
gear_data::gear_data(const gear_data& other)
    : gear_id(other.gear_id),
      tier_index(other.tier_index),
      unlocked(other.unlocked),
      metadata_gear(other.metadata_gear),
      profile(other.profile),
      health(other.health),
      bait_type(other.bait_type),
      depth_type(other.depth_type) {}

void gear_data::load_metadata() {
    metadata_gear = DataManager::instance->gear_dictionary.get(gear_id);
    if (!metadata_gear) {
        log_warning("gear_data error: " + gear_id + "DNE");
        return;
    }
    // Throws when tier_index is outside the record's tier list.
    profile = metadata_gear->tier_list.at(size_t(tier_index));
    switch (metadata_gear->type) {
        case gear_type::net: depth_type = depth_profile::mid; break;
        case gear_type::long_line:
        case gear_type::gill_net: depth_type = depth_profile::top; break;
        default: break;
    }
}

// At health 0.25 and a resale value of 64, the cost is 0.75 * 64 = 48.
int gear_data::calculate_repair_cost() const { return int((1 - health) * float(profile.get_resale_value())); }

bool gear_data::deteriorate() {
    const float left = health - metadata_gear->deterioration_rate;
    health = std::max(left, 0.0f);
    // Tests the value before it was raised to 0, so wear that lands exactly on 0 still counts as
    // survived.
    return left >= 0;
}

std::string gear_data::get_title() const {
    std::string title = to_upper(profile.prefix.empty() ? "" : profile.prefix + " ") + to_upper(metadata_gear->title);
    if (profile.has_measurement_postfix) {
        title += fmt::format(" ({} {})", profile.flag_int, SaveManager::instance->imperial ? "yds" : "m");
    }
    return title;
}

}  // namespace brinehold
