#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class boat;

/// The oldest generation of saves: "usr.txt", "core.txt", "metrics.txt", "logs.txt", and "boat_<n>.txt" with
/// "dat_<n>.txt" for each boat.
class legacy_save : public Component {
public:
    /// Rewrites any such files in today's format, for start-up to load as usual, and only then deletes them. One that
    /// could not be read to its end is set aside instead. If the disk fails, nothing more is saved in this run, so that
    /// the next start can convert the same files again without undoing any progress.
    void check_legacy_saves();

    // Nothing in play calls the rest. They throw StorageError.

    void LEGACY_save_user_data();
    void LEGACY_save_core_unlocks();
    void LEGACY_save_daily_metrics();
    void LEGACY_save_logs();
    void LEGACY_save_boat(const boat& owned);
    /// Gives the boat the flag, paint and name of its "boat_<n>.txt".
    void revert_visual_state(boat& owned);
};

}  // namespace brinehold
