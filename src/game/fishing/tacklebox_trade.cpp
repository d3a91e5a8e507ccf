/*
 * Handles the buttons that change what the player owns. A purchase checks the browsed item, takes
 * payment, and only then delivers, saves and redraws the window, so a failed payment leaves the
 * stock alone. Selling and uninstalling need the browsed item to match the installed one, as last
 * read by load_gear_window.
 */
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"
#include "game/fishing/tacklebox.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"

namespace brinehold {

using namespace angling;

namespace {

/// Only a pack of this many baits has the bulk price.
constexpr int bulk_pack = 10;

// The prices are for a whole pack, so the quantity is not multiplied in: 3 pays `single` once, 10
// pays `bulk` once.
int pack_price(int quantity, int single, int bulk) { return quantity == bulk_pack ? bulk : single; }

info_stripe& dialogs() { return *ui_hud::instance->info_stripe; }

}  // namespace

// Asked before payment, so that the player is not charged for an item the inventory has no entry
// for.
bool tacklebox::can_deliver_item() const {
    return !fishing_gear_data.isEmpty && manager().gear_inventory.contains(fishing_gear_data.id);
}

void tacklebox::toggle_buy_cash() {
    if (!can_deliver_item()) return;
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    if (pay_or_use_gold(Currency::fish_bucks, tier.cash, tier.gold)) deliver_item();
}

void tacklebox::toggle_buy_gold() {
    if (can_deliver_item() && pay(Currency::gold, fishing_gear_data.profile->gold)) deliver_item();
}

void tacklebox::deliver_item() {
    manager().store_gear(std::make_shared<brinehold::fishing_gear_data>(fishing_gear_data));
    SaveManager::instance->save_progress();
    load_gear_window();
}

void tacklebox::toggle_buy_bait_cash(int quantity) {
    if (!browsing_bait()) return;
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    if (pay_or_use_gold(Currency::fish_bucks, pack_price(quantity, tier.cash, tier.cash_bulk),
                        pack_price(quantity, tier.gold, tier.gold_bulk)))
        deliver_bait(quantity);
}

void tacklebox::toggle_buy_bait_gold(int quantity) {
    if (!browsing_bait()) return;
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    if (pay(Currency::gold, pack_price(quantity, tier.gold, tier.gold_bulk))) deliver_bait(quantity);
}

void tacklebox::toggle_buy_bait_blue_chip(int quantity) {
    if (!browsing_bait()) return;
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    if (try_pay(Currency::blue_chip, pack_price(quantity, tier.blue_chip, tier.blue_chip_bulk)))
        return deliver_bait(quantity);
    // Reached only when the payment was refused, so no bait is delivered on this path.
    dialogs().send_message("Insufficient funds. Buy blue chips!");
    go_to_store(Currency::blue_chip);
}

void tacklebox::deliver_bait(int quantity) {
    manager().add_bait(fishing_gear_data, quantity);
    SaveManager::instance->save_progress();
    load_gear_window();
}

void tacklebox::toggle_sell() {
    if (!browsing_installed()) return;
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    // The wear counted is that of the installed part, not of the browsed copy.
    const int price = tackle_resale_price(tier.cash, equipped_fishing_gear_data->health, tier.max_health);
    spot().uninstall_gear(fishing_gear_data);
    SaveManager::instance->apply_fish_cash_profit(float(price), true);
    SaveManager::instance->save_progress();
    // Also refreshes equipped_fishing_gear_data, which still points to the part just removed.
    load_gear_window();
}

void tacklebox::toggle_install() {
    const std::vector<TacklePtr>* owned = manager().gear_inventory.find(fishing_gear_data.id);
    // Owning none ends here without dialog or click. Otherwise the dialog receives the owned
    // pieces; this method installs nothing itself.
    if (!owned || owned->empty()) return;
    dialogs().open_gear_inventory_dialog(*owned);
    play("fx_click");
}

void tacklebox::toggle_uninstall() {
    if (!browsing_installed()) return;
    // Copies the installed part, so that its own health goes back to the inventory rather than the
    // browsed item's.
    manager().store_gear(std::make_shared<brinehold::fishing_gear_data>(*equipped_fishing_gear_data));
    spot().uninstall_gear(fishing_gear_data);
    SaveManager::instance->save_progress();
    load_gear_window();
    play("fx_click");
}

void tacklebox::toggle_trash() {
    spot().dismantle();
    SaveManager::instance->save_progress();
    // The whole screen is rebuilt, since the change affects the complete rig and not just the item
    // in the window.
    load_metadata();
    play("fx_click");
}

void tacklebox::toggle_install_downrigger() { dialogs().open_downrigger_prompt(); }

void tacklebox::toggle_unlock_level() {
    dialogs().open_unlock_level_dialog(fishing_gear_data.profile->level_requirement, true);
}

void tacklebox::open_loadout(int index) {
    if (manager().loadout_unlocked(index))
        dialogs().open_fishing_loadout_menu(index);
    else
        dialogs().open_purchase_fishing_loadout(index);
}

}  // namespace brinehold
