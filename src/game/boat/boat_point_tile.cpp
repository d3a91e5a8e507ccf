/*
 * Fills berth entries from a marina and takes the player from the chart to the berth or boat that
 * was picked. Both toggles first set the game's current marina, berth or boat and only then leave
 * the chart, so the next screen opens on the new choice.
 */
#include "game/boat/boat_point_tile.h"

#include "engine/base/format.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"

namespace brinehold {

namespace {

/// Only going back from the chart puts the world together again.
void leave_chart_for(menu_state screen) {
    ui_hud& hud = *ui_hud::instance;
    if (hud.map_menu->button_travel_here->shown()) hud.map_menu->cancel_quick_travel();
    // The target has to be stored before back(), which is not told where to go.
    hud.gameplay_menu_state = screen;
    hud.back();
}

}  // namespace

void boat_point_tile::load_metadata(brinehold::marina& owner, int index) {
    show();
    marina = owner;
    // An index beyond the marina's berths throws here.
    boat_point = owner.boat_points.at(index);
    boat_point->load_state(*circle_hud);

    box_boat->set_shown(bool(boat_point->boat));
    box_empty->set_shown(!boat_point->boat);
    if (boat_point->boat) return load_boat(*boat_point->boat);
    empty_text->text = boat_point->locked ? "Build pier spot for $" + format_grouped(boat_point->cost_cash) : "Vacant";
}

void boat_point_tile::load_boat(const boat& docked) { docked.load_ui(*boat_text, *icon_stars, *boat_class); }

void boat_point_tile::toggle_boat_point() {
    GameManager::instance->current_marina = marina;
    GameManager::instance->current_boat_point = boat_point;
    leave_chart_for(menu_state::dock);
}

void boat_tile::toggle_boat_tile() {
    GameManager& game = *GameManager::instance;
    if (marina) game.current_marina = marina;
    // A boat at sea has no berth, so this clears the current one. A missing marina, by contrast,
    // leaves the current marina as it was.
    game.current_boat_point = boat_point;
    game.set_current_boat(boat);
    if (!boat_point) boat->start_driving();
    leave_chart_for(boat_point ? menu_state::dock : menu_state::boat);
}

}  // namespace brinehold
