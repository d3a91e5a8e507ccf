// The oldest generation's six kinds of file. The first byte chooses the kind.
#include "apps/driver/driver.h"
#include "engine/storage/memory_file_system.h"
#include "game/save/legacy_save.h"
#include "play/old_save_files.h"
#include "samples.h"

namespace brinehold {
namespace {

enum Kind : char { user, core, metrics, logs, boat_file, pins, kinds };

/// The readers look boats, places, species, gear and tackle up in the running game.
void keep_a_game_running() {
    static MemoryFileSystem files;
    static Driver* game = nullptr;  // Never torn down: by the time of exit, too much that it needs is gone.
    if (game) return;
    game = new Driver(files, {});
    game->start();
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
    BRINEHOLD_PLAYER_DATA world;
    world.SAVE();
    const int kind = std::uint8_t(bytes[0]) % kinds;
    if (kind == boat_file) {
        legacy_save::LEGACY_load_boat(file, 0);
        return;
    }
    // The others pass over every failure.
    without_fail([&] {
        if (kind == user) legacy_save::LEGACY_load_user_data(file, player, world);
        if (kind == core) legacy_save::LEGACY_load_core_unlocks(file, world);
        if (kind == metrics) legacy_save::LEGACY_load_daily_metrics(file, world);
        if (kind == logs) legacy_save::LEGACY_load_logs(file);
        if (kind == pins) legacy_save::load_pins(file);
    });
}

}  // namespace brinehold
