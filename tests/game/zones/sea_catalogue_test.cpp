/*
 * Checks the shipped data against the rules that use it, so that an edit to a species, zone or
 * gear cannot leave something that is impossible to catch, sell or buy. The tests walk the lists
 * in DataManager and the zones in ZoneManager, and feed their numbers to the payout functions.
 * Hotspot placement is sampled against the coast, and the waters off the first marina are probed
 * for beginner's catches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "apps/driver/bot/watch.h"
#include "engine/storage/content.h"
#include "game/boat/boat.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_gear.h"
#include "game/zones/payout_rules.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "play/play_test.h"
#include "stage/world/coast.h"

namespace brinehold {
namespace {

/// The shipped species, zones and gear, as the game has loaded them.
class SeaCatalogue : public PlayTest {
protected:
    const DataManager& data() const { return *DataManager::instance; }

    // Gear counts as on sale when at least one boat model lists it among its traps.
    bool on_sale(const std::string& gear_id) const {
        return std::ranges::any_of(data().boat_list, [&](const Ref<boat>& model) {
            return std::ranges::count(model->traps, gear_id, &gear_data::gear_id) > 0;
        });
    }
};

// This relies on the order of the enumerators: a type placed between trap and gill_net becomes
// passive too.
bool is_passive(gear_type type) { return type >= gear_type::trap && type <= gear_type::gill_net; }

/// Whether the gear can be set to where the species lives.
bool can_reach(gear_type gear, const metadata& species) {
    if (species.type == fish_type::crustaceans) return true;
    if (gear == gear_type::dredge) return species.depth == depth_profile::bottom;
    if (gear == gear_type::net) return species.depth != depth_profile::top;
    return gear != gear_type::trap;
}

TEST_F(SeaCatalogue, EverySpeciesCanBeFoundCaughtAndSold) {
    // Without this, an empty list would pass, since the loop would check nothing.
    ASSERT_GE(data().fish_list.size(), 45u);
    for (const metadata* species : data().fish_list) {
        SCOPED_TRACE(species->id);
        EXPECT_FALSE(ZoneManager::instance->fish_zones.get(species->id).empty());
        EXPECT_GT(species->market_price_average, 0);
        EXPECT_TRUE(species->sprite);
        // Sharks must have no marina to buy them, and other species must have at least one.
        EXPECT_EQ(species->marina_ids.empty(), species->is_shark);
        for (const std::string& place : species->marina_ids)
            EXPECT_TRUE(data().marina_dictionary.contains(place)) << place;

        EXPECT_FALSE(species->trap_ids.empty());
        // The id "rod" must appear once when the species can be caught by rod and not at all
        // otherwise. It is skipped below because it is not looked up as gear.
        EXPECT_EQ(std::ranges::count(species->trap_ids, "rod"), species->rod);
        for (const std::string& id : species->trap_ids) {
            if (id == "rod") continue;
            const metadata_gear* gear = data().gear_dictionary.get(id);
            ASSERT_TRUE(gear) << id;
            EXPECT_TRUE(on_sale(id)) << id;
            EXPECT_TRUE(can_reach(gear->type, *species)) << id;
        }
    }
}

TEST_F(SeaCatalogue, NoGearAsksAFullZoneForMoreThanItHoldsOrForNothing) {
    for (const metadata* species : data().fish_list)
        for (const std::string& id : species->trap_ids) {
            if (id == "rod") continue;
            const metadata_gear& gear = *data().gear_dictionary.at(id);
            for (const gear_stat_profile& tier : gear.tier_list) {
                SCOPED_TRACE(species->id + " in " + tier.prefix + " " + id);
                const float rate = species->payout_conversion_rate;
                for (const auto& ground : ZoneManager::instance->fish_zones.at(species->id))
                    EXPECT_LT(float(tier.max_yield) * rate, float(ground->amount_total));
                // Proximity 0 is the poorest place to set gear. The request is cut to whole
                // pounds, so a small capacity can come to 0 there: a trap of 5 at rate 1 does. For
                // a longline the test uses one sample's share, with full-strength bait.
                const int least = tier.is_longline
                                      ? line_request(line_sample_yield(tier.flag_int, tier.max_yield, 1), 0, rate, 1)
                                      : trap_request(tier.max_yield, 0, rate);
                EXPECT_GE(least, 1);
            }
        }
}

TEST_F(SeaCatalogue, GearIsPricedModelledAndBetterForMoreMoney) {
    for (const metadata_gear* gear : data().gear_list) {
        SCOPED_TRACE(gear->name);
        ASSERT_FALSE(gear->tier_list.empty());
        for (const gear_stat_profile& tier : gear->tier_list) {
            EXPECT_GT(tier.gold_value, 0);
            EXPECT_TRUE(tier.prop_id.empty() || data().prop_dictionary.contains(tier.prop_id)) << tier.prop_id;
        }
        // The soak and ordering checks below apply to passive gear alone. Sorting allows ties, so
        // two neighbouring tiers may share a price or a yield.
        if (!is_passive(gear->type)) continue;
        EXPECT_GT(gear->soak_time_minutes, 0);
        EXPECT_LT(float(gear->soak_time_minutes), GameManager::instance->super_soak_time);
        EXPECT_TRUE(std::ranges::is_sorted(gear->tier_list, {}, &gear_stat_profile::monetary_value));
        EXPECT_TRUE(std::ranges::is_sorted(gear->tier_list, {}, &gear_stat_profile::max_yield));
    }
}

TEST_F(SeaCatalogue, HotspotsSeldomWanderOntoLand) {
    const CoastPtr coast = read_coast(*current_platform().content);
    int all_ashore = 0, all_tried = 0;
    for (const auto& [id, zones] : ZoneManager::instance->fish_zones)
        for (const auto& each : zones) {
            int ashore = 0, tried = 0;
            // Placement is random, so each zone is scrambled 40 times and judged by its share
            // ashore. With three hotspots that is 120 tries, of which fewer than 12 may be on
            // land. The limit over the whole sea is stricter, one in a hundred.
            for (int move = 0; move < 40; ++move) {
                each->scramble_hotspots();
                for (const auto& marker : each->hot_spots) {
                    ashore += coast->is_land(chart_position(marker->object()));
                    ++tried;
                }
            }
            EXPECT_LT(ashore, tried / 10) << id << " at z " << chart_position(each->object()).y;
            all_ashore += ashore;
            all_tried += tried;
        }
    EXPECT_LT(all_ashore, all_tried / 100);
}

TEST_F(SeaCatalogue, ANewcomerFindsEasyFishAndCrabsJustOffTheFirstMarina) {
    const std::string home = data().marina_list.front()->object().name;
    // The places are relative to the point of origin and must be converted, because the origin
    // itself can move.
    for (const Vec3& place : {Vec3{150, 0, 0}, Vec3{1200, 0, 600}, Vec3{1200, 0, -600}}) {
        int easy_fish = 0, crabs = 0;
        for (const zone* below :
             ZoneManager::instance->probe(GameManager::instance->point_of_origin->to_world(place))) {
            const metadata& species = *below->metadata;
            if (species.star_rating > 1 || !std::ranges::count(species.marina_ids, home)) continue;
            // The condition adds 1 or 0 per zone: a fish must take a rod, live at the top and be
            // small or less. The crab count looks only at whether a crab pot catches the species,
            // so one zone may add to both.
            easy_fish += species.rod && species.depth == depth_profile::top && species.size <= fish_size::small;
            crabs += std::ranges::count(species.trap_ids, "crab_pot");
        }
        EXPECT_GE(easy_fish, 5) << place.x;
        EXPECT_GE(crabs, 3) << place.x;
    }
}

}  // namespace
}  // namespace brinehold
