/*
 * Shows the slide at index and hides the others, with an arrow on each side that has a slide left
 * to turn to.
 */
#include "game/ui/help_menu.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace brinehold {

void help_menu::load_metadata() {
    for (int place = 0; const auto& slide : slides) slide->set_shown(place++ == index);
    arrow_left->set_shown(index > 0);
    arrow_right->set_shown(index + 1 < std::ssize(slides));
}

void help_menu::toggle_left() {
    index = std::max(index - 1, 0);
    load_metadata();
}

void help_menu::toggle_right() {
    // Stops at the last slide instead of wrapping round.
    index = std::min(index + 1, int(slides.size()) - 1);
    load_metadata();
}

}  // namespace brinehold
