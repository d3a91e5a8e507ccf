// The JSON of the player record and of a boat's. Whatever is read must be writable, and read back.
#include "engine/storage/json.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "samples.h"

namespace brinehold {
namespace {

template <class Record>
void try_record(const JsonValue& json) {
    // The record read from the input may be refused with a StorageError, which the frame lets
    // pass. The text written from it may not: without_fail is noexcept, so an exception thrown
    // while reading it back ends the process.
    const std::string written = to_save_json(read_as<Record>(json));
    without_fail([&] { return from_save_json<Record>(written); });
}

}  // namespace

std::vector<Bytes> sound_files() {
    return {
        R"({"ref_CONTRACT":[{"ref_ORDER":[{"ID":"cod","QUANTITY":9}],"ACTIVE":true}],"ref_FLAG":[true,false]})",
        R"({"ref_WAYPOINT":[{"is_enabled":true,"location":{"x":1.5,"y":0,"z":-2e3}}],"ref_POPULATION":[{"COUNT":4}]})",
        R"({"ref_MARINA":[{"ID":"a\u00e9","PRICE":[{"ID":"cod","VALUE":3.25}],"BP_LOCK":[false]}]})",
        R"({"ref_AQUARIUM":[{"weight":6.5}],"ref_PROFILE_FISHING":[{"GEAR_rod":{"EMPTY":false,"INDEX_TIER":1}}]})",
        R"({"ID":"skipjack","BOAT_NAME_COLOR":{"r":1,"a":0.5},"MATERIAL":[{"SCALE":{"x":2,"y":3}}],"GEAR":null})",
        R"({"PIN":[{"GEAR_DATA":{"ID":"crab_pot"},"DROPTIME":"2026-06-01T11:58:00.250","FISH":[{"VALUE":30}]}]})",
    };
}

void try_file(const Bytes& file) {
    // Parsed once, and the same tree is then read as both kinds of record, so a sample need not
    // say which of them it is meant for.
    const JsonValue json = JsonValue::parse(file, "save", JsonDialect::save);
    try_record<BRINEHOLD_PLAYER_DATA>(json);
    try_record<DATA_boat>(json);
}

}  // namespace brinehold
