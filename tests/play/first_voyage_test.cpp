#include <fmt/format.h>

#include <map>
#include <string>

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/fishing/fishing_context.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

/// All that a first voyage changes, by name.
std::map<std::string, std::string> belongings() {
    std::map<std::string, std::string> found;
    for (const char* key : {"cash", "gold", "auto_soaks_remaining", "cash_sport_fishing", "level", "exp",
                            "level_sport_fishing", "exp_sport_fishing", "chest_basic_count"})
        found[key] = get_state(key);

    const boat& owned = own_boat();
    found["fleet"] = std::to_string(DataManager::instance->owned_boats.size());
    found["boat"] = fmt::format("{} '{}' in berth {}", owned.id, owned.boat_name, owned.boat_point->index);
    found["condition"] = fmt::format("fuel {}, hull {}", owned.current_fuel_capacity, owned.current_hull_health);
    found["pounds"] = fmt::format("hold {}, fish quota {}, crustacean quota {}", owned.current_fish_value,
                                  owned.current_fish_quota, owned.current_crustacean_quota);
    found["gear out"] = std::to_string(owned.pin_list.size());
    for (const GearPtr& item : owned.gear_inventory)
        found["gear"] += fmt::format("{} {} ", item->gear_id, item->health);
    for (const TacklePtr& part : owned.fishing_spots.at(0)->slots())
        found["tackle"] += fmt::format("{} {} ", part->id, part->health);
    for (const auto& [id, spares] : angling::manager().gear_inventory)
        if (!spares.empty()) found["spare " + id] = std::to_string(spares.size());
    for (const auto& [id, record] : angling::manager().aquarium_dictionary)
        found["aquarium " + id] = fmt::format("{}", record.weight);
    for (const auto& [id, metric] : CareerManager::instance->metric_dictionary)
        found["metric " + id] = fmt::format("{}", metric.value);
    for (const std::string& line : CareerManager::instance->journal_list.at(0).logs) found["journal"] += line + "\n";
    return found;
}

class FirstVoyage : public PlayTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    /// Each seed sails at another hour, from dawn to night.
    FirstVoyage() : PlayTest({.seed = GetParam(), .now = {2026, 6, 1, 2 + 4 * int(GetParam())}}) {}
    Bot bot{player};
};

TEST_P(FirstVoyage, GoesFromAnEmptyFolderToASaleAndIsAllThereAfterARestart) {
    ASSERT_TRUE(player.shows("Tap to continue"));
    player.dismiss();
    bot.errands.go_to_the_berth();
    bot.errands.buy_boat("fishing");
    ASSERT_EQ(bot.errands.buy_gear("CRAB POT", 1), 1);
    const float tank_price = own_boat().fuel_capacity / 1000 * own_boat().cost_per_km;
    EXPECT_GT(cash_in_hand(), 5 * tank_price);

    bot.helm.leave_harbour();
    bot.deck.set_gear(Bot::home_ground);
    ASSERT_TRUE(player.shows("TRAP DEPLOYED"));
    bot.helm.stop();

    bot.angler.take_up_rod();
    const std::string fish_bucks = get_state("cash_sport_fishing");
    bot.angler.buy_tackle("lure");
    EXPECT_LT(std::stof(get_state("cash_sport_fishing")), std::stof(fish_bucks));
    do bot.angler.catch_a_fish();
    while (bot.deck.soak_left() > 0);
    bot.angler.put_rod_away();
    const int rod_catch = read_boat().hold;
    EXPECT_GT(rod_catch, 0);

    bot.deck.haul_gear();
    EXPECT_GT(read_boat().hold, rod_catch) << "the pot came up empty";
    EXPECT_EQ(own_boat().gear_inventory.size(), 1u);

    bot.helm.return_to_harbour();
    ASSERT_EQ(player.screen(), "transfer");
    const float takings = bot.errands.sell_catch();
    EXPECT_EQ(read_boat().hold, 0);

    const Errands::Bill bill = bot.errands.service_boat();
    EXPECT_GT(bill.fuel, 0);
    EXPECT_GT(takings, 3 * (bill.fuel + bill.hull));
    EXPECT_EQ(read_boat().fuel, own_boat().fuel_capacity);

    const auto as_left = belongings();
    player.start();
    bot.errands.go_to_the_berth();
    ASSERT_EQ(player.screen(), "dock");
    const auto as_found = belongings();
    EXPECT_EQ(as_found.size(), as_left.size());
    for (const auto& [name, value] : as_left)
        EXPECT_EQ(as_found.contains(name) ? as_found.at(name) : "", value) << name;

    bot.helm.leave_harbour();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstVoyage, testing::Values(1, 2, 3, 4, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace brinehold
