/*
 * Drives the shop pages, where gold buys chests and blue chip tokens and some gold is given free.
 * A chest is paid for by raising the player's pending count, after which the loot scene is loaded
 * from that count and the menu switches to it. That order matters, since the scene copies the
 * count when it loads.
 */
#include "game/career/purchase.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/career/loot_scene.h"
#include "game/core/game_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

void go_to(menu_state screen) { ui_hud::instance->switch_menu(screen); }
loot_scene& chest_scene() { return *GameManager::instance->loot_scene; }

}  // namespace

void purchase::load_metadata() {
    const SaveManager& player = *SaveManager::instance;
    // The countdown shows only until the timed chest is primed, which loading the basic chests
    // also does.
    basic_chest_timer->set_shown(!player.timed_basic_chest_primed);
    claim_basic->set_shown(player.chest_basic_count > 0);
    claim_pro->set_shown(player.chest_pro_count > 0);
    claim_elite->set_shown(player.chest_elite_count > 0);
    // The rating tile and the social page take turns: claiming the reward swaps one for the other.
    center_tile_rating->set_shown(!player.reward_rating_claimed);
    social_page->set_shown(player.reward_rating_claimed);
}

void purchase::on_update() {
    const SaveManager& player = *SaveManager::instance;
    // The countdown is refreshed only while it can be seen and still matters.
    if (!chests->shown() || player.timed_basic_chest_primed) return;
    timespan = player.basic_chest_time_stamp - now();
    // Uses the total hours, so a wait of one day and two hours reads 26h and not 2h.
    basic_chest_timer_text->text = timespan <= TimeSpan{} ? "Tap Home Menu to check!"
                                                          : fmt::format("{}h {}m {}s", int(timespan.total_hours()),
                                                                        timespan.minutes(), timespan.seconds());
}

void purchase::toggle_gold() { go_to(menu_state::purchase_gold); }
void purchase::toggle_cash() { go_to(menu_state::purchase_cash); }
void purchase::toggle_chests() { go_to(menu_state::purchase_chest); }
void purchase::toggle_earn_gold() { go_to(menu_state::purchase_earn); }
void purchase::toggle_blue_chip() { go_to(menu_state::purchase_blue_chip); }

// ---- Chests

bool purchase::buy_chest(chest_type kind, int price) {
    // The count rises only after the payment has gone through.
    if (!pay(Currency::gold, price)) return false;
    ++loot_scene::pending(kind);
    return true;
}

void purchase::toggle_basic_chest() {
    // A pending chest is opened free of charge. Only at 0 is one bought, and a refused payment
    // ends the visit here.
    if (loot_scene::pending(chest_type::basic) <= 0 && !buy_chest(chest_type::basic, basic_chest_gold)) return;
    chest_scene().load_basic_chest();
    go_to(menu_state::loot);
}

void purchase::toggle_pro_chest() {
    if (loot_scene::pending(chest_type::pro) <= 0 && !buy_chest(chest_type::pro, pro_chest_gold)) return;
    chest_scene().load_pro_chest();
    go_to(menu_state::loot);
}

void purchase::toggle_elite_chest() {
    // Buys a chest even when some are pending: with 2 waiting, the scene then loads 3. The pending
    // ones alone are opened through the claim.
    if (buy_chest(chest_type::elite, elite_chest_gold)) claim_elite_chests();
}

void purchase::claim_elite_chests() {
    chest_scene().load_elite_chest();
    go_to(menu_state::loot);
}

// ---- Tokens and free gold

void purchase::buy_tokens(TokenPack pack) {
    // No tokens are given and no message is sent unless the gold was paid.
    if (!pay(Currency::gold, pack.gold)) return;
    SaveManager::instance->apply_blue_chip_profit(pack.tokens, true);
    // The berth screen refills itself when it is next opened. At sea there is none to refresh.
    ui_hud::instance->info_stripe->send_message(fmt::format("You obtained {} Blue Chip Tokens!", pack.tokens));
}

void purchase::toggle_center_tile() {
    // Does nothing once the rating reward has been claimed.
    if (!SaveManager::instance->reward_rating_claimed) ui_hud::instance->info_stripe->open_rating_dialog();
}

const std::string& purchase::tidepost_link() const {
    return scene().platform().device->kind() == PlatformKind::ios ? app_link_tidepost_ios : app_link_tidepost_android;
}

void purchase::toggle_tidepost() {
    // The link opens on every tap, but the gold is paid only on the first.
    MobileServicesManager::instance->link(tidepost_link());
    SaveManager& player = *SaveManager::instance;
    if (player.reward_play_tidepost) return;
    // Set before the gold is paid, so the reward is already marked as taken when the profit is
    // applied.
    player.reward_play_tidepost = true;
    player.apply_gold_profit(tidepost_reward_gold, true);
    // The amount is written out in the text, so it must be changed together with the constant.
    ui_hud::instance->info_stripe->send_message("Thanks for checking out Tidepost! Here is 3 gold!");
}

}  // namespace brinehold
