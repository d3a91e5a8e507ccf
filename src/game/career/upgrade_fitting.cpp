/*
 * Buys, installs and removes the item shown in the upgrade viewer, for the docked boat. A purchase
 * runs through `add_gear`, which puts passive gear into the boat's inventory or marks other gear
 * as unlocked, and payment and saving follow only if that succeeds. Installing and removing first
 * check the rules for rigs, davits and permanent gear, then share `refit`, which changes the boat,
 * the buttons and the save.
 */
#include "engine/scene/object.h"
#include "game/boat/boat.h"
#include "game/career/upgrade.h"
#include "game/core/audio_manager.h"
#include "game/core/gear_data.h"
#include "game/core/gear_kinds.h"
#include "game/core/metadata_gear.h"
#include "game/save/save_manager.h"
#include "game/ui/guage.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

void tell(const char* message) { ui_hud::instance->info_stripe->send_message(message); }

/// These can be swapped for another of their kind at most, never taken off.
bool is_permanent(gear_type type) {
    return type == gear_type::engine || type == gear_type::insurance || type == gear_type::tow_service ||
           is_davit(type);
}

}  // namespace

void upgrade::toggle_buy_cash() {
    const int price = viewed()->profile.monetary_value;
    // When `can_pay` refuses the cash price, the purchase is tried in gold instead.
    if (!can_pay(Currency::cash, price)) return toggle_buy_gold();
    // The gear is added before the charge, so a refusal by `add_gear` costs nothing and saves
    // nothing.
    if (add_gear() && pay(Currency::cash, price)) SaveManager::instance->save_progress();
}

void upgrade::toggle_buy_gold() {
    const int price = viewed()->profile.gold_value;
    if (afford(Currency::gold, price) && add_gear() && pay(Currency::gold, price))
        SaveManager::instance->save_progress();
}

bool upgrade::add_gear() {
    boat& owned = docked_boat();
    const gear_type type = viewed()->metadata_gear->type;
    // Looking at the first item is enough, because this check keeps purchases from mixing types in
    // the inventory.
    if (!is_passive_gear(type)) {
        // Buying only unlocks such gear; fitting it is a separate step through `toggle_install`.
        viewed()->unlocked = true;
    } else if (!owned.gear_inventory.empty() && owned.gear_inventory.front()->metadata_gear->type != type) {
        tell("You can only carry one type of trap at a time.");
        return false;
    } else if (owned.add_gear(*viewed())) {
        AudioManager::instance->Play("fx_metal");
    } else {
        refuse_for_capacity();
        return false;
    }
    load_viewer();
    update_gear_capacity();
    return true;
}

void upgrade::refuse_for_capacity() {
    guage->flash();
    AudioManager::instance->Play("fx_error");
}

void upgrade::toggle_install() {
    const boat& owned = docked_boat();
    const gear_type type = viewed()->metadata_gear->type;
    if (is_rig(type) && !owned.gear_inventory.empty())
        return tell("You must sell your traps/gear before installing this rig.");
    // With a capacity of 100 and 80 in use, a rig that costs 20 still fits, while one that costs
    // 30 is refused.
    if (is_rig(type) && owned.gear_capacity < owned.current_gear_value + viewed()->profile.storage_cost)
        return refuse_for_capacity();
    if (is_davit(type) && owned.stored_boat) {
        AudioManager::instance->Play("fx_error");
        return tell("Launch your dinghy before changing the davit.");
    }
    refit(true);
}

void upgrade::toggle_uninstall() {
    const gear_type type = viewed()->metadata_gear->type;
    if (is_rig(type) && !docked_boat().gear_inventory.empty())
        return tell("You must sell your traps/gear before uninstalling this rig.");
    if (!is_permanent(type)) refit(false);
}

void upgrade::refit(bool installed) {
    boat& owned = docked_boat();
    owned.equip(viewed());
    AudioManager::instance->Play("fx_power_drill");
    // `installed` only picks the button to show; the `equip` call above is the same in both
    // directions.
    button_install->set_shown(!installed);
    button_installed->set_shown(installed);

    owned.calculate_metrics();
    owned.load();
    update_gear_capacity();
    owned.impulse(owned.impulse_point, 0);
    // Saved last, so that the save follows the change of gear and the new metrics.
    SaveManager::instance->save_progress();
}

}  // namespace brinehold
