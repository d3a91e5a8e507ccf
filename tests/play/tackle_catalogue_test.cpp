/*
 * Checks the gear catalogue as data, without playing a trip. One test holds each tier to the rules
 * in check_tier and groups the records into lists by type and sub-category. The other starts from
 * the fish and asks whether the gear on sale can catch them.
 */
#include <map>
#include <set>

#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_context.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

using TackleCatalogue = PlayTest;
using angling::manager;

// The expectations do not stop at a failure, so one run reports each broken rule of a tier. The
// caller's trace adds the record's name.
void check_tier(const metadata_fishing_gear& record, const fishing_gear_profile& tier) {
    using enum fishing_gear_type;
    EXPECT_GT(tier.max_health, 0);
    EXPECT_TRUE(tier.cash > 0 && tier.gold > 0) << "a price of 0 makes it free";
    EXPECT_TRUE(tier.star_rating >= 1 && tier.star_rating <= 5);
    // A rod needs two colours where other gear needs one.
    EXPECT_GE(tier.colors.size(), record.type == rod ? 2u : 1u);
    if (record.type == rod || record.type == reel || record.type == line) EXPECT_GT(tier.max_tension, 0);
    if (record.type == rod) EXPECT_TRUE(manager().prop_dictionary.contains(tier.secondary_prop_id));
    if (record.type == reel) EXPECT_TRUE(tier.value == 1 || tier.value == 6 || tier.value == 8);
    if (record.type == line) EXPECT_GE(tier.value, 40);
    if (record.type == bait) EXPECT_TRUE(tier.cash_bulk > 0 && tier.gold_bulk > 0);
    // Only bait may be sold for chips alone, and it then needs a chip price for one and for bulk.
    if (tier.blue_chip_only) EXPECT_TRUE(record.type == bait && tier.blue_chip > 0 && tier.blue_chip_bulk > 0);
    // The comparisons are strict, so two equal chances fail as well.
    if (record.type == lure || record.type == bait)
        EXPECT_TRUE(tier.legendary_chance < tier.trophy_chance && tier.trophy_chance < tier.luck);
}

TEST_F(TackleCatalogue, EveryTierIsSoundAndEveryListHasAllFiveBrands) {
    std::map<std::pair<fishing_gear_type, std::string>, std::set<fishing_gear_brand>> lists;
    for (const auto& [name, record] : manager().gear_dictionary) {
        SCOPED_TRACE(name);
        // A set drops repeats, so a size of 5 means five different brands and not five records.
        lists[{record->type, record->sub_category}].insert(record->brand);
        for (const fishing_gear_profile& tier : record->tier_list) check_tier(*record, tier);
    }
    EXPECT_EQ(lists.size(), 10u);
    for (const auto& [list, brands] : lists) EXPECT_EQ(brands.size(), 5u) << list.second;
}

TEST_F(TackleCatalogue, EveryRodSpeciesHasAModelAndABaitedHookThatTakesIt) {
    std::set<bait_type> baits;
    std::set<fish_size> hook_sizes;
    for (const auto& [name, record] : manager().gear_dictionary) {
        if (record->type == fishing_gear_type::bait) baits.insert(record->bait_type);
        // Hooks sold only for gold do not count, so each size must also be had without it.
        for (const fishing_gear_profile& tier : record->tier_list)
            if (record->type == fishing_gear_type::hook && !tier.gold_only) hook_sizes.insert(tier.fish_size);
    }
    for (const metadata* species : DataManager::instance->fish_list) {
        if (!species->rod) continue;
        EXPECT_TRUE(manager().fish_dictionary.contains(species->id)) << species->id;
        EXPECT_TRUE(hook_sizes.contains(species->size)) << species->id;
        // Only the first preferred bait has to be on sale.
        EXPECT_TRUE(baits.contains(species->preferred_bait.at(0))) << species->id;
    }
}

}  // namespace
}  // namespace brinehold
