// The preference store and the user data in it, as the file comes and with a checksum that lets it in.
#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/storage/memory_file_system.h"
#include "game/save/user_data.h"
#include "samples.h"

namespace brinehold {
namespace {

void try_store(const Bytes& file) {
    MemoryFileSystem folder;
    folder.files[Preferences::file_name] = file;
    Preferences store(folder);
    const bool damaged = store.condition() == Preferences::Condition::damaged;
    PlayerState player;
    if (has_user_data(store)) read_user_data(store, player);
    store.flush();
    require(Preferences(folder).condition() == Preferences::Condition::sound);
    require(!damaged || folder.files.at(std::string(Preferences::file_name) + ".damaged") == file);
}

}  // namespace

std::vector<Bytes> sound_files() {
    MemoryFileSystem folder;
    Preferences store(folder);
    std::vector<Bytes> bodies;
    const auto keep = [&] {
        constexpr size_t checksum_length = 8;
        store.flush();
        bodies.push_back(folder.files.at(Preferences::file_name).substr(checksum_length));
    };
    store.set_string("version_number", "5.18");
    store.set_string("timestamp_cloud", "6/1/2026 3:04:05 PM");
    store.set_float("cash", 250.75f);
    keep();
    write_user_data({.version_number = "6.1"}, store);
    keep();
    return bodies;
}

void try_file(const Bytes& file) {
    without_fail([&] {
        try_store(file);
        try_store(fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size())) + file);
    });
}

}  // namespace brinehold
