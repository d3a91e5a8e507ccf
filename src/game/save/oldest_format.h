#pragma once

#include <string>
#include <vector>

#include "game/career/log_entry.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/oldest_file.h"
#include "game/save/player_state.h"

// The tags of the oldest generation's six kinds of file, paired with today's records. Files of that age grew tag by
// tag, so most failures only cut a section short, and what a file lacks keeps the value that the record had.
// A player record must come with an entry for each of the game's places, berths, flags and zones.

namespace brinehold {

/// "usr.txt", which also holds the contracts and the waypoints. The first tag that fails ends the reading.
void exchange_user_data(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record);
/// "core.txt". The record's first `marina_count` places are marinas and the rest ports.
void exchange_core_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, size_t marina_count);
/// "metrics.txt": stock and prices.
void exchange_daily_metrics(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, size_t marina_count);
/// "logs.txt".
void exchange_logs(OldestFile& file, std::vector<log_entry>& days);

/// A loadout or a fishing spot.
void exchange_fishing_profile(OldestFile& file, DATA_profile_fishing& profile, const std::string& prefix);

/// "boat_<n>.txt". The record must come with its model's slots, paint groups and fishing spots. Throws StorageError
/// if the boat's condition, name, hold or place at sea is missing.
void exchange_boat(OldestFile& file, DATA_boat& boat);
/// Only the flag, the paint and the name. Throws StorageError.
void exchange_looks(OldestFile& file, DATA_boat& boat);
/// "dat_<n>.txt". The pins before a failure stay.
void exchange_pins(OldestFile& file, std::vector<DATA_pin>& pins);

}  // namespace brinehold
