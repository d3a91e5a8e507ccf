/*
 * Signs the player in to the social network and rewards it. load_metadata prepares the service,
 * LOGIN asks for the login, and finish_login raises EVENT_logged_in on success.
 * SocialLoggedInHandler sends the gold, refreshes the home page and then saves, and expects the
 * HUD to be in place.
 */
#include "game/online/social_login.h"

#include <utility>

#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/home.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/reward_card.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

// The reward message spells out this number, so the two must change together.
constexpr int social_login_gold = 5;

SocialService& network() { return *online_services().social; }

void announce_game() {
    if (network().initialised())
        network().activate_app();
    else
        log_info("Failed to initialize the social network.");
}

}  // namespace

void social_login::load_metadata() {
    if (network().initialised())
        network().activate_app();
    else
        network().initialise(announce_game, [](bool /*game_shown*/) {});
}

void social_login::LOGIN() {
    // The answer can come after this component is gone, hence the check of self.
    network().log_in({"public_profile", "email"}, [self = Ref(this)](SocialLoginResult result) {
        if (self) self->finish_login(std::move(result));
    });
}

void social_login::finish_login(SocialLoginResult result) {
    // Kept for a failed login too; success is judged by the service, not by this result.
    VAR_login_result = std::move(result);
    if (!network().logged_in()) return log_info("Social login failed.");
    log_info("Logged in to the social network.");
    EVENT_logged_in();
}

void GameManager::SocialLoggedInHandler() {
    ui_hud& hud = *ui_hud::instance;
    hud.info_stripe->send_reward(
        {.shows = "icon_gold", .message = "You acquired 5 gold!", .gold = social_login_gold, .with_sound = true});
    hud.main_menu->home->load_metadata();
    SaveManager::instance->save_user_data();
}

}  // namespace brinehold
