#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/career/log_entry.h"
#include "game/core/gear_data.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/oldest_file.h"
#include "game/save/player_state.h"

namespace brinehold {

/// The oldest generation of saves: "usr.txt", "core.txt", "metrics.txt", "logs.txt", and "boat_<n>.txt" with
/// "dat_<n>.txt" for each boat.
class legacy_save : public Component {
public:
    /// Rewrites any such files in today's format, for start-up to load as usual, and only then deletes them. One that
    /// could not be read to its end is set aside instead. If the disk fails, nothing more is saved in this run, so that
    /// the next start can convert the same files again without undoing any progress.
    void check_legacy_saves();

    // ---- The readers fill today's records, not the running game. Files of that age grew tag by tag, so most failures
    // only cut a section short, and what a file lacks keeps the value that the record had. A player record must come
    // with an entry for each of the game's places, berths, flags and zones.

    /// The file also holds the contracts and the waypoints. The first tag that fails ends the reading.
    static void LEGACY_load_user_data(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record);
    static void LEGACY_load_core_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record);
    /// Stock and prices.
    static void LEGACY_load_daily_metrics(OldestFile& file, BRINEHOLD_PLAYER_DATA& record);
    static std::vector<log_entry> LEGACY_load_logs(OldestFile& file);
    /// The boat without its pins, or none if the catalogue no longer has its model. Throws StorageError if its
    /// condition, name, hold or place at sea is missing.
    static std::optional<DATA_boat> LEGACY_load_boat(OldestFile& file, int sale_index);
    /// Those before any failure.
    static std::vector<DATA_pin> load_pins(OldestFile& file);

    // ---- Nothing in play calls these. They throw StorageError.

    void LEGACY_save_user_data();
    void LEGACY_save_core_unlocks();
    void LEGACY_save_daily_metrics();
    void LEGACY_save_logs();
    void LEGACY_save_boat(const boat& owned);
    /// Gives the boat the flag, paint and name of its "boat_<n>.txt".
    void revert_visual_state(boat& owned);

private:
    // Sub-records, whose tags share a prefix. Their readers log a failure and do not pass it on.

    static void LEGACY_read_contract_data(OldestFile& file, DATA_contract& slot, Tag prefix);
    static void LEGACY_read_fishing_profile_data(OldestFile& file, DATA_profile_fishing& profile, Tag prefix);
    static void LEGACY_read_gear_data(OldestFile& file, std::vector<DATA_gear>& slots, Tag prefix);
    /// Appends the pin. False if it failed.
    static bool LEGACY_read_pin_data(OldestFile& file, std::vector<DATA_pin>& pins, int index);

    static void LEGACY_write_contract_data(OldestFile& file, const contract& slot, Tag prefix);
    static void LEGACY_write_fishing_profile_data(OldestFile& file, const fishing_profile& profile, Tag prefix);
    static void LEGACY_write_gear_data(OldestFile& file, const std::vector<GearPtr>& slots, Tag prefix);
    static void LEGACY_write_pin_data(OldestFile& file, const pin& deployed, int index);
};

}  // namespace brinehold
