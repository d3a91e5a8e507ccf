/*
 * Removes the floating chest from the world, tells the player, counts it for the save and the
 * career, and then saves.
 */
#include "game/boat/bonus_chest.h"

#include "game/boat/boat.h"
#include "game/boat/pickup_sensor.h"
#include "game/career/career_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

void claim_bonus_chest() {
    const GameManager& game = *GameManager::instance;
    const ui_hud& hud = *ui_hud::instance;
    // The sensor forgets the pin before the chest is hidden, so that it does not hold on to a
    // chest that is gone.
    game.current_boat->pickup_sensor->forget(game.chest->find<pin>());
    game.chest->hide();

    hud.info_stripe->send_message(hud.icon_chest, "You've earned a chest! Claim your reward at the \"+\" menu.");
    AudioManager::instance->Play("fx_notify");
    ++SaveManager::instance->chest_basic_count;
    CareerManager::instance->add("total_chest_count", 1);
    SaveManager::instance->save_progress();
}

}  // namespace brinehold
