/*
 * Builds the pill-shaped lines of advice and answers two questions about where the player's boats
 * are, which can serve as conditions for showing a hint.
 */
#include "stage/screens/hints.h"

#include <algorithm>

#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/sensor_dock.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"

namespace brinehold {

Panel add_hint(Panel holder, Sprite symbol, std::string words, Color color) {
    const Panel hint = holder.pill();
    hint->blocks_pointer = false;
    hint.icon(std::move(symbol), 20).color(color);
    hint.label(std::move(words)).color(color).fit();
    return hint;
}

void add_beginners_hint(Panel holder, Sprite symbol, std::string words, std::function<bool()> apt) {
    constexpr int last_beginners_level = 2;
    // The level is tested first, so `apt` is no longer called once the level passes 2. At level 2
    // it still is.
    show_while(add_hint(holder, std::move(symbol), std::move(words)),
               [apt = std::move(apt)] { return SaveManager::instance->level <= last_beginners_level && apt(); });
}

bool has_boat_at_sea() {
    return std::ranges::any_of(DataManager::instance->owned_boats,
                               [](const auto& owned) { return owned->deployed && !owned->stored; });
}

bool lies_at_a_berth() {
    const Ref<boat> own = GameManager::instance->current_boat;
    const auto holds_it = [&own](const Ref<marina>& place) {
        return std::ranges::any_of(place->boat_points, [&own](const Ref<boat_point>& berth) {
            // A berth may have no sensor dock, so the pointer is tested before its boat is read.
            return berth->sensor_dock && berth->sensor_dock->boat == own;
        });
    };
    const DataManager& data = *DataManager::instance;
    // Testing `own` first matters: with no current boat, a dock whose boat is null would equal it
    // and count as a match.
    return own && (std::ranges::any_of(data.marina_list, holds_it) || std::ranges::any_of(data.port_list, holds_it));
}

}  // namespace brinehold
