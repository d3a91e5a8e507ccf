#pragma once

#include <string>
#include <vector>

#include "engine/storage/file_system.h"
#include "engine/storage/json.h"
#include "game/career/log_entry.h"
#include "game/core/zq.h"

// The names of the files in the player's data folder, and the journal's format.

namespace brinehold {

struct BRINEHOLD_PLAYER_DATA;

inline const std::string core_file = "core.dat";
/// Written with `core_file`, to stand in for it if that is lost or damaged.
inline const std::string core_copy_file = "core.dat.copy";
inline const std::string older_core_file = "core.pb";
inline const std::string journal_file = "logs.pb";
inline const std::string backup_file = "backup.pb";

inline std::string boat_file(int sale_index) { return "boat_" + std::to_string(sale_index) + ".dat"; }
inline std::string older_boat_file(int sale_index) { return "boat_" + std::to_string(sale_index) + ".pb"; }

/// More boats than anyone can have bought. It bounds the search for their files.
inline constexpr int most_boats_ever = 100'000;

/// Whether a save's JSON is a record of the kind `Record`: one that holds any of its fields.
template <class Record>
bool is_record_of_kind(const JsonValue& json) {
    // What else is wrong with it, reading it says.
    if (!json.is_object()) return true;
    return [&]<template <class...> class List, class... Field>(List<Field...>) {
        return (json.find(Field::name).has_value() || ...);
    }(RecordFields<Record>{});
}

/// The record in the bytes of a save file. Throws StorageError if they cannot be decoded, or hold a record of
/// another kind, which would otherwise read as a blank one.
template <class Record>
Record decode_save(std::string_view bytes) {
    const Bytes text = ZQ::Decompress(ZQ::Decrypt(bytes, ZQ::encryptionKey));
    const JsonValue json = JsonValue::parse(text, "saved record", JsonDialect::save);
    if (!is_record_of_kind<Record>(json)) throw StorageError("It holds a record of another kind");
    return read_as<Record>(json);
}

/// The current scene's data folder.
FileSystem& data_folder();

/// Writes the player record into `core_file` and its copy.
void write_core_file(const BRINEHOLD_PLAYER_DATA& record);

/// One above the highest sale index that any boat's file is named after.
int first_unused_sale_index(const FileSystem& files);

/// The newest hundred days.
Bytes encode_journal(const std::vector<log_entry>& days);
/// The days up to any damage. One whose date cannot be read takes that of the day before it in the file, or `today`.
std::vector<log_entry> decode_journal(Bytes journal, DateTime today);

}  // namespace brinehold
