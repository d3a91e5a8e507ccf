/*
 * Connects ui_hud to the game's screens and then builds the menus and the other parts of the HUD.
 * The references are filled in first, so that builders and callbacks can go through ui_hud to
 * reach another screen. The boat, map, fishing and shop screens get a reference in this function
 * but no builder call.
 */
#include "stage/screens/hud/hud.h"

#include "engine/scene/bind.h"
#include "engine/widgets/canvas.h"
#include "game/boat/boat_controls.h"
#include "game/boat/dinghy_menu.h"
#include "game/boat/dock.h"
#include "game/boat/drone_controls.h"
#include "game/boat/marina_selection.h"
#include "game/career/purchase.h"
#include "game/career/results.h"
#include "game/career/shop.h"
#include "game/career/transfer.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/tacklebox.h"
#include "game/ui/background.h"
#include "game/ui/help_menu.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/overlay.h"
#include "game/ui/screenshot.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/minigame_menu.h"
#include "game/zones/tools.h"
#include "stage/areas.h"

namespace brinehold {

void build_hud(Stage& stage) {
    auto& hud = stage.single<ui_hud>();
    // The type of each field decides which screen is fetched, so a new screen needs just its field
    // added to one of the lists below. The fold runs from left to right, so screens are fetched in
    // the order in which they are listed.
    const auto enter = [&stage]<class... Screens>(Ref<Screens>&... fields) {
        ((fields = stage.single<Screens>()), ...);
    };
    enter(hud.background, hud.top_bar, hud.main_menu, hud.help_menu, hud.info_stripe, hud.overlay, hud.screenshot);
    enter(hud.boat_controls, hud.dock, hud.marina_selection, hud.dinghy_menu, hud.drone_controls);
    enter(hud.map_menu, hud.tools, hud.minigame_menu);
    enter(hud.fishing_controls, hud.tacklebox, hud.aquarium);
    enter(hud.results, hud.transfer, hud.shop, hud.purchase);
    fill_hud_icons(hud);
    // However a screen comes to offer nothing, the back key still leaves it by the back table.
    stage.scene().system<Canvas>().on_stranded_back.add(BIND(hud, back));

    build_background(stage);
    build_top_bar(stage);
    build_main_menu(stage);
    build_home(stage);
    build_settings(stage);
    build_help(stage);
    build_overlay(stage);
    build_screenshot_mode(stage);
    build_message_strip(stage);
    build_hud_pools(stage);
}

}  // namespace brinehold
