// The oldest generation's six kinds of file. The first byte chooses the kind.
#include "apps/driver/driver.h"
#include "engine/storage/memory_file_system.h"
#include "game/save/oldest_format.h"
#include "play/old_save_files.h"
#include "samples.h"

namespace brinehold {
namespace {

enum Kind : char { user, core, metrics, logs, boat_file, pins, kinds };

/// The readers look species, gear and tackle up in the running game.
void keep_a_game_running() {
    static MemoryFileSystem files;
    static Driver* game = nullptr;  // Never torn down: by the time of exit, too much that it needs is gone.
    if (game) return;
    game = new Driver(files, {});
    game->start();
}

BRINEHOLD_PLAYER_DATA small_world() {
    BRINEHOLD_PLAYER_DATA record;
    for (const char* name : {"gullhaven", "cannery_wharf"}) {
        DATA_marina& place = record.ref_MARINA.emplace_back();
        place.ID = name;
        place.BP_LOCK.resize(3);
    }
    record.ref_FLAG.resize(3);
    record.ref_POPULATION.resize(1);
    return record;
}

DATA_boat small_boat() {
    DATA_boat record;
    record.GEAR_TRAP.resize(2);
    record.MATERIAL.emplace_back().ID = "Hull";
    record.PROFILE.resize(1);
    return record;
}

}  // namespace

std::vector<Bytes> sound_files() {
    auto files = oldest_generation_files();
    const auto as = [&](char kind, const char* name) { return kind + files.at(name).bytes(); };
    return {as(user, "usr.txt"),         as(core, "core.txt"),        as(metrics, "metrics.txt"), as(logs, "logs.txt"),
            as(boat_file, "boat_0.txt"), as(boat_file, "boat_4.txt"), as(pins, "dat_4.txt")};
}

void try_file(const Bytes& bytes) {
    keep_a_game_running();
    if (bytes.empty()) return;
    OldestFile file(bytes.substr(1));
    PlayerState player;
    BRINEHOLD_PLAYER_DATA world = small_world();
    DATA_boat vessel = small_boat();
    std::vector<log_entry> days;
    const int kind = std::uint8_t(bytes[0]) % kinds;
    if (kind == boat_file) return exchange_boat(file, vessel);
    // The others pass over every failure.
    without_fail([&] {
        if (kind == user) exchange_user_data(file, player, world);
        if (kind == core) exchange_core_unlocks(file, world, 1);
        if (kind == metrics) exchange_daily_metrics(file, world, 1);
        if (kind == logs) exchange_logs(file, days);
        if (kind == pins) exchange_pins(file, vessel.PIN);
    });
}

}  // namespace brinehold
