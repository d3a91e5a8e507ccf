#pragma once

namespace brinehold {

enum class chest_type { basic, pro, elite };

/// An amount out of a chest; 0 is nothing.
struct Prize {
    int amount = 0;
    /// The rarest row of its table.
    bool jackpot = false;
};

// What a chest holds for a roll of 0..100.
Prize chest_cash(chest_type chest, int roll);
Prize chest_fish_bucks(chest_type chest, int roll);
Prize chest_gold(chest_type chest, int roll);
Prize chest_blue_chips(chest_type chest, int roll);

}  // namespace brinehold
