#include "stage/screens/hints.h"

#include <algorithm>

#include "game/boat/boat.h"
#include "game/core/data_manager.h"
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
    show_while(add_hint(holder, std::move(symbol), std::move(words)),
               [apt = std::move(apt)] { return SaveManager::instance->level <= last_beginners_level && apt(); });
}

bool has_boat_at_sea() {
    return std::ranges::any_of(DataManager::instance->owned_boats,
                               [](const auto& owned) { return owned->deployed && !owned->stored; });
}

}  // namespace brinehold
