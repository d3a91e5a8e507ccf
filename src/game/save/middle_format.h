#pragma once

#include <vector>

#include "engine/storage/typed_stream.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"

// The middle generation of saves, `core.pb` and `boat_<n>.pb`: typed values in a fixed order, without keys. They are
// read into today's records, so the game sees nothing of a file until all of it has been read. Damage throws
// StorageError.

namespace brinehold {

struct MiddleCore {
    BRINEHOLD_PLAYER_DATA record;
    std::vector<fish_level_data> fish_levels;
};

/// `places` are those of a new game: `marina_count` marinas and then the ports.
/// `with_levels` is for a file of version 6.0 or later.
MiddleCore read_middle_core(Bytes file, std::vector<DATA_marina> places, size_t marina_count, bool with_levels);
/// The file holds neither the sale index nor the names of the paint groups.
DATA_boat read_middle_boat(Bytes file, bool with_levels);

}  // namespace brinehold
