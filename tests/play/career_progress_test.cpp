/*
 * Plays the game to check that career rewards reach the save in full and that the screens agree
 * with it. The tests change progress through the career and experience managers or by writing to
 * the save, let the game run by play scripts, then compare saved figures with the texts shown.
 * Experience and the chests of new levels are in the save as soon as they are added, while bars,
 * cards and banners follow over later frames, so waits matter to what is seen and not to those
 * figures. Several tests restart the game midway to show that progress outlives it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/widgets/widgets.h"
#include "game/career/exp_bar.h"
#include "game/career/exp_manager.h"
#include "game/career/journal.h"
#include "game/career/market_prices.h"
#include "game/career/metadata_achievement.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/zones/pin.h"
#include "play/career_test.h"

namespace brinehold {
namespace {

using Progress = CareerTest;

// Looks the instance up on each call, so a test can use it on both sides of a restart.
exp_manager& experience() { return *exp_manager::instance; }

TEST_F(Progress, AnAchievementIsPaidExactlyOnce) {
    // A copy, so that the goal's title and rewards can still be read after the restart.
    const metadata_achievement goal = *career().metric_dictionary.at("money_made").linked_achievements.at(0);
    const float cash = saved().cash;
    const int gold = saved().gold;

    // One short of the goal must raise no card; the single unit added next reaches it.
    career().add("money_made", goal.metric_goal_value - 1);
    play("wait 1\nexpect no text \"" + goal.title + "\"");
    career().add("money_made", 1);
    play("wait 1\nexpect text \"" + goal.title + "\"");
    // Reaching the goal shows the card but pays nothing yet.
    EXPECT_EQ(saved().cash, cash);

    // The restart comes before the reward is collected, and the metric then moves past the goal.
    // Neither may lose the reward or pay it a second time when the tile is tapped.
    play("dismiss\nwait 4\nrestart\ndismiss");
    career().add("money_made", 1);
    play("wait 1\ndismiss\ntap toggle_career\ntap toggle_achievements\ntap toggle_achievement_tile\ndismiss\nwait 4");
    EXPECT_EQ(saved().cash, cash + float(goal.reward_cash));
    EXPECT_EQ(saved().gold, gold + goal.reward_gold);
    EXPECT_EQ(saved().exp, goal.reward_exp);
    EXPECT_EQ(saved().weekly_reward_count, 1);
}

TEST_F(Progress, TheRewardTrackGivesThreeChestsAndStops) {
    const int chests = saved().chest_basic_count;
    for (int step = 1; step <= 12; ++step) {
        career().add_weekly_reward();
        // Every third step gives a chest until the ninth: step 2 gives 0, step 3 gives 1, step 9
        // gives 3, and steps 10 to 12 still give 3.
        EXPECT_EQ(saved().chest_basic_count - chests, std::min(step, 9) / 3) << step;
    }
    play("dismiss\ntap toggle_career\nexpect text \"9/9 Completed\"");
}

TEST_F(Progress, OverlappingAdditionsOfExperienceAddUpExactly) {
    const int commercial = saved().exp, sport = saved().exp_sport_fishing;
    // The flag picks the track: true adds to sport fishing, false to the commercial one. The
    // commercial additions are 100 + 60 + 30 = 190, the last two made a second after the first.
    experience().add_exp(100, false);
    experience().add_exp(50, true);
    player.wait(1);
    experience().add_exp(60, false);
    experience().add_exp(30, false);
    // Read with no wait after the last addition, so the save cannot depend on the bars having
    // finished.
    EXPECT_EQ(saved().exp, commercial + 190);
    EXPECT_EQ(saved().exp_sport_fishing, sport + 50);

    // The bars still play each addition in turn, and end on what is stored.
    const exp_bar& bar = *experience().exp_bars.at(0);
    const auto reads = [&](int exp) { return fmt::format("{}/{}", exp, experience().get_exp_cap(false)); };
    // The save already holds 190 more, yet the bar must pass through the total of the first
    // addition alone.
    player.until(
        "the end of the first fill", [&] { return bar.ratio->text == reads(commercial + 100); }, 3);
    play("wait 10\nrestart");
    EXPECT_EQ(saved().exp, commercial + 190);
    EXPECT_EQ(saved().exp_sport_fishing, sport + 50);
    // The bar is fetched again, since the reference above was taken before the restart.
    EXPECT_EQ(experience().exp_bars.at(0)->ratio->text, reads(commercial + 190));
}

TEST_F(Progress, TheBarsShowTheWholeAmountThenCountItUpAStepAtATimeWithARisingTone) {
    // The cap is far above what is added, so no level is gained to reset the bar or the pitch
    // during the fill.
    constexpr int cap = 100'000, per_step = 2;
    experience().level_table = {cap};
    const int exp = saved().exp;
    // The first star takes the Ref from the iterator, the second the bar from the Ref. Bars
    // without an exp_total have no running amount to follow.
    const exp_bar& bar =
        **std::ranges::find_if(experience().exp_bars, [](const auto& each) { return bool(each->exp_total); });
    const AudioSource& tone = *experience().fx_tone;
    experience().add_exp(per_step * exp_fill_steps, false);
    const std::string whole = fmt::format("+{} xp", per_step * exp_fill_steps);
    EXPECT_EQ(bar.exp_total->text, whole);

    // A frame is shorter than a step, so that each step is seen on its own.
    const float added_at = player.seconds_played();
    float first_step_at = 0;
    std::vector<std::string> totals{bar.exp_total->text};
    player.until(
        "the fill",
        [&] {
            // Frames on which the text has not changed are passed over. This also keeps the whole
            // amount, shown before the fill starts, from ending the wait at once.
            if (bar.exp_total->text == totals.back()) return false;
            totals.push_back(bar.exp_total->text);
            // The first entry is the whole amount shown beforehand, so it does not count as a
            // step.
            const int steps = int(totals.size()) - 1;
            if (steps == 1) first_step_at = player.seconds_played() - added_at;
            // The last step ends the fill, and its sounds with it.
            EXPECT_EQ(tone.is_playing(), steps < exp_fill_steps) << steps;
            // The pitch runs from 0.25 on an empty bar to 1 on a full one. A step of 2 in 100,000
            // raises it by 0.000015, more than the tolerance, so a tone one step behind fails.
            EXPECT_NEAR(tone.pitch, 0.25f + 0.75f * float(exp + per_step * steps) / cap, 1e-5f) << steps;
            EXPECT_EQ(bar.ratio->text, fmt::format("{}/{}", exp + per_step * steps, cap));
            EXPECT_EQ(totals.back(), fmt::format("+{} xp", per_step * steps));
            return totals.back() == whole;
        },
        5);
    EXPECT_EQ(std::ssize(totals), exp_fill_steps + 1);
    // The whole amount stands for about half a second before the count begins.
    EXPECT_NEAR(first_step_at, 0.5f, 0.05f);
    player.wait(0.1f);
    EXPECT_EQ(bar.exp_total->text, whole);
    EXPECT_EQ(saved().exp, exp + per_step * exp_fill_steps);
}

TEST_F(Progress, EachLevelBringsAChestAndOneMessageTellsOfThemAll) {
    const int level = saved().level, chests = saved().chest_basic_count, exp = saved().exp;
    // One entry serves for every level reached here, so each costs 100: 450 buys four levels and
    // leaves 50.
    experience().level_table = {100};
    experience().add_exp(450, false);
    EXPECT_EQ(saved().level, level + 4);
    EXPECT_EQ(saved().chest_basic_count, chests + 4);
    EXPECT_EQ(saved().exp, exp + 50);

    // The bar reaches each level on the step where it fills, and the message comes once the fill is over.
    const exp_bar& bar =
        **std::ranges::find_if(experience().exp_bars, [](const auto& each) { return bool(each->exp_total); });
    std::vector<std::string> levels_seen{bar.level_current->text};
    player.until(
        "the fill",
        [&] {
            if (levels_seen.back() != bar.level_current->text) levels_seen.push_back(bar.level_current->text);
            // Five entries are the starting level and the four gained. A bar that jumped over a
            // level would never collect five, and the wait would not be met.
            return levels_seen.size() == 5 && bar.ratio->text == fmt::format("{}/100", exp + 50);
        },
        5);
    EXPECT_EQ(levels_seen.back(), std::to_string(level + 4));
    EXPECT_TRUE(bar.level_up->shown());
    play(
        "wait 1\nexpect text \"You've earned a chest!\"\ntap callback\nwait 1\nexpect no text \"You've earned a "
        "chest!\"");
    // The chests were credited with the experience, so closing the message adds none.
    EXPECT_EQ(saved().chest_basic_count, chests + 4);
    // Until the bar is next refreshed, it says so.
    play("wait 3\nexpect text \"LEVEL UP\"");
}

TEST_F(Progress, QuittingAsTheBarsBeginToFillKeepsTheWholeAddition) {
    const int level = saved().level, chests = saved().chest_basic_count;
    // Ten short of the cap, an addition of 100 gains one level and leaves 90.
    saved().exp = experience().get_exp_cap(false) - 10;
    experience().add_exp(100, false);
    // A tenth of a second is less than the pause before the first step, so the bars have counted
    // nothing when the game ends.
    play("wait 0.1\nrestart");
    EXPECT_EQ(saved().level, level + 1);
    EXPECT_EQ(saved().exp, 90);
    EXPECT_EQ(saved().chest_basic_count, chests + 1);
}

TEST_F(Progress, EveryHundredLevelsBecomeAStar) {
    exp_bar& bar = *experience().exp_bars.at(0);
    const Ref<Object> none;
    // A full hundred still belongs to the row before it: 200 reads 100 with the first star, and
    // 201 would begin the next. At 650 the number gives way to MAX under the fifth star.
    const std::tuple<int, const char*, Ref<Object>> cases[] = {
        {7, "7", none},           {100, "100", none},       {101, "1", bar.stars_1},  {200, "100", bar.stars_1},
        {350, "50", bar.stars_3}, {599, "99", bar.stars_5}, {650, "MAX", bar.stars_5}};
    for (const auto& [level, text, star] : cases) {
        saved().level = level;
        // The level is written straight to the save, so the bar has to be redrawn from it.
        bar.flush();
        EXPECT_EQ(bar.level_current->text, text);
        // The star for the current hundred stands alone and replaces the earlier ones; with none,
        // all five must be hidden.
        for (const auto& each : {bar.stars_1, bar.stars_2, bar.stars_3, bar.stars_4, bar.stars_5})
            EXPECT_EQ(each->shown(), each == star) << level;
    }
}

TEST_F(Progress, ARankCostsTwentyFiveGold) {
    const int level = saved().level_sport_fishing;
    // Bought while the bars fill, the rank shows once they are through.
    experience().add_exp(50, true);
    // 49 gold pays for one rank at 25 and leaves 24, one short of a second.
    play("set gold 49\ntap toggle_career\ntap toggle_rank_up_sport\nwait 3");
    for (const auto& bar : experience().exp_bars_sport_fishing) {
        // The texts are taken before the redraw and compared after it, so a bar that was still out
        // of date would differ.
        const std::string shown = bar->level_current->text + " " + bar->ratio->text;
        bar->flush();
        EXPECT_EQ(shown, bar->level_current->text + " " + bar->ratio->text);
    }
    play("tap toggle_rank_up_sport");
    play("expect screen purchase_gold\ndismiss\ntap back\nexpect screen main_menu_career\nrestart");
    EXPECT_EQ(saved().level_sport_fishing, level + 1);
    EXPECT_EQ(saved().gold, 24);
}

TEST_F(Progress, ALighthousePaysForTheFirstVisitOnly) {
    buy_first_boat();
    // Otherwise the discovery would raise achievement cards, which hold the banner back and bring
    // rewards of their own.
    unlock_all_achievements();
    const Vec2 off_the_light =
        chart_position(career().discovery_dictionary.at("gull_head_light")->object()) + Vec2{400, 0};
    const Vec2 berth = chart_position(owned().object());
    player.tap("deploy");
    put_boat(off_the_light);
    play("wait 0.6\nexpect text \"LIGHTHOUSE DISCOVERED\"\nexpect text \"500\"\nwait 4\ndismiss");
    // Level and experience are compared together, as experience starts again from the remainder
    // when a level is gained.
    const std::pair progress{saved().level, saved().exp};
    put_boat(berth);
    play("until text \"Tap to dock boat.\"\ntap toggle_notification");

    restart_at_berth();
    player.tap("deploy");
    put_boat(off_the_light);
    player.wait(4);
    EXPECT_EQ(std::pair(saved().level, saved().exp), progress);
    EXPECT_EQ(career().metric_dictionary.at("total_lighthouse_count").value, 1);
}

TEST_F(Progress, ALighthousesBannerWaitsForTheCardsThatItsDiscoveryRaises) {
    buy_first_boat();
    player.tap("deploy");
    put_boat(chart_position(career().discovery_dictionary.at("gull_head_light")->object()) + Vec2{400, 0});
    // Achievements are left locked here, so the discovery raises a card. Six seconds behind it
    // must neither show the banner nor use it up.
    play("wait 0.6\nexpect text \"Guiding Light\"\nexpect no text \"LIGHTHOUSE DISCOVERED\"\nwait 6\ndismiss");
    ASSERT_FALSE(ui_hud::instance->info_stripe->shown());
    play("wait 3\nexpect text \"LIGHTHOUSE DISCOVERED\"\nexpect text \"Gull Head Light\"\nexpect text \"+500 EXP\"");
    play("wait 2\nexpect no text \"LIGHTHOUSE DISCOVERED\"");
}

TEST_F(Progress, TheMarketPageListsEverySpeciesOrOneMarinas) {
    player.tap("toggle_market_prices");
    market_prices& page = *ui_hud::instance->main_menu->market_prices;
    EXPECT_EQ(page.fish_tiles.size(), DataManager::instance->fish_list.size());

    marina& market = *GameManager::instance->current_marina;
    // With one group emptied, the page must leave out its title as well as its tiles.
    market.shellfish.clear();
    page.load_metadata(market);
    EXPECT_EQ(page.fish_tiles.size(), market.fish.size() + market.crustaceans.size());
    EXPECT_EQ(page.title_tiles.size(), 2u);
    page.unload();
    play("expect no text \"/lb\"");
}

TEST_F(Progress, JournalDaysOfAnyHeightStackWithoutOverlapping) {
    for (const int lines : {1, 6, 2, 1}) {
        play("clock 1440");
        for (int i = 0; i < lines; ++i) career().add_log("A line.");
    }
    // The restart ends the game without warning, so the log lines are committed first.
    player.commit_saves();
    play("restart\ndismiss\ntap toggle_journal");
    const Refs<journal_tile>& days = ui_hud::instance->main_menu->journal->journal_tiles;
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[0]->date->text, "6/5");
    // The newest day comes first, so index 2 is the day of six lines and index 1 the day of two.
    EXPECT_GT(days[2]->rt->size.y, days[1]->rt->size.y);
    // Screen y grows upwards: the top of each tile has to meet the bottom of the one before it.
    for (std::size_t i = 1; i < days.size(); ++i)
        EXPECT_NEAR(days[i]->rt->screen_area().max.y, days[i - 1]->rt->screen_area().min.y, 0.1f);
}

}  // namespace
}  // namespace brinehold
