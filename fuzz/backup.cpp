// The backup of the user data. Whatever is restored must survive being backed up again.
#include "game/save/user_data.h"
#include "samples.h"

namespace brinehold {

std::vector<Bytes> sound_files() {
    return {encode_backup({.version_number = "6.1", .username = "Ahab"}), encode_backup({.version_number = "5.17"})};
}

void try_file(const Bytes& file) {
    const PlayerState restored = decode_backup(file, {});
    require(without_fail([&] { return decode_backup(encode_backup(restored), {}); }) == restored);
}

}  // namespace brinehold
