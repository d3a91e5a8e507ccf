/*
 * Runs a boat's life: building copies, loading and unloading its gear, parking it, and deriving
 * its figures from upgrade levels. `load` first clears the boat with `unload`, then connects its
 * parts, loads rigs and cargo and computes the metrics. What a boat does further depends on
 * `is_current`, since the player's boat alone gets its fishing gear and tender sensor loaded.
 * `deactivate` unloads it too, but leaves its cull sensor in the world.
 */
#include "game/boat/boat.h"

#include <algorithm>

#include "engine/graphics/world_text.h"
#include "engine/physics/body.h"
#include "engine/physics/floating_body.h"
#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/avatar.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_rules.h"
#include "game/boat/cargo.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/davit.h"
#include "game/boat/pickup_sensor.h"
#include "game/boat/rig_boat_controls.h"
#include "game/boat/tender_sensor.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/save/data_boat.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/rig.h"

namespace brinehold {

namespace {

// The texts in `get_perk_list` spell this out as 5%, so change both together.
constexpr float perk_yield_bonus = 0.05f;
constexpr float hull_density = 5000;
/// Boats with a hold of up to this many pounds earn full experience; beyond the largest, the rate falls no further.
constexpr float full_experience_hold = 1000, largest_counted_hold = 30000;

void set_physics(boat& hull, int layer, bool kinematic) {
    hull.object().layer = layer;
    // The floating body's object gets the same layer as the hull, so that the two never differ in
    // what they collide with.
    hull.floating_body->object().layer = layer;
    hull.rb->kinematic = kinematic;
}

}  // namespace

boat::boat() : VAR_data(std::make_shared<DATA_boat>()), VAR_data_temp(std::make_shared<DATA_boat>()) {}

void boat::on_enable() {
    // Other boats stop here, so enabling one does not disturb the captain's pose.
    if (!is_current()) return;
    GameManager::instance->player_avatar->Reset();
    if (ui_hud::instance->menu_state == menu_state::boat) reset_engine();
    if (stored_boat) stored_boat->show();
}

void boat::on_destroy() {
    // Once the boat has been parked, its sensor lives with the world's.
    if (cull_sensor && !cull_sensor->object().is_within(object())) cull_sensor->object().destroy();
}

boat& boat::make_copy() const {
    boat& copy = scene().build(builder);
    // Handing on the builder lets the copy be copied in its turn. No other field is carried over
    // here.
    copy.builder = builder;
    copy.object().set_parent(GameManager::instance->boat_group);
    copy.show();
    return copy;
}

void boat::load_local_references() {
    for (material_group& group : material_groups) group.load();
    if (!material_flag) material_flag = ui_hud::instance->flags_country.at(0);

    for (const auto* items : {&rigs, &engine, &extras, &traps, &gear_inventory})
        for (const GearPtr& item : *items) item->load_metadata();
    for (Ref<pin> deployed_pin : pin_list) deployed_pin->gear_data->load_metadata();

    if (names_container) {
        // Emptied first, so loading twice does not list a label twice.
        name_labels.clear();
        for (Object* child : names_container->children())
            if (WorldText* label = child->find<WorldText>()) name_labels.push_back(label);
    }
    for (const ProfilePtr& spot : fishing_spots) spot->parent_boat = this;
}

void boat::load() {
    deployed ? anchor_unlock() : anchor_lock();
    // Puts away what an earlier load left showing, so `load` can be called again on the same boat.
    // It has to come before the gear is loaded, or it would turn that off too.
    unload();

    floating_body->owner = this;
    floating_body->body = rb;
    floating_body->material_density = hull_density;
    controller->floating_body = floating_body;
    pickup_sensor->boat = this;

    // Only boats other than the player's show their cull sensor.
    cull_sensor->set_shown(!is_current());
    if (is_current()) {
        load_fishing_gear();
        // `unload` has just hidden this sensor, so it must be shown again here.
        if (tender_sensor) tender_sensor->show();
    }
    load_primary_rig();
    load_secondary_rig();
    GameManager::instance->rig_boat_controls->load(*this);

    set_name(boat_name);
    set_name_color(boat_name_color);
    set_name_font(boat_name_font_index);
    for (material_group& group : material_groups) group.update();
    load_cargo();
    update_rod_holders();

    calculate_metrics();
    if (sail_powered) {
        // Has to follow `calculate_metrics`, which sets `fuel_capacity` from the storage level.
        // Filling up earlier would use the figure from before an upgrade.
        current_fuel_capacity = fuel_capacity;
        out_of_fuel = false;
    }
    update_lights();
}

void boat::unload() {
    force_lights_off();
    stop_engine();
    rb->velocity = Vec3{0};
    for (const auto* slots : {&rigs, &extras})
        for (const GearPtr& slot : *slots)
            if (slot->rig) slot->rig->turn_off();
    // A dinghy may hang from it, or come back to it.
    if (davit_rig) davit_rig->rig->show();
    for (Ref<cargo> stack : cargoes) stack->hide();
    for (const ProfilePtr& spot : fishing_spots) spot->unload();
    if (tender_sensor) tender_sensor->hide();
}

void boat::deactivate() {
    unload();
    cull_sensor->object().set_position(object().position());
    // Taken out of the boat, the sensor no longer depends on whether the boat itself is shown.
    // From here on `on_destroy` has to remove it separately.
    cull_sensor->object().set_parent(GameManager::instance->cull_sensors);
    // A parked boat stays visible only while it is `stored`.
    set_shown(stored);
}

// Gives false while there is no `GameManager`, so it can be asked at any time.
bool boat::is_current() const { return GameManager::instance && GameManager::instance->current_boat.get() == this; }

void boat::start_driving() {
    driving = true;
    // Starts from the present position, so no place from an earlier trip is left in it.
    last_location = object().position();
}

void boat::anchor_lock() { rb->constraints = freeze::anchored; }

void boat::anchor_unlock() { rb->constraints = freeze::none; }

// The constraints are themselves the record of being anchored; any other combination counts as not
// anchored.
bool boat::anchored() const { return rb->constraints == freeze::anchored; }

void boat::disable_collision() { set_physics(*this, GameManager::layer_no_collision, true); }

void boat::enable_collision() { set_physics(*this, GameManager::layer_boat, false); }

void boat::set_center_of_mass(Vec3 offset) { rb->center_of_mass = offset; }

void boat::calculate_metrics() {
    // Bonuses are assigned from the perk flags rather than added up, so repeated calls do not
    // stack them.
    bonus_yield_crustacean = perk_crustacean_bonus ? perk_yield_bonus : 0;
    bonus_yield_fish = perk_fish_bonus ? perk_yield_bonus : 0;
    bonus_yield_shellfish = perk_shellfish_bonus ? perk_yield_bonus : 0;
    load_engine();

    crew_speed_modifier = crew_speed_at_level(crew_level);
    fuel_capacity = fuel_at_level(min_fuel_storage, max_fuel_storage, fuel_storage_level);
    fish_capacity = capacity_at_level(min_fish_storage, max_fish_storage, fish_storage_level);
    fish_quota = capacity_at_level(min_fish_quota, max_fish_quota, quota_fish_level);
    shellfish_quota = capacity_at_level(min_shellfish_quota, max_shellfish_quota, quota_shellfish_level);
    crustacean_quota = capacity_at_level(min_crustacean_quota, max_crustacean_quota, quota_crustacean_level);

    boat_deterioration_rate = wear_rate_at_level(hull_level);
    // Reaching the top hull level grants the perk, and nothing here takes it away again.
    if (hull_level == top_boat_level) perk_indestructible = true;
    // Based on the largest possible tank, so a fuel upgrade does not alter how far the hull lasts.
    hull_deterioration_distance = max_fuel_storage * float(hull_durability);
    // Caps health at 1 but does not repair: 0.4 stays 0.4.
    current_hull_health = std::min(current_hull_health, 1.0f);
    calculate_gear();
}

void boat::calculate_gear() {
    gear_capacity = capacity_at_level(min_gear_storage, max_gear_storage, gear_storage_level);
    // Summed from scratch each time. Gear that is out at a pin still takes up room: a primary rig
    // of 10, two items of 5 and one pin of 5 make 25. An unequipped primary rig counts for
    // nothing.
    current_gear_value = primary_rig_equipped ? primary_rig->profile.storage_cost : 0;
    for (const GearPtr& item : gear_inventory) current_gear_value += item->profile.storage_cost;
    for (Ref<pin> deployed_pin : pin_list) current_gear_value += deployed_pin->gear_data->profile.storage_cost;
}

float boat::get_exp_rate() const {
    // The smallest hold is used, so upgrading storage does not lower the rate. A hold of 1000 or
    // less gives 1, one of 4000 gives 0.25, and from 30000 upwards it stays at about 0.033.
    return std::min(1.0f, full_experience_hold / std::min(min_fish_storage, largest_counted_hold));
}

// Boats sold for gold are converted to cash, so that `get_sale_value` can add gear values to
// either kind.
int boat::list_price() const { return gold_only ? gold_value * cash_per_gold : cash_value; }

float boat::get_sale_value() const {
    int value = list_price();
    for (const auto* slots : {&rigs, &engine, &extras})
        for (const GearPtr& slot : *slots)
            if (slot->unlocked) value += slot->profile.get_resale_value();
    return float(value);
}

std::string boat::get_perk_list() const {
    std::string perks;
    // This flag may have been set by `calculate_metrics`, so the list is complete once that has
    // run. With no perks the text is empty.
    if (perk_indestructible) perks += "* Indestructible\n";
    if (perk_crustacean_bonus) perks += "* Crustacean bonus (+5% yield)\n";
    if (perk_fish_bonus) perks += "* Fish bonus (+5% yield)\n";
    if (perk_shellfish_bonus) perks += "* Shellfish bonus (+5% yield)\n";
    if (perk_2x_recreational_bonus) perks += "* 2x Recreational Fishing EXP Bonus\n";
    if (perk_gold_paint_bonus) perks += "* Gold paint bartar bonus (+5% sale)\n";
    return perks;
}

void boat::load_ui(Text& title_text, Image& stars, Text& class_text) const {
    title_text.text = title;
    class_text.text = class_type;
    // If there is no picture for the rating, the image keeps the sprite it had.
    if (const Sprite rating = ui_hud::instance->get_star(star_rating)) stars.sprite = rating;
}

}  // namespace brinehold
