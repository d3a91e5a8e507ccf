#pragma once

#include <deque>
#include <map>
#include <string>

#include "apps/driver/driver.h"
#include "apps/driver/monkey/checks.h"
#include "apps/driver/monkey/curiosity.h"

namespace brinehold {

/// Plays at random with fingers and keys, with waits, clock jumps, trouble with the window and restarts in between.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Throws DriveError, with the last few actions, if the game logs an error or fails one of checks.h.
    void run(int actions);

    int screens_seen() const { return int(screens_.size()); }
    /// How many actions began on each "screen NAME" of the game, and went to each "control SCREEN/NAME"; and how
    /// often each "bare NAME" offered nothing to press for so long that only the back key led off it.
    std::map<std::string, int> coverage() const;

private:
    void act();
    /// Says what is about to be done, in case it fails.
    void note(const std::string& deed);
    bool chance(float probability) { return random_.value() < probability; }
    Vec2 any_pixel();

    void work_a_control();
    void work_by_finger(const SeenControl& seen);
    void work_two_controls();
    void press_any_key();
    void hold_key(Key key, float seconds);
    void touch_anywhere();
    void pinch();
    void type();
    void wait();
    void follow_a_habit();
    /// Any of the controls of that name. False if there is none in reach.
    bool tap_any(const std::string& name);
    void try_for_a_fish();
    void make_a_passage();
    void run_under_power();
    void answer_prompts();
    void move_the_clock();
    void upset_the_window();

    Driver& driver_;
    RandomSource random_;
    Curiosity curiosity_;
    Stranding stranding_;
    std::map<std::string, int> screens_, left_bare_;
    std::deque<std::string> recent_;
};

}  // namespace brinehold
