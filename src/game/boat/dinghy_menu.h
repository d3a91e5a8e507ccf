#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class fish_tile;

/// The screen for the dinghy on the current boat's davit, or for a boat alongside its tender.
class dinghy_menu : public Component {
public:
    Ref<Object> transfer, main_menu;
    Ref<Rect> content;
    Refs<fish_tile> fish_tiles;

    void load_metadata();
    void toggle_transfer();
    void toggle_transfer_back();
    void toggle_set_all_zero();
    void toggle_set_all_max();
    /// Moves the chosen pounds into the current boat's hold.
    void toggle_transfer_continue();
    /// Fills the dinghy's tank from the current boat's.
    void toggle_refuel();
    void toggle_drop_boat();
    /// The dinghy, or the boat alongside.
    static boat& other_boat();
};

}  // namespace brinehold
