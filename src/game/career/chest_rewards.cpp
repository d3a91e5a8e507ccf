#include "game/career/chest_rewards.h"

#include <array>

namespace brinehold {
namespace {

/// A roll of 99 falls between the rare row and the jackpot, and pays nothing.
struct PrizeTable {
    /// Rolls below this are common, the rest below 75 uncommon, and the rest below 99 rare.
    int common_below;
    int common, uncommon, rare, jackpot;

    Prize at(int roll) const {
        if (roll < common_below) return {common};
        if (roll < 75) return {uncommon};
        if (roll < 99) return {rare};
        return roll == 100 ? Prize{jackpot, true} : Prize{};
    }
};

// By chest: basic, pro, elite.
constexpr std::array<PrizeTable, 3> cash{{
    {50, 500, 1000, 2500, 5000},
    {50, 2500, 5000, 10000, 25000},
    {65, 25000, 50000, 100000, 250000},
}};
constexpr std::array<PrizeTable, 3> fish_bucks{{
    {50, 50, 80, 125, 200},
    {50, 100, 200, 400, 600},
    {65, 500, 1000, 1500, 2000},
}};
constexpr PrizeTable basic_gold{50, 1, 3, 5, 20};

}  // namespace

Prize chest_cash(chest_type chest, int roll) { return cash.at(int(chest)).at(roll); }

Prize chest_fish_bucks(chest_type chest, int roll) { return fish_bucks.at(int(chest)).at(roll); }

Prize chest_gold(chest_type chest, int roll) { return chest == chest_type::basic ? basic_gold.at(roll) : Prize{}; }

Prize chest_blue_chips(chest_type chest, int roll) {
    if (chest == chest_type::elite) return {roll < 50 ? 3 : 5};
    return {chest == chest_type::pro ? 1 : 0};
}

}  // namespace brinehold
