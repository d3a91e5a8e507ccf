/*
 * Fishes with the rod by following the game's screens: a cast has landed when the reel screen
 * opens, and a fight is over when that screen closes. `catch_a_fish` joins the steps and starts
 * again from the tackle after a lost fish, until one is landed. Waits, landings and losses go into
 * a log on the way, and the cost of tackle is added up.
 */
#include "apps/driver/bot/rod_hand.h"

#include <algorithm>

#include "apps/driver/bot/watch.h"
#include "engine/widgets/image.h"
#include "game/fishing/fishing_context.h"

namespace brinehold {

namespace {

/// For the camera to come to rest.
constexpr float settling_seconds = 1;

}  // namespace

bool line_overloaded() {
    const fishing_controls& panel = angling::controls();
    // The fullest of the three bars decides, so one full bar is enough.
    return std::max({panel.reel_tension->fill(), panel.rod_tension->fill(), panel.line_tension->fill()}) >= 1;
}

void RodHand::take_up_rod() {
    press(player_, "open");
    player_.wait(settling_seconds);
}

void RodHand::put_rod_away() { press(player_, "back"); }

void RodHand::buy_tackle(const std::string& part) {
    press(player_, "toggle_tacklebox");
    player_.wait(settling_seconds);
    press(player_, "toggle_" + part);
    // The part is paid for before it is installed. The two presses of back afterwards leave the
    // tackle pages, and the pause lets the camera settle before the next cast.
    spent_on_tackle_ += pay_by_pressing(player_, "toggle_buy_cash");
    press(player_, "toggle_install");
    player_.tap("toggle_install_fishing_gear");
    press(player_, "back");
    press(player_, "back");
    player_.wait(settling_seconds);
}

void RodHand::cast() {
    clear_interruptions(player_);
    player_.drag("cast_release", cast_backswing, 0.4f);
    player_.until(
        "the lure to land", [&] { return player_.screen() == "fishing_reel"; }, 8);
}

void RodHand::wait_for_strike() {
    const float start = player_.seconds_played();
    // The compass appears when a fish is on, which ends the wait. The time is counted in seconds
    // played.
    keep_watch(player_, "a strike", [] { return angling::controls().fish_compass->shown(); });
    log_.waits.push_back(player_.seconds_played() - start);
}

bool RodHand::fight() {
    Thumb thumb(player_);
    keep_watch(player_, "the end of the fight", [&] {
        // Reels for as long as no bar is full, and lets go while one is. The choice is made anew
        // at each check, so reeling resumes once the strain drops.
        thumb.rest_on(line_overloaded() ? "" : "reel_hold");
        return player_.screen() != "fishing_reel";
    });
    // Only the results screen means a catch; leaving the reel screen for any other counts as a
    // lost fish.
    const bool landed = player_.screen() == "fishing_results";
    if (landed)
        log_.landings.push_back(player_.seconds_played());
    else
        ++log_.fish_lost;
    return landed;
}

void RodHand::keep_fish() {
    player_.wait(settling_seconds);
    press(player_, "toggle_keep");
    player_.wait(settling_seconds);
}

void RodHand::catch_a_fish() {
    do {
        // Comes before each cast, not just the first, because a lost fight can cost tackle.
        replace_lost_tackle();
        cast();
        wait_for_strike();
    } while (!fight());
    keep_fish();
}

void RodHand::replace_lost_tackle() {
    const fishing_profile& spot = angling::spot();
    // The parts are checked one by one, so only those that are gone are paid for.
    if (spot.data_rod->isEmpty) buy_tackle("rod");
    if (spot.data_reel->isEmpty) buy_tackle("reel");
    if (spot.data_line->isEmpty) buy_tackle("line");
    if (spot.data_lure->isEmpty) buy_tackle("lure");
}

}  // namespace brinehold
