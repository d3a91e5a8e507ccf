/*
 * Runs the boat showroom: it pages through the boats on offer, shows the price and abilities of
 * one, and delivers a copy of it once it is paid for or claimed. load_metadata redraws the whole
 * screen from shop_index, and step moves that index. The buying methods end in start_delivery,
 * which sets delivering_ and leaves the rest to the add_boat routine. Until that routine has
 * passed the end of the frame, the index must not move, because the routine looks up the shown
 * boat again by it.
 */
#include "game/career/shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/flag.h"
#include "game/boat/rig_boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/career/career_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

// What fills each gauge: metres of fuel, pounds of hold and units of gear.
constexpr float full_fuel = 150000, full_hold = 10000, full_gear = 500;
constexpr Color lacking_ability{0.375f, 0.375f, 0.375f, 0.75f};

const Refs<boat>& boats_on_offer() { return DataManager::instance->boat_list_temp; }

// Also tells the player why when the answer is no, so call it only as part of a real attempt to
// buy.
bool has_room_for_a_boat() {
    const DataManager& fleet = *DataManager::instance;
    if (std::ssize(fleet.owned_boats) < fleet.get_boat_limit()) return true;
    ui_hud::instance->info_stripe->send_message(
        "You have reached the maximum amount of boats you can purchase. Buy pier space or sell your boat to make more "
        "room!");
    return false;
}

}  // namespace

// Sets the number at once but only the goal of the bar, which on_update then moves towards.
void shop_guage::load(int value, float ratio) {
    rank->text = std::to_string(value);
    target_fill = ratio;
}

void shop_guage::on_update() {
    // Each frame covers a share of the gap that is left: at 60 frames a second about 4%, so the
    // bar starts fast and slows down. Such a glide would never quite arrive, hence the jump to the
    // target once it is within 0.005.
    const float next = lerp(fill->fill(), target_fill, GameManager::deltaTime * 2.4f);
    fill->set_fill(std::abs(next - target_fill) < 0.005f ? target_fill : next);
}

// ---- Browsing

boat& shop::shown_boat() const { return *boats_on_offer().at(shop_index); }

void shop::load_metadata() {
    const int count = int(boats_on_offer().size());
    button_left->set_shown(shop_index > 0);
    button_right->set_shown(shop_index < count - 1);
    details->set_shown(count > 0);
    empty->set_shown(count == 0);
    ui_hud::instance->overlay->black_flash();
    rig_camera& camera = *GameManager::instance->rig_camera;
    camera.register_touchbox(touchbox);
    if (count == 0) return;

    boat& model = shown_boat();
    model.load();
    model.stop_engine();
    model.force_load_primary_rig(gear_type::rig_dredge);
    model.force_load_secondary_rig(gear_type::paravene);
    model.show();
    camera.orbit_target(model.min_camera_zoom);

    model.load_ui(*boat_title, *boat_stars, *boat_class);
    boat_description->text = model.description;
    boat_perks->text = model.get_perk_list();
    show_offer(model);
    show_abilities(model);
}

// Picks the buttons by how the boat is sold. A chest-only boat offers the claim button if it has
// been won, else the chest button; a gold-only boat offers gold alone. Others offer gold and, by
// level, cash or the unlock button: at level 5, a boat that requires level 8 shows the unlock
// button.
void shop::show_offer(boat& model) {
    const SaveManager& player = *SaveManager::instance;
    const bool won = player.claim_exclusive_boat && player.claim_exclusive_boat_id == model.object().name;
    const bool for_cash = !model.chest_only && !model.gold_only;
    const bool qualified = player.level >= model.level_requirement;

    button_promo->set_shown(model.display_promo);
    button_claim->set_shown(model.chest_only && won);
    button_buy_chest->set_shown(model.chest_only && !won);
    button_buy_gold->set_shown(!model.chest_only);
    button_buy_cash->set_shown(for_cash && qualified);
    button_unlock_level->set_shown(for_cash && !qualified);
    price_cash->text = "$" + format_grouped(model.cash_value);
    price_gold->text = std::to_string(model.gold_value);
    level->text = fmt::format("Lvl.{}", model.level_requirement);
}

void shop::show_abilities(boat& model) {
    // The label counts whole thousands of metres and the bar uses the exact value: 75,000 m reads
    // 75 and fills half.
    guage_fuel->load(int(model.min_fuel_storage / 1000), model.min_fuel_storage / full_fuel);
    guage_fish->load(int(model.min_fish_storage), model.min_fish_storage / full_hold);
    guage_gear->load(int(model.min_gear_storage), model.min_gear_storage / full_gear);

    const auto mark = [](Ref<Image> icon, bool able) { icon->color = able ? Color::white : lacking_ability; };
    // True if the boat takes at least one of the listed types, so a dredge alone lights the net
    // icon.
    const auto carries = [&](auto... types) { return (model.contains_gear(types) || ...); };
    mark(icon_trap, carries(gear_type::trap));
    mark(icon_rope, carries(gear_type::rig_long_line));
    mark(icon_net, carries(gear_type::rig_net, gear_type::rig_dredge, gear_type::rig_micro_dragger));
    mark(icon_spool, carries(gear_type::rig_gill_net));
    mark(icon_fishing, !model.fishing_spots.empty());
    mark(icon_boat, carries(gear_type::davit) || model.dinghy || model.super_dinghy);
}

void shop::step(int direction) {
    if (delivering_) return;
    // Hidden before the index moves; afterwards shown_boat would be the next boat, and the old one
    // would stay in view.
    shown_boat().hide();
    shop_index = std::clamp(shop_index + direction, 0, int(boats_on_offer().size()) - 1);
    load_metadata();
}

// ---- Buying

void shop::toggle_unlock_level() {
    ui_hud::instance->info_stripe->open_unlock_level_dialog(shown_boat().level_requirement, false);
}

// Falls back to gold when the cash is short.
void shop::toggle_buy_cash() {
    const int price = shown_boat().cash_value;
    if (!can_pay(Currency::cash, price)) return toggle_buy_gold();
    // Payment stands last in the chain, so a delivery under way or a full fleet stops the purchase
    // before anything is charged.
    if (!delivering_ && has_room_for_a_boat() && pay(Currency::cash, price)) start_delivery();
}

void shop::toggle_buy_gold() {
    const int price = shown_boat().gold_value;
    // The price is checked before the space, so the message about a full fleet goes only to a
    // player who can afford the boat.
    if (!delivering_ && afford(Currency::gold, price) && has_room_for_a_boat() && pay(Currency::gold, price))
        start_delivery();
}

void shop::toggle_claim() {
    // Cleared before the reload, so that show_offer no longer counts the boat as won and takes the
    // claim button away.
    SaveManager::instance->claim_exclusive_boat = false;
    SaveManager::instance->claim_exclusive_boat_id.clear();
    AudioManager::instance->Play("fx_cash_register");
    // Before the delivery, which takes the shared helm props back from the boat on show.
    load_metadata();
    start_delivery();
}

void shop::start_delivery() {
    delivering_ = true;
    // On the HUD, which no change of screen can hide, so that a boat that is paid for always arrives.
    ui_hud::instance->start_routine(add_boat());
}

Routine shop::add_boat() {
    GameManager& game = *GameManager::instance;
    game.flag->detach();
    game.rig_boat_controls->unload();
    co_await end_of_frame;
    // The routine does not wait again after this, so the player cannot step to another boat before
    // the copy is made.
    delivering_ = false;

    SaveManager& player = *SaveManager::instance;
    boat_point& berth = *game.current_boat_point;
    // A copy goes to the player, and the catalogue keeps its own boat on offer.
    boat& bought = shown_boat().make_copy();
    shown_boat().hide();
    // The boat takes the count as it was before: with sale_count at 7 it gets 7, and the next one
    // gets 8.
    bought.sale_index = player.sale_count++;
    bought.load_local_references();
    berth.boat = bought;
    berth.reposition_boat();
    game.set_current_boat(bought);
    bought.refuel();
    bought.repair();

    Refs<boat>& fleet = DataManager::instance->owned_boats;
    fleet.emplace_back(bought);
    // Overwritten with the fleet's size instead of raised by one, so the figure matches the boats
    // owned now.
    CareerManager::instance->overwrite("total_boat_count", float(fleet.size()));
    CareerManager::instance->add_log("You purchased the " + bought.title + ".");

    berth.dock();
    bought.deactivate();
    ui_hud::instance->switch_menu(menu_state::dock);
    // Last, once the boat is in the berth and in the fleet, so the save holds both.
    player.save_progress();
}

}  // namespace brinehold
