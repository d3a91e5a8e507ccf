// The middle generation's core.pb and boat files.
#include "game/save/middle_format.h"
#include "play/old_save_files.h"
#include "samples.h"

namespace brinehold {

std::vector<Bytes> sound_files() {
    std::vector<Bytes> files;
    for (const auto& [name, bytes] : middle_generation_files(true)) files.push_back(bytes);
    return files;
}

void try_file(const Bytes& file) {
    // Only a boat's file begins with a text.
    if (std::holds_alternative<std::string>(StreamReader(file).read_value())) {
        read_middle_boat(file, true);
        return;
    }
    std::vector<DATA_marina> places(2);
    places[0].ID = "gullhaven";
    places[0].BP_LOCK.resize(2);
    places[1].ID = "cannery_wharf";
    read_middle_core(file, places, 1, true);
}

}  // namespace brinehold
