/*
 * Moves catch from pins and single fish into the hold and keeps the books on it. Every catch
 * passes through allow_catch(), which weighs it against the quota left for its kind and the room
 * left aboard, and only the part taken is stowed and counted. Two tallies run side by side:
 * current_fish_value is the weight in the hold, while the quota counters can be reset without
 * touching the fish.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/graphics/particle_system.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_rules.h"
#include "game/boat/pickup_sensor.h"
#include "game/career/career_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/rope_controller.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

// One banknote for every 50 pounds, within limits: 300 pounds would give 6 and is raised to 10,
// 1200 gives 24, and 5000 would give 100 and is cut to 50.
constexpr int pounds_per_banknote = 50, fewest_banknotes = 10, most_banknotes = 50;

// These words also form the career keys, such as "total_fish_count", so rewording them for the
// messages would change what is counted.
std::string kind_name(fish_type kind) {
    switch (kind) {
        case fish_type::crustaceans: return "crustacean";
        case fish_type::shellfish: return "shellfish";
        default: return "fish";
    }
}

enum class Source { hauled_gear, single_catch };

// Quota and storage are tested separately, so one catch that breaks both limits sends both
// messages.
void report_excess(const Allowance& allowance, fish_type kind, Source source) {
    info_stripe& strip = *ui_hud::instance->info_stripe;
    if (allowance.over_quota) {
        const bool by_the_load = source == Source::hauled_gear && kind != fish_type::fish;
        strip.send_message(
            "You have reached your " + kind_name(kind) + " quota" +
            (by_the_load ? " and excess fish have been returned to sea." : ". Excess fish have been dumped back.") +
            " Wait for the quota to reset or upgrade your IFQ.");
    }
    if (allowance.over_storage)
        strip.send_message(
            "You have exceeded the max storage for this boat and excess fish have been returned to sea. Sell fish or "
            "upgrade your storage capacity.");
}

void throw_money(ParticleSystem& money, const rope_controller& rope, int count) {
    money.object().set_position(rope.load_point_spawnpoint->position());
    ObjectManager::instance->explode(money, count);
}

}  // namespace

// The counter in the result stands for the boat's own, so callers change the boat through it even
// when they hold the Quota as const.
boat::Quota boat::quota_for(fish_type kind) {
    switch (kind) {
        case fish_type::crustaceans: return {crustacean_quota, current_crustacean_quota, bonus_yield_crustacean};
        case fish_type::shellfish: return {shellfish_quota, current_shellfish_quota, bonus_yield_shellfish};
        default: return {fish_quota, current_fish_quota, bonus_yield_fish};
    }
}

// Adds to the stack of the species, starting one at zero if needed, and keeps current_fish_value
// equal to the sum of the stacks. It checks no limit and leaves the quota alone, so callers ask
// allow_catch() first.
void boat::stow(metadata& species, int pounds) {
    FishPtr& stack = fish_inventory[species.id];
    if (!stack) stack = std::make_shared<fish_data>(species, 0);
    stack->quantity += pounds;
    current_fish_value += pounds;
}

int boat::pick_up_pin(pin& hauled, float modifier, bool remove) {
    const ui_hud& hud = *ui_hud::instance;
    int hauled_pounds = 0;
    for (const auto& [species_id, stack] : OrderedMap(hauled.fish_inventory)) {
        metadata& species = *stack->metadata;
        const Quota quota = quota_for(species.type);
        const int pounds = int(std::floor(float(stack->quantity) * modifier));
        // The bonus is added before the limits apply, so it uses up quota and room like any other
        // catch. With 101 pounds, a modifier of 0.5 and a bonus of 0.25, 50 pounds are hauled, 12
        // are added and 62 are offered.
        const Allowance allowance = allow_catch(pounds + int(quota.bonus_yield * float(pounds)),
                                                quota.limit - quota.counted, fish_capacity - current_fish_value);
        quota.counted += allowance.taken;
        if (allowance.taken > 0) {
            stow(species, allowance.taken);
            CareerManager::instance->add(species.id, float(allowance.taken));
            CareerManager::instance->add("total_" + kind_name(species.type) + "_count", float(allowance.taken));
            hud.overlay->queue(species, allowance.taken);
        }
        report_excess(allowance, species.type, Source::hauled_gear);
        // Sums what was hauled, without the bonus and regardless of the limits. The result can
        // therefore be above zero when nothing was stowed.
        hauled_pounds += pounds;
    }

    // Gear with no health left is removed even if the caller wanted to keep it. Otherwise the pin
    // is emptied before its next payout is worked out, so the old catch cannot be hauled twice.
    if (remove || hauled.gear_data->health == 0) {
        remove_pin(hauled);
    } else {
        hauled.fish_inventory.clear();
        ZoneManager::instance->calculate_trap_payout(hauled);
    }
    hud.boat_controls->load_inventory();
    hud.overlay->payout();
    SaveManager::instance->save_progress();
    return hauled_pounds;
}

void boat::add_fish(metadata& species, int quantity, bool use_quota) {
    const Quota quota = quota_for(species.type);
    // Without use_quota only the storage limits the catch, but what is taken still adds to the
    // counter.
    const int quota_left = use_quota ? quota.limit - quota.counted : std::numeric_limits<int>::max();
    const Allowance allowance = allow_catch(quantity, quota_left, fish_capacity - current_fish_value);
    quota.counted += allowance.taken;
    if (allowance.taken > 0) stow(species, allowance.taken);
    report_excess(allowance, species.type, Source::single_catch);
}

void boat::dump_fish(const FishPtr& stack) {
    const metadata& species = *stack->metadata;
    // Ignores a stack that is no longer the one in the hold, so dumping the same stack twice
    // cannot lower the quota counter twice.
    if (fish_inventory.get(species.id) != stack) return;
    quota_for(species.type).counted -= stack->quantity;
    fish_inventory.erase(species.id);
    flush_inventory();
}

// Sums the hold anew instead of subtracting, which puts the total right whatever was changed
// before.
void boat::flush_inventory() {
    current_fish_value = 0;
    for (const auto& [species_id, stack] : fish_inventory) current_fish_value += stack->quantity;
}

void boat::reset_counters() {
    current_fish_quota = current_crustacean_quota = current_shellfish_quota = 0;
    SaveManager::instance->save_boat(*this);
}

void boat::flush_rig_pin() {
    // The pin is detached before it is picked up, so the boat no longer counts as towing it.
    // Towing is ended below even when there was no pin.
    if (const Ref<pin> towed = std::exchange(rig_pin, nullptr)) {
        const int pounds = pick_up_pin(*towed, 1, true);
        if (pounds > 0)
            start_routine(make_it_rain(std::clamp(pounds / pounds_per_banknote, fewest_banknotes, most_banknotes)));
        pickup_sensor->show();
    }
    end_towing();
}

Routine boat::make_it_rain(int count) {
    throw_money(*ObjectManager::instance->dollar_explosionFX_left, *GameManager::instance->rope_rig_primary_left,
                count);
    // The two sides burst one after the other, with the end of the frame between them.
    co_await end_of_frame;
    throw_money(*ObjectManager::instance->dollar_explosionFX_right, *GameManager::instance->rope_rig_primary_right,
                count);
}

}  // namespace brinehold
