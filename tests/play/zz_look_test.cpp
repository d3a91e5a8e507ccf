/*
 * Plays for figures and for endurance, and prints what it finds. Neither test states expectations
 * of its own, so they fail only through the helpers they call or an exception. Stats repeats a
 * plain cast and fight at three places, while Monkey presses random controls.
 */
#include "apps/driver/screen_reader.h"
#include "play/rod_test.h"
namespace brinehold {
namespace {
using Look = RodTest;
TEST_F(Look, Stats) {
    for (Vec2 at : {Vec2{150, 0}, Vec2{700, 0}, Vec2{2000, 500}}) {
        put_boat(at);
        player.wait(2);
        player.dismiss();
        float wait = 0, fight = 0, bucks = wallet().cash_sport_fishing;
        int broke = 0, n = 25;
        for (int i = 0; i < n; ++i) {
            cast();
            float t = player.seconds_played();
            wait_for_strike();
            wait += player.seconds_played() - t;
            t = player.seconds_played();
            player.wait(1);
            player.dismiss();
            player.hold("reel_hold");
            // Holds the reel without any care for tension until the fight ends one way or the
            // other, so the figures describe the clumsiest play.
            player.until("end", [&] { return player.screen() != "fishing_reel"; });
            player.release("reel_hold");
            fight += player.seconds_played() - t;
            player.wait(4);
            player.dismiss();
            player.wait(2);
            player.dismiss();
            if (player.screen() == "fishing_results") player.tap("toggle_release");
            // An incomplete rig means that tackle was lost. New parts are made for free, so they
            // do not weigh on the earnings below.
            if (spot().isEmpty) {
                ++broke;
                for (auto n : {"rod_dockside", "reel_minnow", "line_mono", "lure_popper"})
                    spot().install_gear(make_tackle(n));
                angling::controls().load_metadata();
            }
            player.wait(1);
            player.dismiss();
        }
        // Times and earnings are averages per cast at this place, while the level carries over
        // from one place to the next.
        printf("wait %.1f fight %.1f bucks %.1f broke %d level %d line %.2f\n", double(wait / n), double(fight / n),
               double((wallet().cash_sport_fishing - bucks) / n), broke, wallet().level_sport_fishing,
               double(spot().data_line->health));
    }
}
TEST_F(Look, Monkey) {
    wallet().gold = 5000;
    wallet().cash_sport_fishing = 90000;
    wallet().level_sport_fishing = 12;
    // The fixed seed repeats the same choices, so a failure can be played again.
    RandomSource r(5);
    std::deque<std::string> last;
    std::map<std::string, int> seen;
    try {
        for (int i = 0; i < 60000; ++i) {
            std::string s = player.screen();
            ++seen[s];
            // Topped up each round so that the walk does not get stuck for want of money.
            wallet().gold = 5000;
            wallet().auto_soaks_remaining = 50;
            if (s == "boat" && player.can_reach("open")) {
                // Taken whenever it is offered, and not entered in the trail of last actions.
                player.tap("open");
                continue;
            }
            // Refits a bare rod only some of the time, so the screens are also tried without
            // tackle.
            if (s == "fishing_cast" && spot().isEmpty && r.range(0, 3) == 0) {
                for (auto n : {"rod_dockside", "reel_minnow", "line_mono", r.range(0, 2) ? "lure_popper" : "hook_j"})
                    spot().install_gear(make_tackle(n, 1));
                angling::controls().load_metadata();
            }
            auto cs = player.controls();
            if (cs.empty()) {
                player.until(
                    "controls", [&] { return !player.controls().empty(); }, 20);
                continue;
            }
            std::string c = r.pick(cs).name;
            // The store is left out, and cutting the line is mostly skipped because it would end
            // too many fights.
            if (c == "toggle_purchase" || (c == "toggle_cut" && r.range(0, 5))) continue;
            if (player.can_reach("cast_release") && r.range(0, 3) == 0) c = "cast_release";
            // Recorded before it is carried out, so the action that throws is the last one
            // printed. Twelve are kept.
            last.push_back(s + ":" + c);
            if (last.size() > 12) last.pop_front();
            if (c == "cast_release")
                player.drag(c, {0, -80}, 0.2f);
            else if (c == "reel_hold") {
                player.wait(r.range(0.f, 20.f));
                // The fight may have ended during the wait, so the control is looked up again
                // before it is held.
                if (player.can_reach(c)) {
                    player.hold(c);
                    player.wait(r.range(1.f, 15.f));
                    player.release(c);
                }
            } else {
                player.hold(c);
                player.release(c);
                player.wait(r.range(0, 2) ? 0.05f : 0.5f);
            }
        }
    } catch (...) {
        // Prints the steps that led here and throws again, so the test still fails.
        for (auto& l : last) puts(l.c_str());
        throw;
    }
    // Shows how often each screen was met, which tells whether the walk got around.
    for (auto& [k, v] : seen) printf("%s %d\n", k.c_str(), v);
}
}  // namespace
}  // namespace brinehold
