/*
 * Prices the services for the docked boat and carries them out. Loading works out and stores each
 * price and ratio, then fills the labels and pointers from them. A service charges the stored
 * price, changes the boat, saves, and loads the screen again. Loading must therefore come before a
 * service, and again when another boat docks.
 */
#include "game/boat/maintenance.h"

#include <fmt/format.h>

#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_rules.h"
#include "game/boat/marina.h"
#include "game/boat/pointer.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

// The factor passed into the fuel and hull costs when the boat has insurance fitted. It is not
// passed to the gear's repair cost.
constexpr float insured_share = 0.5f;

void show_service(Text& price, Text& ratio, int cash, float level) {
    price.text = "$" + std::to_string(cash);
    // Rounds down, so a level of 0.999 reads 99% and a worn part does not pass for a whole one.
    ratio.text = std::to_string(floor_whole(level * 100)) + "%";
}

void point_at(Button& button, pointer& line, Ref<Object> part) {
    // A boat without this part gets no button, and its line gets an empty target.
    button.set_shown(bool(part));
    line.set_target(part);
}

}  // namespace

void maintenance::load_metadata() {
    const GameManager& game = *GameManager::instance;
    const boat& docked = *game.current_boat;
    game.rig_camera->register_touchbox(touchbox);

    calculate_prices();
    show_service(*refuel_price, *refuel_ratio, refuel_price_value, refuel_ratio_value);
    show_service(*repair_price, *repair_ratio, repair_price_value, repair_ratio_value);
    show_service(*repair_gear_price, *repair_gear_ratio, repair_gear_price_value, repair_gear_ratio_value);
    sell_price->text = "$" + std::to_string(boat_resale_price(docked.get_sale_value()));

    point_at(*button_refuel, *refuel_pointer, docked.pt_engine);
    point_at(*button_repair, *repair_pointer, docked.pt_hull);
    repair_gear_pointer->set_target(docked.pt_gear);
    button_repair_gear->hide();

    const marina& yard = *game.current_marina;
    promo_logo->set_shown(yard.flag_repair_bonus);
    promo_logo->sprite = yard.logo;
    promo_description->text = yard.description_perk;
}

void maintenance::calculate_prices() {
    const boat& docked = *GameManager::instance->current_boat;
    const float share = docked.gear_equipped(gear_type::insurance) ? insured_share : 1;
    // With 30 left of a capacity of 40 the ratio is 0.75, and the price is for the missing 10.
    refuel_ratio_value = docked.current_fuel_capacity / docked.fuel_capacity;
    refuel_price_value = refuel_cost(docked.fuel_capacity - docked.current_fuel_capacity, docked.cost_per_km, share);
    repair_ratio_value = docked.current_hull_health;
    repair_price_value = hull_repair_cost(docked.current_hull_health, docked.cash_value, share);

    float health = 0;
    repair_gear_price_value = 0;
    for (const GearPtr& item : docked.gear_inventory) {
        health += item->health;
        repair_gear_price_value += item->calculate_repair_cost();
    }
    // The mean health: items at 1 and 0.5 give 0.75. No gear counts as 1, which avoids dividing by
    // zero, and its price stays 0, which `pay` turns down.
    repair_gear_ratio_value = docked.gear_inventory.empty() ? 1 : health / float(docked.gear_inventory.size());
}

bool maintenance::pay(int price, const std::string& sound) {
    if (price <= 0) return false;
    // Gold is tried only after cash has failed, and a success in cash ends the test, so one
    // service is not charged in both.
    if (!try_pay(Currency::cash, price) && !try_pay(Currency::gold, service_cost_in_gold(price))) return false;
    AudioManager::instance->Play(sound);
    return true;
}

void maintenance::finish_service() {
    SaveManager::instance->save_progress();
    // Works the prices out again from the changed boat, so that a second press is not charged the
    // old price.
    load_metadata();
}

void maintenance::toggle_refuel() {
    // Payment comes first; when it fails, the boat, the save and the screen are left as they were.
    if (!pay(refuel_price_value, "fx_refuel")) return;
    const GameManager& game = *GameManager::instance;
    game.current_boat->refuel();
    // Copied rather than just switched on, so a service at a marina without the bonus takes it
    // away again. Hull repair does the same, while gear repair leaves it alone.
    game.current_boat->flag_repair_bonus = game.current_marina->flag_repair_bonus;
    finish_service();
}

void maintenance::toggle_repair() {
    if (!pay(repair_price_value, "fx_power_drill")) return;
    const GameManager& game = *GameManager::instance;
    game.current_boat->repair();
    game.current_boat->flag_repair_bonus = game.current_marina->flag_repair_bonus;
    finish_service();
}

void maintenance::toggle_repair_gear() {
    if (!pay(repair_gear_price_value, "fx_power_drill")) return;
    boat& docked = *GameManager::instance->current_boat;
    for (const GearPtr& item : docked.gear_inventory) item->repair();
    docked.impulse(docked.pt_gear, 0);
    finish_service();
}

void maintenance::toggle_sell_boat() {
    const boat& docked = *GameManager::instance->current_boat;
    info_stripe& strip = *ui_hud::instance->info_stripe;
    if (docked.stored_boat) {
        strip.send_message("You must unload your dinghy before selling this boat.");
        return AudioManager::instance->Play("fx_error");
    }
    // The same formula as the `sell_price` label, so the dialog and the screen agree on the sum.
    strip.sell_dialog->text = fmt::format("Sell your boat for ${}?", boat_resale_price(docked.get_sale_value()));
    strip.open_sell_dialog();
}

void maintenance::toggle_promo() {
    MobileServicesManager::instance->link(GameManager::instance->current_marina->promo_link);
}

}  // namespace brinehold
