#pragma once

#include <string>
#include <vector>

#include "apps/driver/driver.h"

namespace brinehold {

/// The pull on the stick that casts, in pixels.
inline constexpr Vec2 cast_backswing{0, -90};
/// Whether the reel, the rod or the line is at its limit, so that reeling on would break something.
bool line_overloaded();

/// Fishes with the rod on the boat's first spot, by touch.
class RodHand {
public:
    /// What has happened so far. Times are seconds of play.
    struct Log {
        /// For each bite, how long the lure had been in the water.
        std::vector<float> waits;
        /// When each fish was landed.
        std::vector<float> landings;
        int fish_lost = 0;
    };

    explicit RodHand(Driver& player) : player_(player) {}
    const Log& log() const { return log_; }

    /// From the helm, and back to it.
    void take_up_rod();
    void put_rod_away();
    /// Buys and fits what the tacklebox opens at for a "rod", "reel", "line" or "lure": another of the one on the rod,
    /// or else the most basic.
    void buy_tackle(const std::string& part);

    void cast();
    void wait_for_strike();
    /// Reels, and rests while anything is overloaded. True if the fish is landed and on show.
    bool fight();
    void keep_fish();

    /// Casts, fights and keeps, replacing whatever breaks, until one more fish is in the hold.
    void catch_a_fish();
    /// Buys whatever the rod lacks, as `buy_tackle` does.
    void replace_lost_tackle();

    /// Dollars, so far.
    float spent_on_tackle() const { return spent_on_tackle_; }

private:
    Driver& player_;
    Log log_;
    float spent_on_tackle_ = 0;
};

}  // namespace brinehold
