#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/storage/file_system.h"
#include "game/save/player_state.h"

// The player's state as it is stored: by key in the preference store, and in the same order, keyless, in the backup.

namespace brinehold {

class Preferences;

using PlayerField = std::variant<std::string PlayerState::*, int PlayerState::*, float PlayerState::*,
                                 bool PlayerState::*, DateTime PlayerState::*>;
/// The field that is stored under a key.
std::optional<PlayerField> user_data_field(std::string_view key);

bool has_user_data(const Preferences& store);
void write_user_data(const PlayerState& player, Preferences& store);
/// Fields that the storing version did not know keep their values, and so does a clock whose text cannot be read.
void read_user_data(const Preferences& store, PlayerState& player);

/// The user data, then the message cards that were still to pay, as the preference store keeps them.
Bytes encode_backup(const PlayerState& player, const std::string& unpaid_cards = {});
/// `player` with the backup's values in place of its own. Throws StorageError.
PlayerState decode_backup(Bytes backup, PlayerState player);
/// The message cards that the backup had still to pay; none in a backup made before cards were kept. Throws
/// StorageError.
std::string decode_backup_cards(Bytes backup);

}  // namespace brinehold
