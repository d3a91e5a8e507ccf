#pragma once

#include <string>

#include "apps/driver/bot/bot.h"
#include "engine/storage/memory_file_system.h"

namespace brinehold {

/// A boat as the shop lists it.
struct Model {
    const char *boat_class, *title;
};
inline constexpr Model skipjack{"fishing", "Skipjack 20"}, bluewater{"fishing", "Bluewater 28"},
    marlin_queen{"fishing", "Marlin Queen 46"}, harbour_belle{"workboat", "Harbour Belle 34"},
    kittiwake{"workboat", "Kittiwake 52"}, iron_widow{"large_workboat", "Iron Widow 92"},
    north_sovereign{"large_workboat", "North Sovereign"}, puddle_jumper{"dinghy", "Puddle Jumper"},
    sea_flea{"dinghy", "Sea Flea RIB"}, contessa{"power", "Contessa Runabout"}, firecracker{"power", "Firecracker 38"},
    sandpiper{"novelty", "Sandpiper Sloop"}, admiral_quack{"novelty", "Admiral Quack"},
    delta_rose{"novelty", "Delta Rose"}, golden_hour{"gold", "Golden Hour 80"}, good_turn{"tender", "Good Turn Tender"},
    long_haul{"freighter", "Long Haul Freighter"};

/// Four minutes from the first marina, where the grounds of nearly every kind of gear overlap.
inline constexpr Vec2 outer_ground{2600, 400};

/// What a trip brought in, and what its fuel, bait and wear of hull and gear cost, in dollars.
struct Accounts {
    float takings = 0, costs = 0;
};

/// What it would cost to mend all the gear aboard.
float gear_repair_bill();

/// The game on an empty data folder, at its first berth, with the bot at the controls.
class NewGame {
public:
    struct Purchase {
        int pieces = 0;
        float price = 0;
    };

    explicit NewGame(int seed);

    /// By the game's wall clock, which also counts the soaks that `work_gear` skips.
    float minutes_played();
    /// Grants the money and the level, and has the bot buy the boat and up to so many pieces of gear, or none if `gear`
    /// is empty. A boat that only chests give is claimed as if one had. The price counts gold at its going rate.
    Purchase fit_out(Model boat, const std::string& gear, int pieces);
    /// One tow, or one setting, soak and hauling of all the gear aboard.
    void work_gear(Vec2 ground, const std::string& depth, float tow_seconds);
    /// On coming home: sells the catch, services the boat, and reckons up since the last time.
    Accounts settle_up();

    MemoryFileSystem files;
    Driver player;
    Bot bot{player};

private:
    float gear_costs_reckoned_ = 0;
};

}  // namespace brinehold
