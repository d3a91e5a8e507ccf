#include "game/ui/screenshot.h"

#include "engine/scene/object.h"
#include "game/boat/touchbox.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void screenshot::toggle_screenshot() {
    ui_hud& hud = *ui_hud::instance;
    const bool entering = hud.menu_state != menu_state::screenshot;
    touchbox->set_shown(entering);
    content->set_shown(entering);
    if (!entering) return hud.back();
    hud.overlay->fade("SCREENSHOT MODE");
    hud.switch_menu(menu_state::screenshot);
}

}  // namespace brinehold
