/*
 * Runs the info stripe windows for fishing gear: buying rod spots, downriggers and loadouts,
 * saving and loading a loadout, installing a part, and showing what the current rig can do. The
 * opening methods remember the spot, loadout or list of parts, and the answers apply it, mostly to
 * the current fishing profile. The fishing_profile member serves two purposes, a spot for sale in
 * one window and a stored loadout in another, so it is only meaningful after the matching window
 * has opened. Changes are followed by a save and a reload of the screens that show them.
 */
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/fishing/tacklebox.h"
#include "game/ui/fishing_gear_tile.h"
#include "game/ui/guage.h"
#include "game/ui/guage_fish_size.h"
#include "game/ui/info_stripe.h"
#include "game/ui/row_stack.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

// Needs a current fishing profile, as the pointer is used without a check.
fishing_profile& current_spot() { return *game().current_fishing_profile; }

void show_loadout_part(const fishing_gear_data& part, Text& title, Text& quantity) {
    // An empty part is not looked up. It gets a blank quantity and not a 0, as does a part the
    // inventory has no entry for.
    const auto* held = part.isEmpty ? nullptr : FishingManager::instance->gear_inventory.find(part.id);
    title.text = part.isEmpty ? "Empty" : part.get_title();
    quantity.text = held ? std::to_string(held->size()) : "";
}

void show_part(const info_stripe::PartInfo& info, const fishing_gear_data& part, std::string_view tension_stat) {
    info.title->text = part.isEmpty ? "Empty" : part.get_title();
    // A part without a profile gets an empty sprite, which clears the stars of the part shown
    // before.
    info.stars->sprite = part.profile ? hud().get_star(part.profile->star_rating) : Sprite{};
    info.health->load_fishing_gear_data(part, "health");
    info.max_tension->load_fishing_gear_data(part, tension_stat);
}

}  // namespace

// ---- Purchases

void info_stripe::open_purchase_fishing_slot(ProfilePtr spot) {
    open_window(*fishing_spot, Guard::on);
    fishing_profile = std::move(spot);
}

void info_stripe::toggle_buy_fishing_spot() {
    if (!charge(Currency::gold, fishing_spot_gold)) return;
    fishing_profile->locked = false;
    finish_rod_purchase();
}

void info_stripe::open_downrigger_prompt() { open_window(*purchase_downrigger); }

void info_stripe::toggle_buy_downrigger() {
    if (!charge(Currency::gold, downrigger_gold)) return;
    // Goes to the spot in use now, and not to the fishing_profile member, which may still hold
    // something from another window.
    current_spot().downrigger_enabled = true;
    finish_rod_purchase();
    hud().tacklebox->load_metadata();
}

// Shared by the spot and the downrigger. Call it after the purchase has been applied, because it
// reloads the controls, saves the progress and updates the rod holders from the new state.
void info_stripe::finish_rod_purchase() {
    queue_next();
    hud().fishing_controls->load_metadata();
    audio().Play("fx_power_drill");
    player().save_progress();
    current_boat().update_rod_holders();
}

void info_stripe::open_purchase_fishing_loadout(int index) {
    open_window(*fishing_loadout_purchase, Guard::on);
    fishing_loadout_index = index;
}

void info_stripe::toggle_buy_fishing_loadout() {
    if (!charge(Currency::gold, loadout_gold)) return;
    queue_next();
    audio().Play("fx_power_drill");
    // Assigns through the returned reference, for the index remembered when the window opened. It
    // must come before the save and the reload of the tacklebox.
    FishingManager::instance->loadout_unlocked(fishing_loadout_index) = true;
    player().save_progress();
    hud().tacklebox->load_metadata();
}

// ---- Loadouts

void info_stripe::open_fishing_loadout_menu(int index) {
    open_window(*fishing_loadout_menu, Guard::on);
    fishing_loadout_index = index;
    // From here on the member is the stored loadout and not a spot on the boat. The display, save
    // and load methods all work on it.
    fishing_profile = FishingManager::instance->loadout(index);
    update_fishing_loadout_display();
}

void info_stripe::update_fishing_loadout_display() {
    show_loadout_part(*fishing_profile->data_reel, *reel_title, *reel_quantity);
    show_loadout_part(*fishing_profile->data_rod, *rod_title, *rod_quantity);
    show_loadout_part(*fishing_profile->data_lure, *lure_title, *lure_quantity);
    show_loadout_part(*fishing_profile->data_line, *line_title, *line_quantity);
}

void info_stripe::toggle_fishing_loadout_save() {
    // The stored loadout is the target and the current spot the source; loading goes the other
    // way. The window stays open, so its labels are refreshed.
    fishing_profile->save_loadout(current_spot());
    update_fishing_loadout_display();
    player().save_progress();
    audio().Play("fx_click");
}

void info_stripe::toggle_fishing_loadout_load() {
    // Taken apart first, so that the loadout goes onto a bare rig and does not mix with the parts
    // that were on it.
    current_spot().dismantle();
    current_spot().load_loadout(*fishing_profile);
    player().save_progress();
    audio().Play("fx_click");
    audio().Play("fx_power_drill");
    hud().tacklebox->load_metadata();
    queue_next();
}

// ---- Installing a part

void info_stripe::open_gear_inventory_dialog(std::vector<TacklePtr> parts) {
    // Returns before the window opens: there would be nothing to install, and front() below needs
    // at least one part.
    if (parts.empty()) return;
    open_window(*gear_inventory);
    gear_inventory_data = std::move(parts);
    // The first part is selected from the start, so installing works without a tap on a row.
    current_gear_inventory_data = gear_inventory_data.front();
    release_rows(fishing_gear_tiles);
    RowStack rows(*gear_inventory_content, -part_row_height / 2, part_row_height);
    for (const TacklePtr& part : gear_inventory_data)
        rows.add(*ObjectManager::instance->fishing_gear_tile, fishing_gear_tiles).load_metadata(part);
    rows.finish(least_list_height);
    // Runs last, when the selection is set and all rows exist, so that their colours match it.
    update_gear_inventory_tiles();
}

void info_stripe::update_gear_inventory_tiles() {
    for (const auto& row : fishing_gear_tiles) row->update_color();
}

void info_stripe::toggle_install_fishing_gear() {
    // Cleared before the part is installed, since the windows here title a part with this flag as
    // Empty whatever else it holds.
    current_gear_inventory_data->isEmpty = false;
    current_spot().install_gear(current_gear_inventory_data);
    player().save_progress();
    toggle_stripe();
    audio().Play("fx_power_drill");
    hud().tacklebox->load_gear_window();
}

// ---- What the rig can do

void info_stripe::open_fishing_gear_info() {
    open_window(*fishing_gear_info, Guard::on);
    const brinehold::fishing_profile& spot = current_spot();
    show_part(fgi_reel(), *spot.data_reel, "max_tension");
    show_part(fgi_rod(), *spot.data_rod, "max_tension");
    show_part(fgi_line(), *spot.data_line, "max_tension");
    // The lure fills the same gauge from a stat of its own, unlike the other three parts.
    show_part(fgi_lure(), *spot.data_lure, "max_tension_lure");
    fgi_guage_action->load_fishing_gear_data(*spot.data_rod, "action");
    fgi_guage_line_length->load_fishing_gear_data(*spot.data_line, "line_length");
    fgi_guage_fish_size->load(*spot.data_lure);
    fgi_star_limitation->text = spot.get_lure_capabilities();
    // The three chances are read from the whole spot, where the gauges above each take a single
    // part.
    fgi_guage_bigboy_chance->load_fishing_profile(spot, "luck");
    fgi_guage_trophy_chance->load_fishing_profile(spot, "trophy_chance");
    fgi_guage_legendary_chance->load_fishing_profile(spot, "legendary_chance");
}

}  // namespace brinehold
