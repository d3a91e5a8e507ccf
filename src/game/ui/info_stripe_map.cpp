/*
 * Runs the info stripe windows that open from the map: ports and marinas, landmarks, fish stock,
 * the auto soak and the species card. The opening methods store the pin or species they show, and
 * the toggle methods act on that stored object, so an answer is only valid after its window was
 * opened. A place that is for sale shows prices and an unlock button, while one that is open shows
 * the travel and info buttons instead. Paid answers charge first, then change the world, save, and
 * move on to a reply or the next window.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/marina_selection.h"
#include "game/boat/marina_tile.h"
#include "game/boat/material_flag.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/ui/guage_fish_size.h"
#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

using namespace shorthand;

namespace {

constexpr int port_gold = 25, marina_gold = 50;

// With a custom price the gold is half a percent of the cash price, rounded up: 7500 in cash gives
// 37.5 and so 38 gold. Other ports cost the flat 25.
int port_gold_price(const marina& place) {
    return place.custom_price ? ceil_whole(float(place.cash_value) / 100 * 0.5f) : port_gold;
}

// Counts the whole catalogue and overwrites both totals, so calling it again does no harm and
// corrects a total that has drifted.
void count_unlocked_marinas() {
    const auto& marinas = catalogue().marina_list;
    game().marina_unlock_count = int(std::ranges::count_if(marinas, [](const auto& place) { return !place->locked; }));
    CareerManager::instance->overwrite("marina_count", float(game().marina_unlock_count));
}

/// An index without a word leaves the label as it is.
void write_word(Text& label, int index, std::initializer_list<const char*> words) {
    if (index >= 0 && index < std::ssize(words)) label.text = words.begin()[index];
}

}  // namespace

// ---- Marinas, ports and landmarks

void info_stripe::open_port_dialog(brinehold::pin& location) {
    open_window(*port, Guard::on);
    // Kept for the unlock, travel and info buttons, which all reach the marina through this pin.
    // The pin must have a marina, since it is used without a check.
    pin = location;
    marina& place = *location.marina;
    port_description->text = place.description;
    show_port_kind(place);
    hud().show_flag(*port_flag_country, place.flag_country_id);
    hud().show_flag(*port_flag_state, place.flag_state_id);
    port_city->text = place.location;
    port_name->text = place.title;
    port_logo->sprite = place.logo;
}

void info_stripe::show_port_kind(marina& place) {
    // One flag decides the whole layout: prices and the unlock button appear when the place is for
    // sale, travel and info when it is not, so the two sets do not show together.
    const auto show_as = [&](const std::string& kind, const Sprite& symbol, bool for_sale, int gold) {
        port_header->text = for_sale ? "UNLOCK " + kind : kind;
        port_icon->sprite = symbol;
        port_price_gold->text = std::to_string(gold);
        for (const auto& part : {port_prices, port_button_unlock}) part->set_shown(for_sale);
        for (const auto& part : {port_button_go_here, port_button_info}) part->set_shown(!for_sale);
    };
    // Hidden at first for all kinds; only the port branch below can bring it back.
    port_price_cash->hide();
    port_price_cash->text = "$" + std::to_string(place.cash_value);

    // A derrick or a trawler is a port too, for its berth, music and culling, so the narrower kinds come first.
    if (place.oil_derrick) {
        show_as("OIL DERRICK", hud().icon_oil_derrick, place.locked, port_gold);
    } else if (place.freezer_trawler) {
        // Not for sale whatever its lock says, so it gets the travel and info buttons, and the 0
        // stays hidden.
        show_as("FREEZER TRAWLER", hud().icon_freezer_trawler, false, 0);
    } else if (place.port) {
        // Adds to the label, so open_port_dialog must have set the plain description just before;
        // otherwise the sentence would pile up at each opening.
        port_description->text += " Only for repairs and offloading.";
        port_price_cash->set_shown(place.custom_price);
        show_as("PORT", hud().icon_anchor, place.locked, port_gold_price(place));
    } else {
        port_description->text += " Able to build new boats.";
        count_unlocked_marinas();
        show_as("MARINA", hud().icon_pier, place.locked, marina_gold);
        // The berth display is for unlocked marinas only.
        if (place.locked) return;
        port_hud->show();
        show_berth_states(place, port_circles());
    }
}

BerthImages info_stripe::port_circles() {
    return {&port_circle_hud_general, &port_circle_hud_A, &port_circle_hud_B, &port_circle_hud_C,
            &port_circle_hud_D,       &port_circle_hud_E, &port_circle_hud_F};
}

void info_stripe::toggle_port_unlock() {
    marina& place = *pin->marina;
    const bool is_marina = !place.port && !place.oil_derrick;
    // Cash is tried first, and only where a custom price exists. If that fails, the gold price
    // applies: a port at 7500 in cash can be had for 38 gold instead.
    const bool paid_in_cash = !is_marina && place.custom_price && try_pay(Currency::cash, place.cash_value);
    // When neither payment goes through, the place stays locked and nothing is saved.
    if (!paid_in_cash && !charge(Currency::gold, is_marina ? marina_gold : port_gold_price(place))) return;

    // Unlocked before the culling, the saves and the pop-up, so that all of them work with the new
    // state.
    place.locked = false;
    place.update_culling();
    if (is_marina) reward_new_marina(place);
    player().save_user_data();
    player().save_core_data();
    if (pin->pop_up) pin->pop_up->load_metadata();
    queue_next();
}

void info_stripe::reward_new_marina(const marina& place) {
    // Only a step up until the next marina window, where count_unlocked_marinas overwrites the
    // total with a full count. The new marina is therefore not counted twice.
    CareerManager::instance->add("marina_count", 1);
    material_flag* state_flag = hud().get_flag(place.flag_state_id);
    // A flag is announced once. A second marina in the same state, or a state without a flag, ends
    // here.
    if (!state_flag || state_flag->unlocked) return;
    state_flag->unlocked = true;
    send_message(state_flag->texture, '"' + state_flag->name + "\" flag unlocked!", [] { audio().Play("fx_flag"); });
}

void info_stripe::toggle_port_go_here() {
    hud().gameplay_menu_state = menu_state::dock;
    game().current_marina = pin->marina;
    // Arrival is at the first berth, so the marina must have at least one boat point.
    game().current_boat_point = pin->marina->boat_points.at(0);
    player().save_user_data();
    // A journey that is being plotted would take the step back for itself.
    if (hud().map_menu->button_travel_here->shown()) hud().map_menu->cancel_quick_travel();
    hud().back();
    toggle_stripe();
}

void info_stripe::toggle_port_info() {
    marina_selection& page = *hud().marina_selection;
    // The page gets its marina before it loads, or it would load with the one shown last.
    page.marina_tile->marina = pin->marina;
    page.load_metadata();
    page.barrier->show();
    page.show();
    hud().map_menu->hide();
    toggle_stripe();
}

void info_stripe::open_landmark_dialog(Sprite icon, const std::string& title, const std::string& description) {
    open_window(*landmark, Guard::on);
    button->show();
    landmark_icon->sprite = std::move(icon);
    landmark_title->text = title;
    landmark_description->text = description;
}

// ---- Stock

void info_stripe::open_fish_population_dialog() { open_window(*fish_population); }

void info_stripe::toggle_fish_population_yes() {
    if (!charge(Currency::blue_chip, restock_blue_chips)) return;
    audio().Play("fx_splash_emerge");
    ZoneManager::instance->restock_population();
    player().save_progress();
    reply("All fish populations have been restored!");
}

void info_stripe::toggle_fish_population_no() { toggle_stripe(); }

void info_stripe::open_surge_dialog(brinehold::metadata& species) {
    open_window(*fish_surge, Guard::on);
    // Holds the address and not a copy, so the species must outlive the window. The answer reads
    // the cost and the name from it again.
    metadata = &species;
    fish_surge_header->text = to_upper(species.name) + " SURGE";
    fish_surge_icon->sprite = species.sprite;
    fish_surge_value->text = std::to_string(species.fish_surge_cost);
}

void info_stripe::toggle_fish_surge_yes() {
    if (!charge(Currency::blue_chip, metadata->fish_surge_cost)) return;
    audio().Play("fx_splash_emerge");
    ZoneManager::instance->surge_population(*metadata);
    player().save_progress();
    reply("The " + metadata->name + " population has been boosted!");
}

// ---- The auto soak

void info_stripe::open_super_soak_dialog() {
    open_window(*super_soak, Guard::on);
    super_soak_cost->text = std::to_string(current_boat().blue_chip_cost);
}

void info_stripe::toggle_super_soak_yes() {
    // Declining and agreeing share the closing of the stripe and the queued payout, so agreeing
    // runs the other answer first and then soaks the pins.
    toggle_super_soak_no();
    hud().map_menu->super_soak_pins();
}

void info_stripe::toggle_super_soak_no() {
    toggle_stripe();
    hud().map_menu->queue_payout();
}

void info_stripe::open_cancel_soak_dialog() { open_window(*cancel_soak); }

void info_stripe::toggle_cancel_soak_yes() {
    toggle_stripe();
    hud().map_menu->cancel_auto_soak();
}

// ---- The species card

void info_stripe::open_fish_info(brinehold::metadata& species) {
    open_window(*fish_info);
    // Opens on the description side, whatever side was showing when the card was last closed.
    // toggle_fish_info relies on this to tell the first tap from the second.
    fish_info_description->show();
    fish_info_details->hide();
    fish_star_icon->sprite = hud().get_star(species.star_rating);
    fish_icon->sprite = species.sprite;
    fish_title->text = species.name;
    fish_description->text = species.description;
    fish_price->text = species.get_price();
    fish_depth->text = species.get_depth();
    fish_bait->text = species.get_bait();
    fish_gear->text = species.get_gear();
    fish_size->load(species);
    // Ratings count from 1 and the words from 0: 1 star gives VERY HIGH and 5 give RARE. A rating
    // of 0 becomes -1, and the label keeps its old text.
    write_word(*fish_abundance, species.star_rating - 1, {"VERY HIGH", "HIGH", "NORMAL", "LOW", "RARE"});
    // The words must stay in the order of the movement values, as the value itself is the index.
    write_word(*fish_migration, int(species.movement), {"8 hr", "30 min", "20 min", "10 min"});
}

void info_stripe::toggle_fish_info() {
    // The first tap turns the card over to the details, and the next one closes it.
    if (!fish_info_description->shown()) return toggle_stripe();
    fish_info_description->hide();
    fish_info_details->show();
}

}  // namespace brinehold
