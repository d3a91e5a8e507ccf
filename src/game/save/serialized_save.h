#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class boat;

/// The file of the player record and the file of each owned boat. One that cannot be decoded is set aside and counts
/// as missing, and the player is told.
class serialized_save : public Component {
public:
    void save_core_data();
    void load_core_data();

    void save_boat(boat& owned);
    void load_boat(int sale_index);
    void load_boats();
    /// Deletes its file and takes it out of the game.
    void delete_boat(boat& owned);
    /// Takes it out of the game and leaves its file.
    void remove_from_game(boat& owned);
};

}  // namespace brinehold
