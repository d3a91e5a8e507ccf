/*
 * Turns a species' catalogue record into play: its derived odds and prices, whether it bites, what
 * fish is landed and how it suits commercial gear. load_metadata has to run first, since the hook
 * chances, the preferred bait and the size table are all set there. For rod fishing, check_tackle
 * decides on a bite from the spot's tackle and the lure's place, and generate_fish then draws a
 * fish and writes it into the spot's record. The remaining methods build the texts of the species
 * card.
 */
#include "game/core/metadata.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/fishing/lure_trolling.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

// What a star rating fixes for a species. derive_values copies a row into the species, overwriting
// any earlier values except a tiny zone size.
struct Rarity {
    int surge_cost;
    float hook_chance, abundance, recovery_rate;
    fish_zone_size zone_size;
};

/// By star rating, from one star.
constexpr std::array<Rarity, 5> rarities{{
    {5, 0.5f, 3, 0.3f, fish_zone_size::very_large},
    {7, 0.4f, 2, 0.25f, fish_zone_size::large},
    {9, 0.3f, 1, 0.2f, fish_zone_size::normal},
    {12, 0.25f, 0.75f, 0.15f, fish_zone_size::normal},
    {15, 0.1f, 0.5f, 0.1f, fish_zone_size::normal},
}};

// Multiplies the idle hook chance of species that prefer trolling, while the shark factor below
// divides both chances.
constexpr float trolling_preference = 1.5f;
constexpr float shark_wariness = 3;
constexpr float price_spread = 0.1f;
constexpr float least_proximity = 0.1618f;
constexpr float full_chance_distance = 15;  ///< Metres out, from where the boat no longer puts fish off.
constexpr float wrong_bait_yield = 0.33f;
constexpr float shark_size_spread = 5;  ///< In band widths.
constexpr float bucks_per_exp = 0.36f, bucks_per_pound = 0.1618f;
constexpr float model_length_inches = 36;
constexpr int nearest_distance_trigger = 7, farthest_distance_trigger = 19;

// Five-star fish accept a single bait, others two or three. At the bottom, for example, five stars
// take crab only, and four stars take shellfish or crab. Anything that is not a fish gets `none`,
// which get_bait shows as a dash.
std::vector<bait_type> baits_for(fish_type type, depth_profile depth, int stars) {
    using enum bait_type;
    if (type != fish_type::fish) return {none};
    const bool choosy = stars == 5;
    if (depth == depth_profile::bottom) return choosy ? std::vector{crab} : std::vector{shellfish, crab};
    if (!choosy) return {squid, shrimp, fish};
    return {depth == depth_profile::top ? squid : shrimp};
}

struct Band {
    fish_distribution_type type;
    int fewest_waves, most_waves;
    float reward;
};

// One draw is tested against rising limits, so the spot's chances are cumulative. With a legendary
// chance of 0.01 and a trophy chance of 0.05, a trophy comes up in 0.04 of draws. Whatever the
// spot's chances, a draw of 0.95 or more gives at least a large fish.
Band draw_band(const fishing_profile& spot) {
    using enum fish_distribution_type;
    constexpr Band large{q3, 3, 4, 100};
    const float draw = rng().value();
    if (draw <= spot.legendary_chance) return {legend, 5, 7, 1000};
    if (draw <= spot.trophy_chance) return {trophy, 4, 6, 500};
    if (draw <= spot.large_chance) return large;
    if (draw < 0.618f) return {q1, 1, 2, 25};
    if (draw < 0.95f) return {q2, 2, 3, 50};
    return large;
}

/// The value `place` band widths above a band's lower bound.
float within_band(const std::array<float, 6>& bounds, fish_distribution_type band, float place) {
    const float lower = bounds[size_t(band)], upper = bounds[size_t(band) + 1];
    return lower + place * (upper - lower);
}

// The order has to follow fish_distribution_type, whose values index this array. A band runs from
// its own bound to the next, so six bounds make five bands. The same goes for weights().
std::array<float, 6> lengths(const fish_profile& p) {
    return {p.length_min, p.length_q1, p.length_median, p.length_q3, p.length_max, p.length_legendary};
}

std::array<float, 6> weights(const fish_profile& p) {
    return {p.weight_min, p.weight_q1, p.weight_median, p.weight_q3, p.weight_max, p.weight_legendary};
}

// The spot must have a data_lure, though its record and profile may be empty. The tackle may be
// larger than the fish by up to the lure's overflow, but not smaller: with an overflow of 1, size
// 4 tackle suits sizes 4 and 3. Hooks then go by bait, and other lures need at least the species'
// stars.
bool tackle_suits(const metadata& species, const fishing_profile& spot) {
    const fishing_gear_data& lure = *spot.data_lure;
    if (!lure.metadata || !lure.profile) return false;
    const int classes_below = int(spot.fish_size) - int(species.size);
    if (classes_below < 0 || classes_below > lure.profile->fish_size_overflow) return false;
    if (lure.metadata->type == fishing_gear_type::hook) {
        return spot.bait_metadata && species.prefers(spot.bait_metadata->bait_type);
    }
    return lure.profile->star_rating >= species.star_rating;
}

}  // namespace

void metadata::load_metadata() { derive_values(FishingManager::instance->size_table(size)); }

// Keeps a pointer to the table, which must therefore outlive the species.
void metadata::derive_values(const fish_profile& size_table) {
    if (star_rating >= 1 && star_rating <= std::ssize(rarities)) {
        const Rarity& rarity = rarities[size_t(star_rating - 1)];
        fish_surge_cost = rarity.surge_cost;
        idle_hook_chance = rarity.hook_chance;
        abundance = rarity.abundance;
        recovery_rate = rarity.recovery_rate;
        // Tiny is a choice made in the catalogue, so it is kept and not replaced by the rarity's
        // size.
        if (fish_zone_size != brinehold::fish_zone_size::tiny) fish_zone_size = rarity.zone_size;
    }
    // Worked out before the shark factor, so that sharks get both. A three-star shark that prefers
    // trolling ends with 0.3 / 3 = 0.1 idle and 0.45 / 3 = 0.15 trolling.
    trolling_hook_chance = prefers_trolling ? trolling_preference * idle_hook_chance : idle_hook_chance;
    if (is_shark) {
        idle_hook_chance /= shark_wariness;
        trolling_hook_chance /= shark_wariness;
    }
    market_price_std = price_spread * market_price_average;
    profile = &size_table;
    preferred_bait = baits_for(type, depth, star_rating);
}

bool metadata::check_tackle(float proximity, const fishing_profile& spot) const {
    if (type != fish_type::fish || !rod || !tackle_suits(*this, spot)) return false;

    const rig_fishing& rig = *GameManager::instance->rig_fishing;
    // The shown fishing rig means that the boat is idle, so the idle chance applies.
    const float hook_chance = rig.shown() ? idle_hook_chance : trolling_hook_chance;
    const float distance = spot.trolling ? spot.lure_trolling->delta : rig.distance;
    // Nearness to a hotspot has a floor, so a fish can bite far from one. At proximity 0.5, hook
    // chance 0.5 and 7.5 metres out, the chance is 0.5 * 0.5 * 0.5 = 0.125. At distance 0 it is 0.
    const float chance =
        std::max(proximity, least_proximity) * hook_chance * std::min(distance / full_chance_distance, 1.0f);
    return rng().value() <= chance && (catch_all || depth == spot.depth_type);
}

void metadata::generate_fish(fishing_profile& spot) {
    const Band band = draw_band(spot);
    handline_fishing_data& hooked = spot.fish_data;
    hooked.category = size;
    hooked.metadata = this;
    hooked.distribution_type = band.type;
    // The 1 is added because range leaves out its upper bound. The distance trigger below does the
    // same.
    hooked.waves = rng().range(band.fewest_waves, band.most_waves + 1);

    // One draw sets length, weight and reward together, so a bigger fish of a band also pays more.
    const float luck = rng().value();
    // A shark can reach up to five band widths above its band's lower bound, well past the band
    // itself: luck of 0.6 puts it at 3 widths.
    const float place = is_shark ? shark_size_spread * luck : luck;
    const fish_measure measured = measure(band.type, place);
    hooked.size = measured.length;
    hooked.weight = measured.weight;
    hooked.scale = hooked.size / model_length_inches;

    const float reward = band.reward * (1 + luck);
    const float for_weight = is_shark ? hooked.weight * float(star_rating) / 3 : bucks_per_pound * hooked.weight;
    hooked.exp_reward = int(std::ceil(reward));
    // A 10 pound fish of the q2 band with luck 0.5 has a reward of 50 * 1.5 = 75. That gives 75
    // experience and 0.36 * 75 + 0.1618 * 10 = 28.6, rounded up to 29 bucks. Sharks are paid a
    // third of their weight for each star instead.
    hooked.fish_bucks = int(std::ceil(bucks_per_exp * reward + for_weight));
    hooked.distance_trigger = rng().range(nearest_distance_trigger, farthest_distance_trigger + 1);
}

fish_measure metadata::measure(fish_distribution_type band, float place) const {
    return {within_band(lengths(*profile), band, place), within_band(weights(*profile), band, place)};
}

// The gear has to be named in trap_ids and work at the species' depth. Crustaceans are let off the
// depth test.
bool metadata::match_trap(const gear_data& gear) const {
    if (!gear.metadata_gear || std::ranges::count(trap_ids, gear.metadata_gear->name) == 0) return false;
    return type == fish_type::crustaceans || depth == gear.depth_type;
}

// Bait counts only for long lines. Other gear, or gear without a catalogue record, gets the full
// 1.
float metadata::bait_modifier(const gear_data& gear) const {
    const bool needs_bait = gear.metadata_gear && gear.metadata_gear->type == gear_type::long_line;
    return needs_bait && !prefers(gear.bait_type) ? wrong_bait_yield : 1;
}

bool metadata::prefers(bait_type bait) const { return std::ranges::count(preferred_bait, bait) > 0; }

void metadata::show_info() { ui_hud::instance->info_stripe->open_fish_info(*this); }

std::string metadata::get_depth() const { return boost::describe::enum_to_string(depth, ""); }

std::string metadata::get_price() const { return "$" + format_grouped(market_price_average, 2) + "/lb"; }

std::string metadata::get_gear() const {
    std::vector<std::string> titles;
    for (const std::string& gear_id : trap_ids) {
        // "rod" is no catalogue id, so it is handled before the lookup. Ids that the dictionary
        // does not know are left out of the text.
        if (gear_id == "rod") {
            titles.emplace_back(prefers_trolling ? "Fishing Pole(prefers trolled bait)" : "Fishing Pole");
        } else if (const metadata_gear* gear = DataManager::instance->gear_dictionary.get(gear_id)) {
            titles.push_back(gear->title);
        }
    }
    return fmt::to_string(fmt::join(titles, ", "));
}

std::string metadata::get_bait() const {
    if (prefers(bait_type::none)) return "-";
    std::vector<std::string_view> names;
    for (bait_type bait : preferred_bait) {
        // Shellfish is the one bait shown under another name than its enumerator.
        names.emplace_back(bait == bait_type::shellfish ? "clam" : boost::describe::enum_to_string(bait, ""));
    }
    return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace brinehold
