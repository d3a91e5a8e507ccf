/*
 * Runs the info stripe windows that deal with the current boat: selling, towing, refuelling,
 * soaking traps, looking for a contract, saving, switching boats, dumping fish and buying the
 * drone. An opening method puts up its window and fills the labels, and the toggle methods answer
 * the taps. An answer that has a price or a condition settles that first and returns early when
 * refused, so a refusal leaves the game unchanged. What a window asks about waits in members such
 * as boat and fish_data, so the opening method must run before the answer.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/boat_rules.h"
#include "game/boat/customize.h"
#include "game/boat/dock.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/core/fish_data.h"
#include "game/core/metadata.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

/// In cash, and not rounded: only the window rounds it up.
float tow_fee(const boat& stranded) {
    // A boat worth 50010 owes about 2500.5: that amount is charged, while the window shows $2501.
    // With the tow service equipped the fee is 0, which toggle_tow_yes takes as nothing to charge.
    constexpr float share_of_price = 0.05f;
    return stranded.gear_equipped(gear_type::tow_service) ? 0 : float(stranded.cash_value) * share_of_price;
}

}  // namespace

void info_stripe::open_sell_dialog() { open_window(*sell); }

void info_stripe::toggle_sell_yes() {
    brinehold::boat& sold = current_boat();
    // Worked out while the boat still exists, because the reference must not be used once
    // delete_boat has run.
    const int price = boat_resale_price(sold.get_sale_value());
    // The berth and the game let go of the boat before it is deleted, so neither still points at
    // it. The berth is reloaded after it is emptied, so that it shows as free.
    game().current_boat_point->boat = nullptr;
    game().current_boat_point->load_metadata();
    game().set_current_boat(nullptr);
    player().delete_boat(sold);
    player().apply_cash_profit(float(price), true);
    player().save_user_data();
    hud().switch_menu(menu_state::dock);
    toggle_stripe();
}

void info_stripe::toggle_sell_no() {
    hud().switch_menu(menu_state::dock);
    toggle_stripe();
}

void info_stripe::open_mod_dialog() { open_window(*mod); }

void info_stripe::toggle_mods_yes() {
    hud().dock->customize->toggle_buy_gold();
    toggle_stripe();
}

void info_stripe::toggle_mods_no() {
    customize& screen = *hud().dock->customize;
    screen.button_buy_gold->hide();
    // Only the customize screen has a trial look to undo. Anywhere else this hides the gold button
    // and closes the stripe, without leaving the menu.
    if (hud().menu_state == menu_state::dock_customize) {
        current_boat().revert_visual_state();
        screen.forget_changes();
        hud().switch_menu(menu_state::dock);
    }
    toggle_stripe();
}

void info_stripe::open_radio_menu() {
    open_window(*radio_menu, Guard::on);
    radio_menu_timemachine_blue_chip_value->text = std::to_string(current_boat().blue_chip_cost);
}

void info_stripe::toggle_tow() { open_tow_dialog(); }

void info_stripe::open_tow_dialog() {
    open_window(*tow);
    const brinehold::boat& stranded = current_boat();
    // Blank with the tow service, since no fee is due. Otherwise rounded up, so the amount shown
    // is not below the one charged.
    tow_cash_value->text =
        stranded.gear_equipped(gear_type::tow_service) ? "" : fmt::format("(${})", ceil_whole(tow_fee(stranded)));
    // The same figure that toggle_refuel and toggle_time_machine charge.
    tow_blue_chip_value->text = std::to_string(stranded.blue_chip_cost);
}

void info_stripe::toggle_tow_yes() {
    brinehold::boat& stranded = current_boat();
    // Asked before the fee is taken, so a tow that has nowhere to go costs nothing.
    if (!stranded.find_tow_berth())
        return reply("There is no free berth to tow you to. Build a pier space or unlock another marina first.");
    // Due whatever the balance, which stops at zero.
    if (const float fee = tow_fee(stranded); fee > 0) player().apply_cash_penalty(fee, true);
    audio().Play("fx_horn");
    hud().overlay->black_flash();
    stranded.tow();
    toggle_stripe();
}

void info_stripe::toggle_tow_no() { toggle_stripe(); }

void info_stripe::toggle_refuel() {
    if (!charge(Currency::blue_chip, current_boat().blue_chip_cost)) return;
    current_boat().refuel();
    // Running dry put the throttle away.
    hud().boat_controls->load_metadata();
    player().save_progress();
    toggle_stripe();
}

void info_stripe::toggle_time_machine() {
    if (!charge(Currency::blue_chip, current_boat().blue_chip_cost)) return;
    current_boat().super_soak_pins();
    player().save_progress();
    reply("All traps from this boat have been super soaked! Enjoy a 3x yield bonus!");
}

void info_stripe::toggle_find_contract() {
    CareerManager& career = *CareerManager::instance;
    // There are three ways to end without an offer, each with its own reply: no free slot, no
    // marina in range, and a marina without a job. The slot check comes first, so no contract is
    // generated that could not be accepted.
    if (!career.contract_available())
        return reply("All contract slots have been filled. Complete or cancel contracts to make room for more.");
    const Ref<marina> nearest = current_boat().find_closest_marina();
    if (!nearest) return reply("Marina out of range (40 km minimum). Move closer to a owned marina to receive jobs.");
    const ContractPtr offer = career.generate_random_contract(*nearest);
    if (!offer) return reply("This marina has no jobs on offer.");
    open_contract_dialog(offer);
}

void info_stripe::toggle_save() {
    player().save_boat(current_boat());
    toggle_stripe();
}

void info_stripe::open_switch_boat(brinehold::boat& other) {
    // No window opens for the boat already in use or for one that is not deployed.
    if (other.is_current() || !other.deployed) return;
    open_window(*switch_boat);
    // Kept until the tap, when toggle_switch_boat makes it the current boat.
    boat = other;
    switch_boat_text->text = "Switch to the " + other.boat_name + "?";
}

void info_stripe::toggle_switch_boat() {
    // Must come first: current_boat() on the next line has to be the new boat.
    game().set_current_boat(boat);
    current_boat().start_driving();
    hud().switch_menu(menu_state::boat);
    toggle_stripe();
}

void info_stripe::open_dump_fish(FishPtr stack) {
    open_window(*fish_dump);
    // The text below reads fish_data and not stack, which has been moved from by then.
    fish_data = std::move(stack);
    fish_dump_dialog->text =
        fmt::format("Dump {} lbs of {} back into the ocean? This will free up storage and replenish quota.",
                    fish_data->quantity, fish_data->metadata->name);
}

void info_stripe::toggle_dump_fish() {
    current_boat().dump_fish(fish_data);
    // Reloaded after the dump, so that the controls list what is left in the boat.
    hud().boat_controls->load_inventory();
    audio().Play("fx_splash_emerge");
    player().save_boat(current_boat());
    toggle_stripe();
}

void info_stripe::open_drone_purchase() { open_window(*drone_purchase); }

void info_stripe::toggle_buy_drone() {
    if (!charge(Currency::gold, drone_gold)) return;
    player().drone_unlocked = true;
    player().save_user_data();
    toggle_stripe();
}

}  // namespace brinehold
