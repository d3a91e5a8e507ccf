#pragma once

#include "engine/storage/file_system.h"
#include "game/save/player_state.h"

// The player's state as it is stored: by key in the preference store, and in the same order, keyless, in the backup.

namespace brinehold {

class Preferences;

bool has_user_data(const Preferences& store);
void write_user_data(const PlayerState& player, Preferences& store);
/// Fields that the storing version did not know keep their values, and so does a clock whose text cannot be read.
void read_user_data(const Preferences& store, PlayerState& player);

Bytes encode_backup(const PlayerState& player);
/// `player` with the backup's values in place of its own. Throws StorageError.
PlayerState decode_backup(Bytes backup, PlayerState player);

}  // namespace brinehold
