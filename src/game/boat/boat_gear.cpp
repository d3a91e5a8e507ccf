/*
 * Fits gear to a boat and keeps its machinery and ropes in step with that choice. The equipped
 * flags on the slots are the source: equip() flips them, and the load functions derive
 * primary_rig, secondary_rig and their two flags from them before showing or hiding machinery. The
 * ropes belong to the GameManager rather than to the boat, so a boat with no rig fitted has to
 * hide them. Work on ropes that must wait for a frame or a physics step runs in routines started
 * on the manager.
 */
#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "engine/physics/rope.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/davit.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/rig.h"
#include "game/zones/rig_arm.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

namespace {

using RopePair = std::array<Ref<rope_controller>, 2>;

RopePair primary_ropes() {
    return {GameManager::instance->rope_rig_primary_left, GameManager::instance->rope_rig_primary_right};
}

RopePair secondary_ropes() {
    return {GameManager::instance->rope_rig_secondary_left, GameManager::instance->rope_rig_secondary_right};
}

void hide_ropes(const RopePair& pair) {
    for (Ref<rope_controller> side : pair) side->hide();
}

// Takes the pair by value, because the routine outlives the call that started it and a reference
// would dangle after the first wait. The ropes are reset once at once and again when the arms have
// their final pose.
Routine settle_ropes_routine(RopePair pair) {
    for (Ref<rope_controller> side : pair) side->rope->reset();
    // An arm that has just been shown takes its pose later in the frame, which would fling the gear.
    co_await end_of_frame;
    for (Ref<rope_controller> side : pair) {
        side->force_update_position();
        side->rope->reset();
    }
}

void settle_ropes(const RopePair& pair) { GameManager::instance->start_routine(settle_ropes_routine(pair)); }

void simulate_ropes(const RopePair& pair, bool on) {
    for (Ref<rope_controller> side : pair) side->rope->set_enabled(on);
}

// An item without metadata is of no type, so the searches below pass over it.
bool is_of(const GearPtr& item, gear_type type) { return item->metadata_gear && item->metadata_gear->type == type; }

bool is_davit(const GearPtr& item) { return is_of(item, gear_type::davit) || is_of(item, gear_type::super_davit); }

GearPtr first_of(const std::vector<GearPtr>& items, gear_type type) {
    const auto found = std::ranges::find_if(items, [&](const GearPtr& item) { return is_of(item, type); });
    return found == items.end() ? nullptr : *found;
}

// Searches from the back, so among several slots of one type the highest wins. The result is null
// when there is none.
GearPtr last_of(const std::vector<GearPtr>& items, gear_type type) {
    const auto found =
        std::ranges::find_if(items | std::views::reverse, [&](const GearPtr& item) { return is_of(item, type); });
    return found == std::ranges::rend(items) ? nullptr : *found;
}

// The micro dragger takes nets and dredges whatever rig they ask for. With the other rigs the item
// itself names the type it needs.
bool rig_takes(const gear_data& working_rig, const gear_data& item) {
    const metadata_gear& record = *item.metadata_gear;
    if (working_rig.metadata_gear->type == gear_type::rig_micro_dragger)
        return record.type == gear_type::net || record.type == gear_type::dredge;
    return record.required_gear_type == working_rig.metadata_gear->type;
}

// The order of the list decides between several fitting items. With no fit the rig stays bare.
void hang_first_fit(const gear_data& working_rig, const std::vector<GearPtr>& items) {
    const auto fit = std::ranges::find_if(items, [&](const GearPtr& item) { return rig_takes(working_rig, *item); });
    if (fit != items.end()) working_rig.rig->load_prop(**fit);
}

void fit_davit(boat& mother, davit& crane) {
    const Ref<davit> replaced = std::exchange(mother.davit_rig, crane);
    // A stored boat moves from the old crane to the new one. Loading the same crane again must not
    // hand the boat over to itself, hence the comparison.
    if (replaced && replaced != mother.davit_rig && mother.stored_boat) replaced->hand_over(crane);
}

/// The deck machinery of the working rig and of the paravene, as far as they are fitted.
Refs<rig> fitted_rigs(const boat& owner) {
    // The flag is tested before the pointer, because primary_rig and secondary_rig keep their last
    // value when the flag is cleared.
    Refs<rig> fitted;
    if (owner.primary_rig_equipped && owner.primary_rig->rig) fitted.push_back(owner.primary_rig->rig);
    if (owner.secondary_rig_equipped && owner.secondary_rig->rig) fitted.push_back(owner.secondary_rig->rig);
    return fitted;
}

}  // namespace

// Toggles gear that sits in a slot and stocks gear that is used up from the inventory. Either way
// load() runs at the end, so the boat on show matches the flags.
void boat::equip(GearPtr gear) {
    using enum gear_type;
    switch (gear->metadata_gear->type) {
        case rig_net:
        case rig_dredge:
        case rig_long_line:
        case rig_crab_block:
        case rig_micro_dragger:
        case rig_gill_net:
            // The other rigs are cleared first, so at most one working rig is fitted. The chosen
            // slot is spared, or the toggle below could never take it off.
            for (const GearPtr& slot : rigs)
                if (slot != gear) slot->equipped = false;
            primary_rig_equipped = gear->equipped = !gear->equipped;
            if (gear->equipped) primary_rig = gear;
            break;
        case trap:
        case net:
        case dredge:
        case long_line:
        // Each call stocks one more copy with a state of its own, and the item passed in is not
        // marked as equipped.
        case gill_net: gear_inventory.push_back(std::make_shared<gear_data>(*gear)); break;
        case paravene:
            secondary_rig_equipped = gear->equipped = !gear->equipped;
            if (gear->equipped) secondary_rig = gear;
            break;
        case engine:
            // Clears the chosen engine too, so the toggle below ends with it fitted and choosing
            // it again does not remove it. The this-> is needed because the enumerator engine
            // hides the field here.
            for (const GearPtr& slot : this->engine) slot->equipped = false;
            gear->equipped = !gear->equipped;
            break;
        case davit:
        case super_davit:
            // Both kinds of davit share one place, so fitting either takes off the other. As with
            // engines, choosing the fitted one again keeps it.
            for (const GearPtr& slot : extras)
                if (is_davit(slot)) slot->equipped = false;
            gear->equipped = !gear->equipped;
            break;
        case vr:
        case anchor:
        case super_anchor: break;
        default: gear->equipped = !gear->equipped;
    }
    load();
}

// Gear that needs no rig fits any boat. For the rest the flag is tested first, which keeps
// primary_rig from being read on a boat without one.
bool boat::equipment_fit(const gear_data& gear) const {
    return !gear.profile.rig_required || (primary_rig_equipped && rig_takes(*primary_rig, gear));
}

// Looks at the boat's slots and not at gear_inventory, and asks neither whether the slot is
// unlocked nor whether it is equipped.
bool boat::contains_gear(gear_type type) const {
    return first_of(extras, type) || first_of(rigs, type) || first_of(traps, type);
}

bool boat::gear_equipped(gear_type type) const {
    for (const auto* slots : {&extras, &rigs})
        if (const GearPtr slot = first_of(*slots, type)) return slot->equipped;
    return false;
}

// Compares addresses, so a copy of an equipped item, such as those in gear_inventory, gives false.
bool boat::gear_equipped(const gear_data& gear) const {
    for (const auto* slots : {&extras, &rigs, &engine})
        for (const GearPtr& slot : *slots)
            if (slot.get() == &gear) return gear.equipped;
    return false;
}

// Gives the first locked slot, or the last slot when all are unlocked. Of four slots with two
// unlocked it gives 2, with all unlocked 3, and an empty list gives -1.
int boat::get_index_next(const std::vector<GearPtr>& slots) {
    const auto locked = std::ranges::find_if(slots, [](const GearPtr& slot) { return !slot->unlocked; });
    return std::min(int(locked - slots.begin()), int(slots.size()) - 1);
}

bool boat::add_gear(const gear_data& gear) {
    // Filling the capacity exactly is allowed: with 90 of 100 used, a cost of 10 passes and 11 is
    // refused.
    if (gear_capacity < gear.profile.storage_cost + current_gear_value) return false;
    gear_inventory.emplace_back(std::make_shared<gear_data>(gear))->repair();
    calculate_gear();
    return true;
}

// Takes its own pointer, because a reference into gear_inventory would change under std::erase
// while it is still being compared.
void boat::remove_gear(GearPtr gear) {
    if (std::erase(gear_inventory, gear) > 0) calculate_gear();
}

// Rebuilds the flag from the slots. A slot without machinery is skipped even if equipped, and
// should several be equipped, the last one counts.
void boat::load_primary_rig() {
    primary_rig_equipped = false;
    for (const GearPtr& slot : rigs) {
        if (!slot->rig) continue;
        if (slot->equipped) {
            primary_rig = slot;
            primary_rig_equipped = true;
        } else {
            slot->rig->turn_off();
        }
    }
    if (!primary_rig_equipped) return hide_ropes(primary_ropes());

    rig& machinery = *primary_rig->rig;
    machinery.load(*primary_rig);
    // The old prop has to go before the next is hung. If nothing in the inventory fits, the rig is
    // thus left empty and not with its former gear.
    machinery.unload_prop();
    hang_first_fit(*primary_rig, gear_inventory);
    settle_ropes(primary_ropes());
    machinery.turn_on_rope();
}

// Among the extras only a paravene becomes the secondary rig. Other equipped extras just show
// their machinery, and a davit also becomes the boat's crane.
void boat::load_secondary_rig() {
    secondary_rig_equipped = false;
    for (const GearPtr& slot : extras) {
        if (slot->equipped && is_of(slot, gear_type::paravene)) {
            secondary_rig = slot;
            secondary_rig_equipped = true;
        } else if (slot->rig && slot->equipped) {
            slot->rig->show();
            if (is_davit(slot)) fit_davit(*this, *slot->rig->object().find_all<davit>(true).at(0));
        } else if (slot->rig) {
            slot->rig->turn_off();
        }
    }
    // Comes after the loop, since fit_davit() may just have handed the stored boat to another
    // crane.
    if (stored_boat) stored_boat->show();
    if (!secondary_rig_equipped || !secondary_rig->rig) return hide_ropes(secondary_ropes());

    rig& machinery = *secondary_rig->rig;
    machinery.load(*secondary_rig);
    machinery.load_prop(*secondary_rig);
    settle_ropes(secondary_ropes());
    machinery.turn_on_rope();
}

// Puts a rig on show whether or not it is fitted, by lending it the equipped flag while
// load_primary_rig() runs. The flags are taken back afterwards but the machinery stays visible.
void boat::force_load_primary_rig(gear_type type) {
    const GearPtr displayed = last_of(rigs, type);
    if (!displayed || !displayed->rig) return;

    const bool was_fitted = std::exchange(displayed->equipped, true);
    load_primary_rig();
    update_lights();
    // Hangs gear from the trap slots and not from the inventory, so the display does not depend on
    // what is in stock.
    hang_first_fit(*displayed, traps);
    displayed->rig->turn_on_rope();
    if (!was_fitted) displayed->equipped = primary_rig_equipped = false;
}

// Works for the paravene alone, and does nothing when it is already equipped.
void boat::force_load_secondary_rig(gear_type type) {
    const GearPtr displayed = type == gear_type::paravene ? first_of(extras, type) : nullptr;
    if (!displayed || displayed->equipped) return;

    displayed->equipped = true;
    load_secondary_rig();
    update_lights();
    displayed->equipped = secondary_rig_equipped = false;
}

void boat::reset_rigs() {
    for (Ref<rig> machinery : fitted_rigs(*this)) machinery->Reset();
    // The field is cleared before the pin is removed, so nothing that runs during the removal
    // finds it still set.
    if (const Ref<pin> first_end = std::exchange(longline_pin, nullptr)) {
        ui_hud::instance->boat_controls->drop_line->hide();
        remove_pin(*first_end);
    }
}

// On the manager, because the boat may be hidden until it becomes current.
void boat::reset_ropes() { GameManager::instance->start_routine(reset_ropes_routine(this)); }

Routine boat::reset_ropes_routine(Ref<boat> owner) {
    const auto rigged = {std::pair(owner->primary_rig_equipped ? owner->primary_rig : nullptr, primary_ropes()),
                         std::pair(owner->secondary_rig_equipped ? owner->secondary_rig : nullptr, secondary_ropes())};
    // Remembers which ropes were stopped, so that exactly those are started again even if the
    // equipment changes during the wait.
    std::vector<RopePair> paused;
    for (const auto& [slot, ropes] : rigged) {
        if (!slot) continue;
        simulate_ropes(paused.emplace_back(ropes), false);
        if (slot->rig) slot->rig->load(*slot);
    }
    // The ropes reach their new arms in the next step; a live one would whip across the gap.
    co_await physics_step;
    for (const RopePair& ropes : paused) simulate_ropes(ropes, true);
}

void boat::turn_off_ropes() {
    for (Ref<rig> machinery : fitted_rigs(*this)) machinery->turn_off_rope();
}

// Needs a primary rig with machinery and both arms, none of which is checked. The turbo trawler
// adds only a sound here.
void boat::retrieve_gear() {
    if (gear_equipped(gear_type::turbo_trawler)) AudioManager::instance->Play("fx_turbo");
    primary_rig->rig->arm_left->rope_controller->raise();
    primary_rig->rig->arm_right->rope_controller->raise();
}

void boat::gear_lowered() {
    if (primary_rig) ui_hud::instance->overlay->fade("GEAR LOWERED");
}

void boat::gear_raised() {
    if (primary_rig) primary_rig->rig->raise();
}

}  // namespace brinehold
