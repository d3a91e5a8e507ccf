#pragma once

#include <string>

#include "apps/driver/bot/helmsman.h"

namespace brinehold {

/// Works the commercial gear that is aboard, all of one kind. A `depth` is a word of the gear window's, such as
/// "BOTTOM", or empty to leave it as it is.
class Deckhand {
public:
    Deckhand(Driver& player, Helmsman& helm) : player_(player), helm_(helm) {}

    /// Runs to `ground` and sets every pot, net or line aboard in a ring about it.
    void set_gear(Vec2 ground, const std::string& depth = "");
    /// Seconds until the gear that was set first has soaked its full time.
    float soak_left() const;
    /// Comes up to each float in turn and takes the gear aboard with its catch.
    void haul_gear();

    /// Tows a trawl or a dredge round `ground` until it is full or `seconds` are up, and empties it.
    void tow(Vec2 ground, const std::string& depth, float seconds);

    /// Dollars, so far.
    float spent_on_bait() const { return spent_on_bait_; }

private:
    void deploy(const std::string& depth);
    /// Keeps the boat going round `centre` until `done`.
    void circle(Vec2 centre, const std::function<bool()>& done);

    Driver& player_;
    Helmsman& helm_;
    DateTime soaked_at_;
    float spent_on_bait_ = 0;
};

}  // namespace brinehold
