/*
 * Fills the first page with a tip and hides the social buttons, then rewrites the countdown in
 * each update.
 */
#include "game/ui/home.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

std::string reset_countdown(TimeSpan left) {
    // Days are folded into the hours, so 2 days and 3 hours read as 51h.
    return fmt::format("{}h {}m {}s until quota/reward resets", left.days() * 24 + left.hours(), left.minutes(),
                       left.seconds());
}

void home::load_metadata() {
    const int index = player().tip_index;
    // An index outside the list falls back to the first tip, so the list must hold at least one.
    tip_of_the_day->text = tips.at(index >= 0 && index < std::ssize(tips) ? std::size_t(index) : 0);
    for (const auto& social :
         {button_social_login, button_social_login_reward, button_app_invite, button_app_invite_reward})
        social->hide();
}

void home::toggle_map() { hud().switch_menu(menu_state::map); }
void home::toggle_help_guide() { hud().switch_menu(menu_state::help_menu); }

void home::on_update() {
    timespan = player().metric_reset_timestamp - now();
    timer->text = reset_countdown(timespan);
}

}  // namespace brinehold
