#include "game/ui/screenshot.h"

#include "engine/scene/object.h"
#include "game/boat/touchbox.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void screenshot::toggle_screenshot() {
    ui_hud& hud = *ui_hud::instance;
    if (hud.menu_state == menu_state::screenshot) return hud.back();
    // A finger can lift on the way in just as another changes the screen, in the same frame.
    if (!can_be_photographed(hud.menu_state)) return;
    hud.overlay->fade("SCREENSHOT MODE");
    hud.switch_menu(menu_state::screenshot);
}

}  // namespace brinehold
