#include "game/boat/boat.h"
#include "game/boat/boat_rules.h"
#include "game/core/data_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_rules.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

/// Nothing on sale fetches more than it cost, whichever way it was paid for.
using Resale = PlayTest;

/// What a piece of gold is worth when it stands in for cash at the pump.
constexpr int cash_per_gold = 200;

TEST_F(Resale, NoBoatSellsAtAProfitWithOrWithoutAnythingFitted) {
    for (const Ref<boat>& model : DataManager::instance->boat_list) {
        SCOPED_TRACE(model->title);
        boat& bought = model->make_copy();
        bought.load_local_references();
        const auto resale = [&] { return boat_resale_price(bought.get_sale_value()); };
        if (!model->gold_only) EXPECT_LT(resale(), model->cash_value);
        EXPECT_LT(resale(), model->gold_value * cash_per_gold);

        for (const auto* slots : {&bought.rigs, &bought.engine, &bought.extras}) {
            for (const GearPtr& slot : *slots) {
                const int without = resale();
                slot->unlocked = true;
                EXPECT_LE(resale() - without, slot->profile.monetary_value) << slot->gear_id;
            }
        }
    }
}

TEST_F(Resale, NoGearBoughtWithGoldSellsForMoreThanTheGoldIsWorth) {
    // A new pot or net sells for its whole cash price.
    for (const metadata_gear* gear : DataManager::instance->gear_list)
        for (const gear_stat_profile& tier : gear->tier_list)
            EXPECT_LE(tier.monetary_value, tier.gold_value * cash_per_gold) << gear->name << " " << tier.prefix;
}

TEST_F(Resale, NoTackleSellsAtAProfit) {
    for (const metadata_fishing_gear* tackle : DataManager::instance->fishing_gear_list)
        for (const fishing_gear_profile& tier : tackle->tier_list)
            EXPECT_LT(tackle_resale_price(tier.cash, tier.max_health, tier.max_health), tier.cash) << tackle->name;
}

}  // namespace
}  // namespace brinehold
