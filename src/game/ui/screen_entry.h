#pragma once

#include "engine/scene/routine.h"
#include "game/ui/menu_state.h"

// The second half of a change of screen: with everything put away, what each screen brings out.
namespace brinehold {

class ui_hud;

Routine enter_screen(ui_hud& ui, menu_state state);
/// The main menu's pages, the store's and the guide.
void enter_menu(ui_hud& ui, menu_state state);
/// Puts the land and the boats away.
void hide_world();

}  // namespace brinehold
