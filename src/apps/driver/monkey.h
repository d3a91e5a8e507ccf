#pragma once

#include <functional>
#include <set>
#include <string>

#include "apps/driver/driver.h"

namespace brinehold {

/// Plays at random on whatever a finger can reach, with waits, clock jumps and restarts in between.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Throws DriveError, with the last few actions, if the game logs an error, loses its place in the world to a
    /// NaN, or offers nothing to touch.
    void run(int actions);
    const std::set<std::string>& screens_seen() const { return screens_; }

    /// How a restart is done; a test may look at the game on both sides of it.
    std::function<void()> restart = [this] { driver_.start(); };

private:
    /// Each adds what it is about to do to `note`.
    void act(std::string& note);
    void work(const SeenControl& seen, std::string& note);
    SeenControl choose_control();
    void check_numbers() const;

    Driver& driver_;
    RandomSource random_;
    std::set<std::string> screens_;
    std::map<std::string, int> uses_;
};

}  // namespace brinehold
