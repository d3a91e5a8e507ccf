/*
 * Reports a short touch as a tap where it began, and tells the map's touchbox when the pointer
 * enters or leaves.
 */
#include "stage/screens/zones/chart_area.h"

#include "engine/widgets/canvas.h"
#include "game/boat/touchbox.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"

namespace brinehold {

namespace {

/// Canvas units that a tapping finger may slip.
constexpr float tap_slop = 12;

}  // namespace

void ChartArea::lift(const Pointer& pointer, bool tapped) {
    // In canvas units: at scale 2, 30 pixels are 15, too far for a tap.
    const float slipped = glm::distance(pointer.position, pressed_at_) / scene().system<Canvas>().scale();
    if (tapped && slipped < tap_slop) on_tap(pressed_at_);
}

void ChartArea::enter() { ui_hud::instance->map_menu->touchbox->pointer_enter(); }

void ChartArea::leave() { ui_hud::instance->map_menu->touchbox->pointer_exit(); }

}  // namespace brinehold
