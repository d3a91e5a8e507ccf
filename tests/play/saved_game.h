#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "game/boat/boat.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/zq.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/save_manager.h"

namespace brinehold {

/// An emptied slot still names what it held, which a save need not bring back.
inline void forget_empty_slots(std::vector<DATA_profile_fishing>& profiles) {
    for (DATA_profile_fishing& each : profiles) {
        for (auto* slot : {&each.GEAR_reel, &each.GEAR_rod, &each.GEAR_lure, &each.GEAR_line, &each.GEAR_flasher})
            if (slot->EMPTY) *slot = {};
    }
}

/// All that the player has in the running game, for comparing across a restart. A boat is always drifting a little,
/// so its place and what that costs are left out.
inline nlohmann::json possessions() {
    const SaveManager& player = *SaveManager::instance;
    BRINEHOLD_PLAYER_DATA record;
    record.SAVE();
    for (DATA_contract& slot : record.ref_CONTRACT)
        if (!slot.ACTIVE) slot = {};
    forget_empty_slots(record.ref_PROFILE_FISHING);

    nlohmann::json all = nlohmann::json::parse(to_save_json(record));
    all["player"] = nlohmann::json::parse(to_save_json<PlayerState>(player));
    all["counts"] = {player.exp, player.exp_sport_fishing, player.sale_count, player.weekly_reward_count};
    for (const auto& owned : DataManager::instance->owned_boats) {
        DATA_boat boat;
        boat.SAVE(*owned);
        boat.LOCATION_POSITION = Vec3{0};
        boat.BREAKDOWN_DISTANCE = 0;
        forget_empty_slots(boat.PROFILE);
        all["boats"].push_back(nlohmann::json::parse(to_save_json(boat)));
    }
    for (const log_entry& day : CareerManager::instance->journal_list) all["journal"].push_back({day.date.text(), day.logs});
    return all;
}

/// One line for each value that differs by more than rounding, or than a few metres of fuel.
inline std::string differences(const nlohmann::json& before, const nlohmann::json& after) {
    std::string lines;
    for (const auto& change : nlohmann::json::diff(before, after)) {
        const std::string path = change["path"];
        const nlohmann::json::json_pointer place(path);
        const nlohmann::json was = change["op"] == "add" ? nullptr : before[place], is = change.value("value", nlohmann::json());
        const float tolerance = path.ends_with("FUEL_CAPACITY") ? 10 : 0.002f;
        if (was.is_number() && is.is_number() && std::abs(was.get<float>() - is.get<float>()) <= tolerance) continue;
        lines += path + ": " + was.dump() + " became " + is.dump() + "\n";
    }
    return lines;
}

/// The messages that wait for the player, and the one on show, which this reads and dismisses.
inline std::string read_messages(auto& player) {
    std::string read;
    for (int cards = 0; cards < 50 && player.can_reach("callback"); ++cards) {
        for (const auto& seen : player.texts()) read += seen.text + "\n";
        player.tap("callback");
    }
    return read;
}

}  // namespace brinehold
