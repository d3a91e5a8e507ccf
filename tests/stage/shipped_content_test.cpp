// Everything that ships, checked against itself, against the coast and against what the game asks of it. A new game
// is started once for the whole suite, with every harbour opened and every shore built.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "apps/driver/bot/watch.h"
#include "engine/backend/system_device.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/storage/content.h"
#include "engine/storage/memory_file_system.h"
#include "engine/widgets/image.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/marina.h"
#include "game/boat/material_flag.h"
#include "game/boat/sensor_dock.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/fish_profile.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/metadata_gear.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/payout_rules.h"
#include "game/zones/pin.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "stage/models/boats/boat_template.h"
#include "stage/world/coast.h"
#include "stage/world/harbour_plan.h"
#include "stage/world/sights.h"

namespace brinehold {
namespace {

using angling::manager;

/// A new game on an empty data folder, with everything that it could show made at once.
struct ShippedGame {
    // The order matters. The locks are recorded as the new game set them, and only then is
    // everything opened, so tests of the starting state must read locked_at_start and not the live
    // flags.
    ShippedGame() {
        player.start();
        player.dismiss();
        for (const Ref<marina> place : data().marinas_and_ports()) {
            locked_at_start[place.get()] = place->locked;
            for (const Ref<boat_point> berth : place->boat_points) locked_at_start[berth.get()] = berth->locked;
        }
        // Builds every pier and brings all land and scenery into being.
        for (const Ref<marina> place : data().marinas_and_ports()) {
            // The locks come off before load_metadata is called, so that the harbour is built in
            // its opened state, with every berth.
            place->locked = false;
            for (const Ref<boat_point> berth : place->boat_points) berth->locked = false;
            place->load_metadata();
        }
        GameManager::instance->world->show();
        for (const auto& sensor : data().cull_sensors_list) sensor->terrain->show();
    }

    static DataManager& data() { return *DataManager::instance; }

    // Members are initialised in the order written and the player is given this file system, so it
    // must stay above the player. It also outlives the player, since destruction runs in reverse.
    MemoryFileSystem files;
    Driver player{files, {}};
    const Content content{installed_content_folder()};
    const CoastPtr coast = read_coast(content);
    const std::vector<std::shared_ptr<const BoatPlan>> fleet = read_boat_plans(content);
    // Harbours and berths share one map, keyed by address through their common base. The keys mean
    // something only while this game is alive.
    std::map<const Component*, bool> locked_at_start;
};

class ShippedContent : public testing::Test {
protected:
    // All tests of the suite share one game, so a test that changes something the others rely on
    // has to put it back, as the zone test does with the origin.
    static void SetUpTestSuite() { shipped = std::make_unique<ShippedGame>(); }
    // Ends the game with the suite instead of leaving it to the destruction of statics at exit.
    static void TearDownTestSuite() { shipped.reset(); }

    static DataManager& data() { return *DataManager::instance; }
    static GameManager& game() { return *GameManager::instance; }
    static Scene& scene() { return shipped->player.scene(); }
    static const Content& content() { return shipped->content; }
    static const Coast& coast() { return *shipped->coast; }
    static const auto& fleet() { return shipped->fleet; }

    /// Whether any boat in the shop comes with a slot for it.
    static bool on_sale(const std::string& gear_id) {
        // Only the trap slots of boats in the shop's list count, so gear that no such boat carries
        // is reported even if it has a valid record.
        return std::ranges::any_of(data().boat_list, [&](const Ref<boat>& model) {
            return std::ranges::count(model->traps, gear_id, &gear_data::gear_id) > 0;
        });
    }

    /// A hull as long, as wide and as deep as any.
    static HullDesign largest_hull() {
        // Each measure is the greatest on its own, so the result may match no real boat: hulls of
        // 40 by 8 by 3 and 30 by 10 by 2 give 40 by 10 by 3. A berth that takes this hull takes
        // them all.
        HullDesign largest;
        for (const auto& plan : fleet()) {
            const HullDesign& hull = plan->design.model.hull;
            largest.length = std::max(largest.length, hull.length);
            largest.beam = std::max(largest.beam, hull.beam);
            largest.draught = std::max(largest.draught, hull.draught);
        }
        return largest;
    }

    static inline std::unique_ptr<ShippedGame> shipped;
};

// Depends on the order of the enum: every kind declared from trap to gill_net counts, so a kind
// inserted between those two joins in without a change here.
bool is_passive(gear_type type) { return type >= gear_type::trap && type <= gear_type::gill_net; }

/// Whether the gear can be set to where the species lives.
bool can_reach(gear_type gear, const metadata& species) {
    // The rules run from the most specific case to the rest, and crustaceans pass before any depth
    // is looked at. After that a dredge needs a bottom species, a net anything but a top one, and
    // a plain trap reaches nothing.
    if (species.type == fish_type::crustaceans) return true;
    if (gear == gear_type::dredge) return species.depth == depth_profile::bottom;
    if (gear == gear_type::net) return species.depth != depth_profile::top;
    return gear != gear_type::trap;
}

// Position and normal are added so that a NaN or an infinity in either spoils the length. One call
// therefore vouches for the whole vertex.
bool is_finite(const Vertex& at) { return std::isfinite(glm::length(at.position + at.normal)); }

// ---- Species and where they live

/// Whether a lure or a baited hook of that tier tempts the species: it is built for fish of its size or a few
/// classes larger, and a lure must be of its depth and rare enough.
bool tempts(const metadata_fishing_gear& record, const fishing_gear_profile& tier, const metadata& species,
            const std::set<bait_type>& baits) {
    // A tier one class above the species passes with an overflow of 1, and a tier two above does
    // not. A tier built for smaller fish gives a negative number and is refused whatever its
    // overflow.
    const int classes_above = int(tier.fish_size) - int(species.size);
    if (classes_above < 0 || classes_above > tier.fish_size_overflow) return false;
    // For a hook the bait decides, so neither its stars nor its depth flag is consulted.
    if (record.type == fishing_gear_type::hook)
        return std::ranges::any_of(baits, [&](bait_type bait) { return species.prefers(bait); });
    // Indexed by the depth value, so the words must stay in the order of the enum.
    const char* depths[] = {"top", "mid", "bottom"};
    // A species marked catch_all is excused from the depth match but not from the star rating.
    // Tackle that is neither hook nor lure ends up false here.
    return record.type == fishing_gear_type::lure && tier.star_rating >= species.star_rating &&
           (species.catch_all || record.flag == depths[int(species.depth)]);
}

TEST_F(ShippedContent, EverySpeciesCanBeFoundCaughtWithSomethingOnSaleAndSold) {
    // Both sets are gathered before any species is examined, since a species may be served by any
    // record in the dictionary. Hook sizes leave out tiers sold only for gold, so every rod
    // species needs a hook that cash can buy.
    std::set<bait_type> baits;
    std::set<fish_size> hook_sizes;
    for (const auto& [name, record] : manager().gear_dictionary) {
        if (record->type == fishing_gear_type::bait) baits.insert(record->bait_type);
        for (const fishing_gear_profile& tier : record->tier_list)
            if (record->type == fishing_gear_type::hook && !tier.gold_only) hook_sizes.insert(tier.fish_size);
    }
    const auto on_the_rack = [&](const metadata& species) {
        return std::ranges::any_of(manager().gear_dictionary, [&](const auto& entry) {
            return std::ranges::any_of(entry.second->tier_list, [&](const fishing_gear_profile& tier) {
                return tempts(*entry.second, tier, species, baits);
            });
        });
    };
    EXPECT_EQ(baits.size(), 5u);

    // Stops the test at once when the list is too short, as the checks on variety below would then
    // only repeat the same failure.
    ASSERT_GE(data().fish_list.size(), 45u);
    // Of each kind, star, depth and size class, and sharks among them.
    std::map<std::string, std::set<int>> spread;
    for (const metadata* species : data().fish_list) {
        // Adding 3 for a shark gives sharks a number of their own, so a shark of type 0 is entered
        // as 3. The expected four kinds therefore include at least one shark.
        spread["kind"].insert(int(species->type) + 3 * species->is_shark);
        spread["stars"].insert(species->star_rating);
        spread["depth"].insert(int(species->depth));
        spread["size"].insert(int(species->size));
    }
    for (const auto& [what, seen] :
         std::map<std::string, std::size_t>{{"kind", 4}, {"stars", 5}, {"depth", 3}, {"size", 5}})
        EXPECT_EQ(spread[what].size(), seen) << what;

    for (const metadata* species : data().fish_list) {
        SCOPED_TRACE(species->id);
        EXPECT_FALSE(ZoneManager::instance->fish_zones.get(species->id).empty());
        EXPECT_GT(species->market_price_average, 0);
        EXPECT_GT(species->payout_conversion_rate, 0);
        EXPECT_TRUE(species->sprite);
        // Holds in both directions: a shark may name no harbour, and any other species must name
        // at least one.
        EXPECT_EQ(species->marina_ids.empty(), species->is_shark);
        for (const std::string& place : species->marina_ids)
            EXPECT_TRUE(data().marina_dictionary.contains(place)) << place;

        EXPECT_FALSE(species->trap_ids.empty());
        // The count is compared with a flag, so a rod species lists the rod exactly once and any
        // other species not at all.
        EXPECT_EQ(std::ranges::count(species->trap_ids, "rod"), species->rod);
        for (const std::string& id : species->trap_ids) {
            // The rod is a way of fishing and not a record in the gear dictionary, so the lookup
            // below would fail for it.
            if (id == "rod") continue;
            const metadata_gear* gear = data().gear_dictionary.get(id);
            // An assertion and not an expectation, because the pointer is used two lines further
            // on.
            ASSERT_TRUE(gear) << id;
            EXPECT_TRUE(on_sale(id)) << id;
            EXPECT_TRUE(can_reach(gear->type, *species)) << id;
        }
        // What follows concerns only species that bite on a line, so those caught by gear alone
        // stop here.
        if (!species->rod) continue;
        EXPECT_EQ(species->type, fish_type::fish) << "only fish bite";
        EXPECT_TRUE(manager().fish_dictionary.contains(species->id));
        // The hook must be of exactly the species' own size class, which is stricter than the
        // overflow allowed when looking for something that tempts it.
        EXPECT_TRUE(hook_sizes.contains(species->size));
        EXPECT_TRUE(baits.contains(species->preferred_bait.at(0)));
        EXPECT_TRUE(on_the_rack(*species)) << "no lure or hook in the tacklebox tempts it";
    }
}

TEST_F(ShippedContent, EverySizeClassRunsFromAKeepableFishUpToALegendAndOutweighsTheOneBelow) {
    // Carries the median weight of the class below. Starting from 0, it asks of the smallest class
    // only that its median be positive.
    float lighter = 0;
    for (const fish_size size :
         {fish_size::very_small, fish_size::small, fish_size::medium, fish_size::large, fish_size::very_large}) {
        const fish_profile& table = FishingManager::instance->size_table(size);
        SCOPED_TRACE(int(size));
        const float weights[] = {table.weight_min, table.weight_q1,  table.weight_median,
                                 table.weight_q3,  table.weight_max, table.weight_legendary};
        const float lengths[] = {table.length_min, table.length_q1,  table.length_median,
                                 table.length_q3,  table.length_max, table.length_legendary};
        // Sorting by less_equal demands a strict rise: in 1, 2, 2 the last pair counts as out of
        // order. Equal neighbours would leave a stretch of the table with no width.
        EXPECT_TRUE(std::ranges::is_sorted(weights, std::less_equal{}));
        EXPECT_TRUE(std::ranges::is_sorted(lengths, std::less_equal{}));
        EXPECT_GE(table.weight_min, 1) << "a kept weight is in whole pounds";
        EXPECT_GT(table.length_min, 0);
        EXPECT_GT(table.weight_median, lighter);
        lighter = table.weight_median;
    }
}

TEST_F(ShippedContent, NoGearAsksAFullZoneForMoreThanItHoldsOrForNothing) {
    for (const metadata* species : data().fish_list)
        for (const std::string& id : species->trap_ids) {
            if (id == "rod") continue;
            const metadata_gear& gear = *data().gear_dictionary.at(id);
            for (const gear_stat_profile& tier : gear.tier_list) {
                SCOPED_TRACE(species->id + " in " + tier.prefix + " " + id);
                const float rate = species->payout_conversion_rate;
                // A full catch must leave something behind: a yield of 40 at a rate of 2.5 asks
                // for 100, so each ground of the species must hold more than 100.
                for (const auto& ground : ZoneManager::instance->fish_zones.at(species->id))
                    EXPECT_LT(float(tier.max_yield) * rate, float(ground->amount_total));
                // Longlines and other gear work out their request by different functions, so the
                // tier's own flag picks the one to test. Both are called with the game's functions
                // and not with a copy of the sum.
                const int least = tier.is_longline
                                      ? line_request(line_sample_yield(tier.flag_int, tier.max_yield, 1), 0, rate, 1)
                                      : trap_request(tier.max_yield, 0, rate);
                // A low conversion rate could bring a small yield down to a request of 0, and the
                // gear would then come up empty even from a full zone.
                EXPECT_GE(least, 1);
            }
        }
}

TEST_F(ShippedContent, ANewcomerFindsEasyFishAndCrabsJustOffTheFirstMarina) {
    const std::string home = data().marina_list.front()->object().name;
    // The places are offsets from the point of origin and are turned into world positions before
    // probing. Each of the three has to satisfy both counts by itself.
    for (const Vec3& place : {Vec3{150, 0, 0}, Vec3{1200, 0, 600}, Vec3{1200, 0, -600}}) {
        int easy_fish = 0, crabs = 0;
        for (const zone* below : ZoneManager::instance->probe(game().point_of_origin->to_world(place))) {
            const metadata& species = *below->metadata;
            // Fish that are hard to catch or that the first marina does not buy are no help to a
            // newcomer and are left out of both counts.
            if (species.star_rating > 1 || !std::ranges::count(species.marina_ids, home)) continue;
            // The condition adds 1 or 0. It is zones that are counted, so a species with two
            // overlapping zones here counts twice.
            easy_fish += species.rod && species.depth == depth_profile::top && species.size <= fish_size::small;
            crabs += std::ranges::count(species.trap_ids, "crab_pot");
        }
        EXPECT_GE(easy_fish, 5) << place.x;
        EXPECT_GE(crabs, 3) << place.x;
    }
}

// A boat can only fish where it can float, and the lure of a bottom fish must sink six metres.
TEST_F(ShippedContent, EveryZoneAndEveryHotspotIsInOpenWaterWhereverTheOriginIs) {
    constexpr float offshore = 10, depth = 6;
    const auto in_open_water = [&](Vec2 place) {
        // Inland distance is negative at sea, so a place must lie more than 10 off the shore and
        // have its bed more than 6 below the surface. Both are needed, as deep water can run close
        // in and shallows can lie far out.
        return coast().inland(place) < -offshore && coast().height(place) < -depth;
    };
    // The second origin is far from the first, which shows up any position that was worked out
    // without regard to the origin.
    for (const Vec3 origin : {Vec3{0}, Vec3{-9000, 0, 4000}}) {
        game().point_of_origin->set_position(origin);
        int ashore = 0;
        for (const auto& [id, zones] : ZoneManager::instance->fish_zones)
            for (const auto& each : zones) {
                SCOPED_TRACE(id);
                const Vec2 centre = chart_position(each->object());
                EXPECT_TRUE(in_open_water(centre)) << "zone at " << centre.x << ", " << centre.y;
                // Its outline, and rings within it; the last vertex is the centre.
                int on_land = 0, sounded = 0;
                // The bound leaves out the last vertex, and writing it as i + 1 keeps an empty
                // outline from wrapping round below zero.
                for (std::size_t i = 0; i + 1 < each->vertices.size(); ++i)
                    for (const float within : {0.25f, 0.5f, 0.75f, 1.0f}) {
                        // Vertices are in the zone's own units, so they are shrunk to the ring and
                        // then scaled to the size of the zone in the world. The x scale serves for
                        // both directions.
                        const Vec3 offset = each->vertices[i] * within * each->object().local_scale().x;
                        on_land += coast().is_land(centre + Vec2{offset.x, offset.z});
                        ++sounded;
                    }
                // A tenth, rounded down, is the limit: an outline of 24 points gives 96 samples,
                // 96 / 10 is 9, and so at most 8 may be on land. A zone without an outline
                // compares 0 with 0 and fails.
                EXPECT_LT(on_land, sounded / 10) << "the zone at " << centre.x << ", " << centre.y << " lies ashore";
                // Hotspots move each time they are scrambled, so one look would prove little.
                // Forty moves per zone and origin give a bad spot a fair chance to appear.
                for (int move = 0; move < 40; ++move) {
                    each->scramble_hotspots();
                    for (const auto& marker : each->hot_spots)
                        ashore += !in_open_water(chart_position(marker->object()));
                }
                // Strays are counted and reported once per zone, which keeps a badly placed zone
                // from flooding the log. The count then returns to 0 so that the next zone is not
                // blamed for them.
                EXPECT_EQ(ashore, 0) << "hotspots of the zone at " << centre.x << ", " << centre.y;
                ashore = 0;
            }
    }
    // The game is shared by the suite, and other tests measure from the origin.
    game().point_of_origin->set_position(Vec3{0});
}

// ---- Gear and tackle

TEST_F(ShippedContent, GearIsPricedPicturedModelledAndBetterForMoreMoney) {
    for (const metadata_gear* gear : data().gear_list) {
        SCOPED_TRACE(gear->name);
        EXPECT_TRUE(gear->icon);
        ASSERT_FALSE(gear->tier_list.empty());
        // These rules hold for every kind of gear, and the conditions inside add those of
        // particular kinds.
        for (const gear_stat_profile& tier : gear->tier_list) {
            EXPECT_GT(tier.monetary_value, 0);
            EXPECT_GT(tier.gold_value, 0);
            // A tier may go without a model, but one that names a prop must name one that exists.
            EXPECT_TRUE(tier.prop_id.empty() || data().prop_dictionary.contains(tier.prop_id)) << tier.prop_id;
            if (tier.is_longline) EXPECT_GE(tier.flag_int, 25);
            if (gear->type == gear_type::net || gear->type == gear_type::dredge) {
                EXPECT_TRUE(tier.rig_required);
                EXPECT_EQ(tier.flag_int, 500) << "the circle that the map draws round a tow";
            }
            if (gear->type == gear_type::rig_net || gear->type == gear_type::rig_dredge)
                EXPECT_LT(tier.flag_float, float(tier.flag_int));
        }
        if (gear->type == gear_type::engine) EXPECT_TRUE(data().engine_dictionary.contains(gear->name));
        // Soak times and the ordering of tiers are asked only of gear in the passive range, so
        // rigs, engines and the like are done at this point.
        if (!is_passive(gear->type)) continue;
        EXPECT_GT(gear->soak_time_minutes, 0);
        // Keeps ordinary soaking shorter than the time at which the game treats a soak as a super
        // soak.
        EXPECT_LT(float(gear->soak_time_minutes), game().super_soak_time);
        // Price and yield are each tested along the same list, so a dearer tier never holds less
        // than a cheaper one. Equal neighbours are allowed here, unlike in the size tables.
        EXPECT_TRUE(std::ranges::is_sorted(gear->tier_list, {}, &gear_stat_profile::monetary_value));
        EXPECT_TRUE(std::ranges::is_sorted(gear->tier_list, {}, &gear_stat_profile::max_yield));
    }
}

// Uses expectations throughout, so a tier with several faults lists all of them in one run. The
// caller's trace supplies the name of the record.
void check_tier(const metadata_fishing_gear& record, const fishing_gear_profile& tier) {
    using enum fishing_gear_type;
    EXPECT_GT(tier.max_health, 0);
    EXPECT_TRUE(tier.cash > 0 && tier.gold > 0) << "a price of 0 makes it free";
    EXPECT_TRUE(tier.star_rating >= 1 && tier.star_rating <= 5);
    // A rod needs one colour more than other tackle, so a single colour passes for a reel but
    // fails for a rod.
    EXPECT_GE(tier.colors.size(), record.type == rod ? 2u : 1u);
    if (record.type == rod || record.type == reel || record.type == line) EXPECT_GT(tier.max_tension, 0);
    if (record.type == rod) EXPECT_TRUE(manager().prop_dictionary.contains(tier.secondary_prop_id));
    if (record.type == rod) EXPECT_TRUE(tier.action <= 3 && tier.cast_power > 0 && tier.cast_power <= 1);
    if (record.type == reel) EXPECT_TRUE(tier.value == 1 || tier.value == 6 || tier.value == 8);
    if (record.type == reel) EXPECT_TRUE(tier.gear_ratio >= 4 && tier.gear_ratio <= 9.1f) << tier.gear_ratio;
    if (record.type == line) EXPECT_GE(tier.value, 40);
    if (record.type == bait) EXPECT_TRUE(tier.cash_bulk > 0 && tier.gold_bulk > 0);
    // A tier sold only for blue chips must be bait and must have a price in them, both singly and
    // in bulk.
    if (tier.blue_chip_only) EXPECT_TRUE(record.type == bait && tier.blue_chip > 0 && tier.blue_chip_bulk > 0);
    // The chances must be nested and strictly rising, as in 0.01, 0.05 and 0.2, so that a legend
    // is rarer than a trophy and a trophy rarer than plain luck.
    if (record.type == lure || record.type == bait)
        EXPECT_TRUE(tier.legendary_chance < tier.trophy_chance && tier.trophy_chance < tier.luck);
    EXPECT_GT(tier.scale, 0);
}

TEST_F(ShippedContent, EveryTackleTierIsSoundAndEveryListHasAllFiveBrands) {
    using enum fishing_gear_type;
    // Keyed by kind and subcategory, which together make one list in the tacklebox. Casting and
    // spinning reels therefore need all five brands each, and not five between them.
    std::map<std::pair<fishing_gear_type, std::string>, std::set<fishing_gear_brand>> lists;
    for (const auto& [name, record] : manager().gear_dictionary) {
        SCOPED_TRACE(name);
        lists[{record->type, record->sub_category}].insert(record->brand);
        for (const fishing_gear_profile& tier : record->tier_list) check_tier(*record, tier);
        // The tacklebox lists these only under no subcategory, and a snap must not take a kind that it cannot show.
        if (record->type == rod || record->type == line || record->type == bait) EXPECT_EQ(record->sub_category, "");
        if (record->type == reel) EXPECT_THAT(record->sub_category, testing::AnyOf("casting", "spinning"));
        if (record->type == lure) EXPECT_THAT(record->flag, testing::AnyOf("top", "mid", "bottom"));
        if (record->type == hook) EXPECT_THAT(record->flag, testing::AnyOf("circle", "j", "k"));
        EXPECT_NE(record->type, floater) << "floats are listed as lures";
    }
    for (const metadata_fishing_gear* tackle : data().fishing_gear_list) {
        EXPECT_TRUE(tackle->icon) << tackle->name;
        // Line is the one kind that may lack a prop of its own.
        if (tackle->type != line) EXPECT_TRUE(FishingManager::instance->get_prop(tackle->name)) << tackle->name;
    }
    // A misspelt subcategory would open a new list, so the number of lists catches it even before
    // the brands are counted.
    EXPECT_EQ(lists.size(), 10u);
    for (const auto& [list, brands] : lists) EXPECT_EQ(brands.size(), 5u) << list.second;

    // A snapped line takes its lure with it, and a newcomer must be able to rig up again.
    std::map<fishing_gear_type, int> cheapest{{line, 1'000'000}, {lure, 1'000'000}};
    // Each kind starts at a million, so if nothing of it is open to a newcomer the sum stays far
    // above the limit. Tiers sold for gold or above the starting level are passed over.
    for (const auto& [name, record] : manager().gear_dictionary)
        for (const fishing_gear_profile& tier : record->tier_list)
            if (cheapest.contains(record->type) && !tier.gold_only &&
                tier.level_requirement <= SaveManager::instance->level_sport_fishing)
                cheapest[record->type] = std::min(cheapest[record->type], tier.cash);
    // The two prices are added because both items are lost together: a line at 20 and a lure at 30
    // just fit.
    EXPECT_LE(cheapest[line] + cheapest[lure], 50);
}

// ---- Boats

TEST_F(ShippedContent, EveryClassIsOnSaleAndTheStarterLeadsTheFishingBoats) {
    std::set<std::string> classes;
    // Plans are taken in the order that the fleet was read, so it is the first class C plan in
    // that order that has to carry the starter kit.
    for (const auto& plan : fleet())
        if (classes.insert(plan->design.class_type).second && plan->design.class_type == "C")
            EXPECT_TRUE(plan->design.starter_kit.value_or(false)) << plan->id;
    // A set keeps its members sorted and single, so the letters are compared in alphabetical order
    // and an extra class fails as surely as a lost one.
    EXPECT_THAT(classes, testing::ElementsAre("A", "B", "C", "D", "G", "N", "P", "S", "T"));
}

TEST_F(ShippedContent, EveryBoatHasAPriceAnEngineAndTanksAndANewcomerCanFitOneOut) {
    EXPECT_GE(data().boat_list.size(), 14u);
    EXPECT_FALSE(data().exclusive_boat_list.empty());
    // Takes any test of a boat, so that each feature of the game that needs a special kind of boat
    // can ask for at least one in the shop.
    const auto any_boat = [&](auto&& is) { return std::ranges::any_of(data().boat_list, is); };
    EXPECT_TRUE(any_boat([](const Ref<boat>& model) { return model->sail_powered; }));
    EXPECT_TRUE(any_boat([](const Ref<boat>& model) { return model->dinghy; }));
    EXPECT_TRUE(any_boat([](const Ref<boat>& model) { return model->chest_only; }));
    EXPECT_TRUE(any_boat([](const Ref<boat>& model) {
        return model->contains_gear(gear_type::davit) || model->contains_gear(gear_type::super_davit);
    })) << "a mother ship";
    for (const Ref<boat> model : data().boat_list) {
        SCOPED_TRACE(model->id);
        EXPECT_EQ(model->id, model->object().name);
        // If the lowest of the values is above 0, they all are.
        EXPECT_GT(std::min({model->cash_value, model->gold_value, model->gold_only_upgrade_value}), 0);
        EXPECT_GT(std::min({model->cost_per_km, model->min_fuel_storage, model->min_fish_storage}), 0);
        EXPECT_GT(std::min(model->hull_durability, model->blue_chip_cost), 0);
        EXPECT_TRUE(model->star_rating >= 1 && model->star_rating <= 5);
        EXPECT_TRUE(model->min_fuel_storage <= model->max_fuel_storage &&
                    model->min_fish_storage <= model->max_fish_storage &&
                    model->min_gear_storage <= model->max_gear_storage);
        // Exactly one engine may be equipped. With none the boat could not run, and with two it
        // would be unclear which one counts.
        EXPECT_EQ(std::ranges::count(model->engine, true, &gear_data::equipped), 1);
        // The berth screen takes a quota of 0, 4 or -1 for none.
        if (!model->fishing_spots.empty()) EXPECT_GT(model->min_fish_quota, 4) << "it can fish with rods";
        for (const GearPtr& engine : model->engine) EXPECT_TRUE(data().engine_dictionary.contains(engine->gear_id));
    }

    // Or each new boat would owe gold for its flag.
    const ui_hud& hud = *ui_hud::instance;
    EXPECT_TRUE(hud.flags.at(0).unlocked && hud.flags_country.at(0)->unlocked);
    std::set<std::string> flags;
    // The insert reports false for a name already present, so the flag that repeats an earlier
    // name is the one reported.
    for (const material_flag& flag : hud.flags) EXPECT_TRUE(flags.insert(flag.name).second) << flag.name;
    EXPECT_TRUE(!hud.decals.at(0) || std::ranges::all_of(hud.decals[0]->bitmap().bytes, [](auto byte) {
        return !byte;
    })) << "the first decal stands for none";

    // Fills boat_list_temp with the fishing boats. The first of them is taken as the newcomer's
    // boat, so the order of that list matters to the figures below.
    data().build_boat_list("fishing");
    const boat& starter = *data().boat_list_temp.at(0);
    const float trap = float(starter.traps.at(0)->profile.monetary_value);
    // The price of filling the smallest tank: a store of 20000 at 5 per kilometre costs 20000 /
    // 1000 * 5 = 100.
    const float tank = starter.min_fuel_storage / 1000 * starter.cost_per_km;
    EXPECT_LE(starter.level_requirement, SaveManager::instance->level);
    // The opening cash must cover the boat, one trap and three full tanks. A boat at 1000, a trap
    // at 200 and tanks at 100 need 1500.
    EXPECT_LE(float(starter.cash_value) + trap + 3 * tank, float(SaveManager::instance->cash));
    EXPECT_FALSE(starter.contains_gear(gear_type::davit) || starter.contains_gear(gear_type::super_davit))
        << "a davit takes the place of the rod";
}

TEST_F(ShippedContent, EveryBoatCanUseWhatItSellsAndNoneResellsAtAProfit) {
    // Reads the raw record and not the game's parsed one, so the tier is found by its position in
    // the file, the same number that the slot holds.
    const auto record = [&](const BoatPlan::Slot& slot) { return content().open("metadata_gear/" + slot.gear_id); };
    const auto tier = [&](const BoatPlan::Slot& slot) { return record(slot).find("tier_list")->items().at(slot.tier); };
    // Fitting these does nothing.
    const std::set<gear_type> idle{gear_type::vr, gear_type::anchor, gear_type::super_anchor};
    for (const auto& plan : fleet()) {
        SCOPED_TRACE(plan->id);
        const BoatDesign& design = plan->design;
        // Gives a count that is used as a yes or no, so 0 means that the rig cannot be had on this
        // boat.
        const auto has_rig = [&](gear_type type) {
            return std::ranges::count(plan->rigs, type, &BoatPlan::Slot::type);
        };
        for (const auto& trap : plan->traps) {
            const bool towed = trap.type == gear_type::net || trap.type == gear_type::dredge;
            EXPECT_TRUE(is_passive(trap.type)) << trap.gear_id;
            // There are three ways to pass: the tier needs no rig, the boat sells the rig that the
            // record names, or the gear is towed and the boat sells a micro dragger.
            EXPECT_TRUE(!tier(trap).find("rig_required")->as_bool() ||
                        has_rig(read_as<gear_type>(*record(trap).find("required_gear_type"))) ||
                        (towed && has_rig(gear_type::rig_micro_dragger)))
                << trap.gear_id;
        }
        for (const auto* slots : {&plan->rigs, &plan->extras}) {
            // Made afresh for rigs and for extras, so a kind may stand once in each list but not
            // twice in the same one.
            std::set<gear_type> kinds;
            for (const auto& slot : *slots) {
                EXPECT_TRUE(kinds.insert(slot.type).second) << "a second " << slot.gear_id << " is never used";
                EXPECT_FALSE(idle.contains(slot.type)) << slot.gear_id;
            }
        }

        float fitted = 0;
        // Only gear already fitted when the boat is bought adds to its resale value. Slots that
        // are merely for sale count as 0.
        for (const auto* slots : {&plan->rigs, &plan->engines, &plan->extras})
            for (const auto& slot : *slots) fitted += slot.fitted ? tier(slot).find("monetary_value")->as_float() : 0;
        const float price = float(std::min(design.cash_value, design.gold_value * 200));
        // The worst case for the shop is buying the cheaper way and selling at once. A boat at
        // 5000 cash or 30 gold costs 5000, and with 1000 of gear the left side is 0.7 * 5650 =
        // 3955, so the seller loses.
        EXPECT_LT(0.7f * (float(design.cash_value) + 0.65f * fitted), price);
        EXPECT_THAT(design.fishing_spots, testing::AnyOf(0, 2, 4, 6));
        EXPECT_THAT(design.min_camera_zoom, testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST_F(ShippedContent, EveryBoatModelIsWellFormedAndLightEnoughToDraw) {
    for (const auto& plan : fleet()) {
        std::size_t triangles = 0;
        // Walks the surfaces by number from 0 to water_mask, so a surface declared after
        // water_mask would go unexamined.
        for (int surface = 0; surface <= int(Surface::water_mask); ++surface) {
            const Geometry& part = plan->meshes[Surface(surface)]->geometry();
            triangles += part.triangle_count();
            // Surfaces up to trim must have something in them on every boat, while the later ones
            // may be empty.
            if (Surface(surface) <= Surface::trim) EXPECT_GT(part.triangle_count(), 0u) << plan->id << " " << surface;
            EXPECT_TRUE(std::ranges::all_of(part.vertices, is_finite)) << plan->id;
        }
        // The limit is for the boat as a whole, so detail on one surface has to be paid for on
        // another.
        EXPECT_LT(triangles, 4000u) << plan->id;
    }
}

// ---- Harbours and the coast

TEST_F(ShippedContent, EveryHarbourHasItsFlagsItsPricesAndAMarketForAllThreeKinds) {
    EXPECT_GE(data().marina_list.size(), 6u);
    EXPECT_GE(std::ranges::count(read_harbours(content()), HarbourKind::port, &HarbourPlan::kind), 3);
    EXPECT_GE(data().oil_derrick_list.size(), 2u);
    const marina& home = *data().marina_list.front();
    EXPECT_FALSE(shipped->locked_at_start.at(&home));
    // The second berth of the first marina must be open and empty when a game starts, whatever the
    // suite has unlocked since.
    EXPECT_FALSE(shipped->locked_at_start.at(home.boat_points.at(1).get()));
    EXPECT_TRUE(home.boat_points.at(1)->is_free());

    // A derrick without berths needs nothing more. One with berths must stand in the list of ports
    // as well.
    for (const Ref<marina> derrick : data().oil_derrick_list)
        EXPECT_TRUE(derrick->boat_points.empty() || std::ranges::count(data().port_list, derrick))
            << derrick->object().name << " could be docked at but is never prepared or saved";

    std::set<std::string> names;
    for (const Ref<marina> place : data().marinas_and_ports()) {
        SCOPED_TRACE(place->object().name);
        EXPECT_TRUE(names.insert(place->object().name).second) << "the name keys its saved state";
        // The first marina and any freezer trawler are open from the start, and every other place
        // is locked. A wrong flag in either direction fails.
        EXPECT_EQ(shipped->locked_at_start.at(place.get()),
                  place != data().marina_list.front() && !place->freezer_trawler);
        EXPECT_EQ(place->boat_points.size(), place->port ? 1u : 7u);
        EXPECT_TRUE(place->free_berth()) << "buying it must give somewhere to dock";
        // A berth is locked at the start exactly when it costs gold, so a free berth may not be
        // locked and a paid one may not be open.
        for (const Ref<boat_point> berth : place->boat_points)
            EXPECT_EQ(shipped->locked_at_start.at(berth.get()), berth->cost_gold > 0);
        // The custom price flag and the price have to agree, so neither may be set without the
        // other.
        EXPECT_EQ(place->custom_price, place->cash_value > 0);
        EXPECT_TRUE(ui_hud::instance->get_flag(place->flag_country_id));
        EXPECT_TRUE(place->flag_state_id.empty() || ui_hud::instance->get_flag(place->flag_state_id));
        EXPECT_FALSE(place->fish.empty() || place->crustaceans.empty() || place->shellfish.empty());
        for (const auto& [id, price] : place->market_prices) EXPECT_GT(price, 0) << id;
    }
}

TEST_F(ShippedContent, TheLargestShipFloatsInEveryBerthAndHasAStraightRunInFromTheSea) {
    constexpr float run_in = 900;
    const HullDesign ship = largest_hull();
    // Rays look only at the terrain layer, so boats, docks and sensors on other layers do not
    // count as obstacles.
    const std::uint32_t obstacles = scene().layer_mask({"terrain"});
    for (const Ref<marina> place : data().marinas_and_ports()) {
        // Declared inside the loop over harbours, so berths are never compared across two of them.
        Ref<boat_point> neighbour;
        for (const Ref<boat_point> berth : place->boat_points) {
            SCOPED_TRACE(berth->object().path());
            const Object& spot = berth->object();
            // Soundings begin half a ship behind the spot, under the stern or bow, and go seaward
            // every 20. For a ship of 40 they run from -20 to 880. The assertion ends the test at
            // the first shoal, as the rest of that run would likely fail too.
            for (float ahead = -ship.length / 2; ahead < run_in; ahead += 20)
                ASSERT_LT(coast().height(chart_position(spot) + Vec2{ahead, 0}), -ship.draught) << ahead;
            // Rays along both sides and the middle stand for the full width of the hull.
            for (const float abeam : {-ship.beam / 2, 0.0f, ship.beam / 2}) {
                // The ray starts out at sea and comes in, as a ship would, and is long enough to
                // end half a ship beyond the spot.
                const Ray course{spot.to_world({abeam, 0, run_in}), -spot.forward()};
                const auto hit = physics().raycast(course, run_in + ship.length / 2, obstacles);
                // The message follows the hit, which is sound because it is put together only when
                // there is one.
                EXPECT_FALSE(hit) << hit->collider->object().path();
            }

            const auto sensor = [](Ref<boat_point> of) { return of->sensor_dock->object().get<Collider>().bounds(); };
            // The first berth has no neighbour yet. The rest must be listed by rising z, with more
            // than the widest beam between one sensor and the next, so that a ship cannot touch
            // two docks at once.
            if (neighbour) EXPECT_GT(sensor(berth).min.z - sensor(neighbour).max.z, ship.beam);
            neighbour = berth;
        }
    }
}

TEST_F(ShippedContent, ChestsTurnUpInDeepWater) {
    for (const Ref<marina> place : data().marina_list) {
        // Guards the loop below, which would pass without looking at anything if a marina had no
        // chest points.
        EXPECT_FALSE(place->chest_points->children().empty()) << place->title;
        for (const Object* point : place->chest_points->children())
            EXPECT_LT(coast().height(chart_position(*point)), -5) << place->title << " " << point->sibling_index();
    }
}

TEST_F(ShippedContent, NoShoreCrossesItselfOrAnother) {
    std::vector<std::pair<Vec2, Vec2>> edges;
    // The remainder joins the last point to the first: four points give the edges 0-1, 1-2, 2-3
    // and 3-0. All shores go into one list, so crossings within a shore and between shores are
    // found alike.
    for (const auto& shore : coast().shores())
        for (std::size_t i = 0; i < shore.size(); ++i) edges.emplace_back(shore[i], shore[(i + 1) % shore.size()]);
    const auto straddles = [](const auto& edge, const auto& other) {
        // The sign of the cross product tells on which side of the edge's line a point lies, and 0
        // means on the line itself.
        const auto side = [&](Vec2 point) {
            const Vec2 along = edge.second - edge.first, to = point - edge.first;
            return along.x * to.y - along.y * to.x;
        };
        // For the edge (0, 0) to (4, 0) and the ends (2, -1) and (2, 1) the sides are -4 and 4,
        // whose product is below 0. Edges that share a corner give 0, so neighbours along a shore
        // do not count as crossing.
        return side(other.first) * side(other.second) < 0;
    };
    // Each pair is visited once. The test is made both ways because the ends of one edge may lie
    // on either side of the other's line and still be well beyond its ends.
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (straddles(edges[i], edges[j]) && straddles(edges[j], edges[i]))
                ADD_FAILURE() << "at " << edges[i].first.x << ", " << edges[i].first.y;
}

// ---- Career

TEST_F(ShippedContent, EverySightCanBeReachedByBoatAndEveryAchievementCanBeWon) {
    const CareerManager& career = *CareerManager::instance;
    std::map<SightKind, int> count;
    for (const Sight& sight : read_sights(content())) {
        ++count[sight.kind];
        // A boat has to get within range from the water with 100 to spare: a sight 250 inland must
        // be found from more than 350 away.
        EXPECT_LT(coast().inland(sight.at) + 100, sight.found_within) << sight.id;
        if (sight.kind == SightKind::lighthouse) EXPECT_GT(coast().ground(sight.at), 0) << sight.id;
    }
    EXPECT_GE(count[SightKind::landmark], 6);
    EXPECT_GE(count[SightKind::lighthouse], 5);
    EXPECT_GE(count[SightKind::region], 6);

    // The most that the shipped world can offer for metrics with a natural ceiling. A goal above
    // one of these could never be reached.
    std::map<std::string, float> most{{"total_lighthouse_count", float(count[SightKind::lighthouse])},
                                      {"total_region_count", float(count[SightKind::region])},
                                      {"marina_count", float(data().marina_list.size())}};
    std::map<std::string, float> pins;
    // Pins come from the running game and the counts above from the content file, so a sight that
    // was read but never placed on the map shows up as a difference.
    for (const auto& [name, place] : career.discovery_dictionary) {
        pins["total_lighthouse_count"] += place->type == pin_type::lighthouse;
        pins["total_region_count"] += place->type == pin_type::region;
    }
    for (const char* kind : {"total_lighthouse_count", "total_region_count"})
        EXPECT_EQ(pins[kind], most[kind]) << "every sight has its pin on the map: " << kind;
    // Boats are limited by the berths to keep them in, added up over the marinas. Ports are not
    // included.
    for (const Ref<marina> place : data().marina_list) most["total_boat_count"] += float(place->boat_points.size());

    EXPECT_GE(career.achievement_list.size(), 40u);
    for (const metadata_achievement* goal : career.achievement_list) {
        SCOPED_TRACE(goal->achievement_id);
        EXPECT_TRUE(career.metric_dictionary.contains(goal->metric_id)) << goal->metric_id;
        // A goal may count one species. As only fish taken with gear add to that count, a species
        // that lists nothing but the rod would leave the goal stuck at 0.
        if (const metadata* fish = data().fish_dictionary.get(goal->metric_id))
            EXPECT_NE(fish->trap_ids, std::vector<std::string>{"rod"}) << "only gear counts";
        // Metrics without a ceiling, such as money, are passed over.
        if (most.contains(goal->metric_id)) EXPECT_LE(goal->metric_goal_value, most.at(goal->metric_id));
        EXPECT_GT(goal->metric_goal_value, 0);
    }
}

TEST_F(ShippedContent, TheCareerTablesRiseAndTheStartHasTipsToShow) {
    // What the game counts by name, for achievements to watch.
    for (const char* counted :
         {"total_fish_count", "total_shellfish_count", "total_crustacean_count", "total_contract_count",
          "total_chest_count", "total_trophy_count", "total_lighthouse_count", "total_region_count", "marina_count",
          "total_boat_count", "money_made"})
        EXPECT_TRUE(std::ranges::count(CareerManager::instance->base_metrics, counted)) << counted;

    const exp_manager& experience = *exp_manager::instance;
    // Both level tables, the main one and the one for sport fishing, obey the same rules.
    // Emptiness is asserted first because the minimum of an empty range is undefined.
    for (const auto* table : {&experience.level_table, &experience.level_sport_fishing_table}) {
        ASSERT_FALSE(table->empty());
        EXPECT_GT(std::ranges::min(*table), 0);
    }
    for (const auto* tiers : {&experience.tier_table, &experience.tier_sport_fishing_table}) {
        ASSERT_FALSE(tiers->empty());
        // The order is strict, so two tiers may not begin at the same level.
        EXPECT_TRUE(std::ranges::is_sorted(*tiers, std::less_equal{}, &tier::level));
    }
    EXPECT_LE(experience.tier_table.size(), 10u);
    ASSERT_FALSE(experience.upgrade_table.empty());
    EXPECT_GT(std::ranges::min(experience.upgrade_table), 0);
    EXPECT_GE(content().read<std::vector<std::string>>("tips.json").size(), 2u);
    EXPECT_GE(content().read<std::vector<std::string>>("loading_tips.json").size(), 1u);
}

// ---- Art and sound

// Art is made when it is first drawn, which most of it never is in a headless run.
TEST_F(ShippedContent, EveryModelAndPictureCanBeMade) {
    // An owner without a picture passes. Where there is one, asking for its bitmap makes it, and a
    // single byte other than 0 is enough to show that something was painted.
    const auto expect_visible = [](const TexturePtr& picture, const std::string& owner) {
        if (!picture) return;
        const auto& bytes = picture->bitmap().bytes;
        EXPECT_TRUE(std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte != 0; })) << owner;
    };
    for (const metadata_gear* gear : data().gear_list) expect_visible(gear->icon.texture, gear->name);
    const auto& decals = ui_hud::instance->decals;  // The first stands for none.
    // Starts at 1 because the blank first decal would fail.
    for (std::size_t i = 1; i < decals.size(); ++i) expect_visible(decals[i], "decal " + std::to_string(i));

    // Goes through every object tree of the scene, which by now holds all that the suite's set-up
    // brought into being.
    for (const Object* root : scene().roots()) {
        for (const Image* image : root->find_all<Image>(true))
            expect_visible(image->sprite.texture, image->object().name);
        for (const MeshRenderer* model : root->find_all<MeshRenderer>(true)) {
            // A renderer may stand without a mesh, and then there is nothing to examine.
            if (!model->mesh) continue;
            EXPECT_TRUE(std::ranges::all_of(model->mesh->vertices(), is_finite)) << model->object().name;
            for (const MaterialPtr& material : model->materials) {
                // Every slot for a material must be filled. The assertion protects the next line,
                // which reads the material's texture.
                ASSERT_TRUE(material) << model->object().name;
                expect_visible(material->texture, model->object().name);
            }
        }
    }
}

TEST_F(ShippedContent, EveryRodSpeciesHasAModelOfThirtySixInchesThatIsHeldWithinItsBody) {
    for (const auto& [id, species] : data().fish_dictionary) {
        if (!species->rod) continue;
        SCOPED_TRACE(id);
        const fish& model = *FishingManager::instance->fish_dictionary.at(id);
        const Bounds box = model.mesh_renderer->mesh->bounds();
        // 36 inches are 0.9144 metres, measured along z. With every model at one length, a fish of
        // any size can be had by scaling.
        EXPECT_NEAR(box.size().z, 0.9144f, 0.03f);
        // The bone that the fish is held by must sit at the middle of its length, give or take
        // 0.02.
        EXPECT_NEAR(box.centre().z, model.center_bone->local_position().z, 0.02f);
        // Clamping leaves a point alone only if it is already inside the box. In a box that ends
        // at 0.45, a hold at 0.5 is moved to 0.45 and the comparison fails.
        for (const Ref<Object>& hold : {model.gripper_hook_point, model.gaff_side_hook_point})
            EXPECT_EQ(glm::clamp(hold->local_position(), box.min, box.max), hold->local_position());
    }
}

TEST_F(ShippedContent, EverySpeciesHasAnIconOfItsOwnThatIsNeitherBlankNorCropped) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto& [id, species] : data().fish_dictionary) {
        SCOPED_TRACE(id);
        const Bitmap& icon = species->sprite.texture->bitmap();
        int solid = 0, on_border = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const float alpha = icon.get(x, y).a;
                solid += alpha == 1;
                // The remainder is 0 for the first and the last column or row only: at a width of
                // 128, x % 127 is 0 for 0 and for 127. Any paint there, however faint, suggests a
                // picture cut off at the edge.
                on_border += alpha > 0 && (x % (icon.width - 1) == 0 || y % (icon.height - 1) == 0);
            }
        // At least a twentieth must be fully opaque: an icon of 128 by 128 needs more than 16384 /
        // 20 = 819 such pixels.
        EXPECT_GT(solid, icon.width * icon.height / 20);
        EXPECT_EQ(on_border, 0);
        // The set compares whole pictures byte by byte, so two species with the same icon fail at
        // the second one.
        EXPECT_TRUE(pictures.insert(icon.bytes).second);
    }
}

TEST_F(ShippedContent, EveryShoreModelIsWellFormedAndNoHarbourIsTooHeavyToDraw) {
    for (const HarbourPlan& plan : read_harbours(content())) {
        std::size_t triangles = 0;
        // The scenery is found by its name under the world, the harbour's id followed by a fixed
        // word, so renaming it where it is built breaks this lookup.
        for (const auto* part : game().world->find_child(plan.id + " scenery")->find_all<MeshRenderer>(true)) {
            if (!part->mesh) continue;
            triangles += part->mesh->geometry().triangle_count();
            EXPECT_TRUE(std::ranges::all_of(part->mesh->vertices(), is_finite)) << part->object().path();
        }
        // The limit is for one harbour's scenery as a whole, with all its parts added together.
        EXPECT_LT(triangles, 16'000u) << plan.id;
    }
}

TEST_F(ShippedContent, EverySoundThatTheGameAsksForByNameIsThere) {
    const AudioManager& audio = *AudioManager::instance;
    // The names are written out here because sounds are looked up by text, where a misspelling or
    // a lost file would not stop the build. A sound that the game newly asks for has to be added
    // by hand.
    for (const char* name : {"fx_breakdown",     "fx_bubble",       "fx_cash_register", "fx_cast",
                             "fx_chest_enter",   "fx_chest_open",   "fx_click",         "fx_cut",
                             "fx_discovery",     "fx_engine_start", "fx_error",         "fx_fish_on",
                             "fx_flag",          "fx_horn",         "fx_level_up",      "fx_lure",
                             "fx_metal",         "fx_notify",       "fx_paint",         "fx_power_drill",
                             "fx_radio",         "fx_refuel",       "fx_snap",          "fx_sonar",
                             "fx_splash_emerge", "fx_splash_large", "fx_turbo",         "fx_yes"})
        EXPECT_TRUE(audio.sound_dictionary.contains(name)) << name;
    // Music is held in members and not looked up by name, with a day and a night piece for each
    // kind of harbour.
    EXPECT_TRUE(audio.music_marina_day && audio.music_marina_night && audio.music_port_day && audio.music_port_night &&
                audio.music_oil_rig_day && audio.music_oil_rig_night);
}

}  // namespace
}  // namespace brinehold
