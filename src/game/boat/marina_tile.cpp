/*
 * Fills a marina's card from its data, points the shared marina page at that marina, and refreshes
 * a list of cards together with the count of owned marinas.
 */
#include "game/boat/marina_tile.h"

#include <algorithm>

#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/marina_selection.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

BerthImages marina_tile::circles() {
    return {&circle_hud_general, &circle_hud_A, &circle_hud_B, &circle_hud_C,
            &circle_hud_D,       &circle_hud_E, &circle_hud_F};
}

void marina_tile::load_metadata() {
    icon->sprite = marina->logo;
    location->text = marina->location;
    show_berth_states(*marina, circles());
    ui_hud::instance->show_flag(*flag_country, marina->flag_country_id);
    ui_hud::instance->show_flag(*flag_state, marina->flag_state_id);
    button_market_chart->show();
    button_boat->show();
}

// The logo and the text are copied from this card's own widgets, so load_metadata() has to have
// filled them first. Of the page's two panels one is shown and the other hidden.
void marina_tile::show_on_page(bool berths) {
    marina_selection& page = *ui_hud::instance->marina_selection;
    page.marina_tile->marina = marina;
    page.marina_tile->icon->sprite = icon->sprite;
    page.marina_tile->location->text = location->text;
    page.boat_list->set_shown(berths);
    page.market_prices->set_shown(!berths);
}

void marina_tile::toggle_marina_info() { marina->show_info(); }

void marinas::load_metadata() {
    // A marina counts as owned when it is not locked. The count runs over the whole marina list,
    // not over the cards shown here.
    const auto owned =
        std::ranges::count_if(DataManager::instance->marina_list, [](Ref<marina> place) { return !place->locked; });
    GameManager::instance->marina_unlock_count = int(owned);
    CareerManager::instance->overwrite("marina_count", float(owned));
    for (Ref<marina_tile> card : marina_tiles) card->load_metadata();
}

}  // namespace brinehold
