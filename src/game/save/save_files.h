#pragma once

#include <string>
#include <vector>

#include "engine/storage/file_system.h"
#include "game/career/log_entry.h"

// The names of the files in the player's data folder, and the journal's format.

namespace brinehold {

inline const std::string core_file = "core.dat";
inline const std::string older_core_file = "core.pb";
inline const std::string journal_file = "logs.pb";
inline const std::string backup_file = "backup.pb";

inline std::string boat_file(int sale_index) { return "boat_" + std::to_string(sale_index) + ".dat"; }
inline std::string older_boat_file(int sale_index) { return "boat_" + std::to_string(sale_index) + ".pb"; }

/// More boats than anyone can have bought. It bounds the search for their files.
inline constexpr int most_boats_ever = 100'000;

/// The current scene's data folder.
FileSystem& data_folder();

/// One above the highest sale index that any boat's file is named after.
int first_unused_sale_index(const FileSystem& files);

/// The newest hundred days.
Bytes encode_journal(const std::vector<log_entry>& days);
/// The days up to any damage. One whose date cannot be read takes that of the day before it in the file, or `today`.
std::vector<log_entry> decode_journal(Bytes journal, DateTime today);

}  // namespace brinehold
