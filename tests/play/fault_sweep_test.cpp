// Each action of the table is killed before each of its file operations in turn; has that operation and every one
// after it fail, or only that one, or that one and the next, after which the game is either killed or saves a setting;
// is killed and then finds its journal damaged, or a journal of another moment in its place; and has the start that
// ends a stopped commit killed before each of its own operations. Whatever the next start finds, the player owns
// exactly what they owned before the action or after it: nothing lost, nothing minted.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/driver/possessions.h"
#include "engine/storage/journaled_file_system.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_manager.h"
#include "play/gear_test.h"
#include "play/old_save_files.h"

namespace brinehold {
namespace {

using Folder = std::map<std::string, Bytes>;
using nlohmann::json;

class FaultSweep;
using Step = std::function<void(FaultSweep&)>;

/// A boat, or a table of them, by its model.
std::string shown(const json& value) {
    if (value.is_null()) return "nothing";
    if (value.is_object() && value.contains("ID")) return "a " + std::string(value.at("ID"));
    if (value.is_object() && !value.empty() && value.begin()->is_object() && value.begin()->contains("ID")) {
        std::vector<std::string> each;
        for (const auto& [key, item] : value.items()) each.push_back(key + ": " + shown(item));
        return fmt::format("{{{}}}", fmt::join(each, ", "));
    }
    const std::string text = value.dump();
    return text.size() > 80 ? text.substr(0, 77) + "..." : text;
}

/// A line for each thing that differs, briefly, and no more than a few.
std::string brief_differences(const json& before, const json& after) {
    constexpr size_t most_lines = 8;
    const json changes = json::diff(before, after);
    std::string lines;
    for (size_t line = 0; line < changes.size(); ++line) {
        if (line == most_lines) {
            lines += fmt::format("  and {} more\n", changes.size() - most_lines);
            break;
        }
        const json& change = changes[line];
        const std::string path = change.at("path");
        const json was = change.at("op") == "add" ? json() : before.at(json::json_pointer(path));
        lines += fmt::format("  {}: {} became {}\n", path, shown(was), shown(change.value("value", json())));
    }
    return lines;
}

struct Action {
    /// As the test is named.
    std::string name;
    /// Turns a new game into the one in which the action is taken, by any means.
    Step set_up;
    /// From the start of the game to where the action begins. Without it, the action is the start itself, which
    /// converts the files that it finds.
    Step approach;
    /// As a player takes it.
    Step act;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class FaultSweep : public GearTest, public testing::WithParamInterface<Action> {
public:
    static std::vector<Action> actions();

protected:
    static constexpr std::uint64_t seed = 7;
    static constexpr Vec2 line_start{2400, 100};

    static Step script(std::string lines) {
        return [lines = std::move(lines)](FaultSweep& sweep) { sweep.play(lines); };
    }

    /// With the clock and the dice as they were the first time; `interrupt` is armed as the action begins. Without
    /// `acting`, it stops there.
    void take_action(const std::function<void()>& interrupt, bool acting = true) {
        files.files = scene_;
        player.clock().set(scene_time_);
        player.random() = RandomSource(seed);
        const Action& action = GetParam();
        if (action.approach) {
            player.start();
            action.approach(*this);
        }
        interrupt();
        if (acting) action.act(*this);
    }

    /// Ends the game without warning and starts it again, always at the same moment and with the same dice.
    json possessions_on_restart() {
        player.clock().set(scene_time_ + TimeSpan::from_minutes(10));
        player.random() = RandomSource(seed);
        player.start();
        json owned = possessions();
        owned["player"].erase("vibrate");
        return owned;
    }

    /// Once the disk works again, as a player would: a setting, which is saved as its page is left. On the way the
    /// player reads the messages, and takes what they pay.
    void save_a_setting() {
        player.dismiss();
        if (player.can_reach("toggle_settings"))
            player.tap("toggle_settings");
        else
            ui_hud::instance->switch_menu(menu_state::main_menu_settings);
        play("wait 0.5\ndismiss\ntap toggle_vibrate\ntap toggle_journal\nwait 0.5");
    }

    /// What the player owns after a start, before the action and after it.
    struct Outcomes {
        json before, after;
    };

    /// What the start after an interrupted action finds, if it is neither of the outcomes.
    std::string judge(const Outcomes& expected) {
        const auto& [before, after] = expected;
        const json now = possessions_on_restart();
        if (differences(before, now).empty() || differences(after, now).empty()) return {};
        const json stock = stocktake(now);
        if (differences(stocktake(before), stock).empty() || differences(stocktake(after), stock).empty())
            return "neither before nor after, though it owns the same; against after:\n" +
                   brief_differences(after, now);
        return "lost or minted; against before:\n" + brief_differences(stocktake(before), stock) + "against after:\n" +
               brief_differences(stocktake(after), stock);
    }

    /// Takes the action once without a fault, and finds what a start may find after it: `killed_` after a kill, and
    /// `failed_` after a failing run that ends with a setting saved, which may save more.
    void SetUp() override {
        GearTest::SetUp();
        const Action& action = GetParam();
        action.set_up(*this);
        if (action.approach) wallet().save_progress();
        // What the set-up saves is what a journal of another moment holds.
        files.on_write = [this](const std::string& name, std::string_view contents) {
            if (name == journal) elsewhere_ = contents;
        };
        player.commit_saves();
        files.on_write = {};
        scene_ = files.files;
        scene_time_ = player.clock().now() + TimeSpan::from_minutes(1);

        Folder approached;
        Bytes own_journal;
        take_action([&] {
            approached = files.files;
            files.note_operations = true;
            files.on_write = [&](const std::string& name, std::string_view contents) {
                if (name == journal && own_journal.empty()) own_journal = contents;
            };
        });
        files.note_operations = false;
        files.on_write = {};
        operations_ = std::exchange(files.history, {});
        // Without a save before the action, its own first journal stands in, copied in where the action has gone on.
        if (elsewhere_.empty()) elsewhere_ = own_journal;
        const Folder done = files.files;
        ASSERT_NE(done, approached) << "the action saves nothing";
        files.files = approached;
        killed_.before = possessions_on_restart();
        files.files = done;
        killed_.after = possessions_on_restart();

        take_action([] {});
        save_a_setting();
        failed_.after = possessions_on_restart();
        if (action.approach) {
            take_action([] {}, false);
            save_a_setting();
            failed_.before = possessions_on_restart();
        } else {
            failed_.before = failed_.after;  // The start converts the files, whatever stopped it the time before.
        }
    }

    int operation_count() const { return int(operations_.size()); }

    /// Notes what the start after a fault found, if it is a fault.
    void note(int nth, const std::string& how, const std::string& fault) {
        if (!fault.empty())
            faults_.push_back(fmt::format("{} {} ({}): {}", how, nth, operations_.at(size_t(nth - 1)), fault));
    }

    /// The action with `fail` armed as it begins, which must have failed an operation.
    void take_failing_action(int nth, const std::function<void()>& fail) {
        const int failures = files.failure_count();
        take_action(fail);
        files.stop_failing();
        EXPECT_GT(files.failure_count(), failures) << "operation " << nth << " never failed";
    }

    /// Once a failing action is over, what a kill finds at once, and what it finds after a setting is saved.
    void judge_after_failing(int nth, const std::string& how) {
        const Folder failed = files.files;
        save_a_setting();
        note(nth, "saved a setting after " + how, judge(failed_));
        files.files = failed;
        note(nth, "killed after " + how, judge(killed_));
    }

    /// The folder that a kill before the `nth` operation of the action leaves.
    Folder killed_before(int nth) {
        take_action([&] { files.kill_before_operation(nth); });
        EXPECT_TRUE(files.revive()) << "the kill before operation " << nth << " never came";
        return files.files;
    }

    void report(const std::string& mode, int points) {
        fmt::print("{}, {}: {} points, {} faults\n", GetParam().name, mode, points, faults_.size());
        RecordProperty("points", points);
        for (const std::string& fault : faults_) ADD_FAILURE() << fault;
    }

    static inline const std::string journal = JournaledFileSystem::journal_file;

    Folder scene_;
    DateTime scene_time_;
    std::vector<std::string> operations_;
    Outcomes killed_, failed_;
    /// A whole journal of another moment than the action's.
    Bytes elsewhere_;
    std::vector<std::string> faults_;
};

TEST_P(FaultSweep, AKillOrAFailingDiskAtEachOperation) {
    for (int nth = 1; nth <= operation_count(); ++nth) {
        files.files = killed_before(nth);
        note(nth, "killed before operation", judge(killed_));

        // A disk that fails and comes back, and then a kill, before anything else is saved or after a setting.
        take_failing_action(nth, [&] { files.fail_from_operation(nth); });
        judge_after_failing(nth, "failing from operation");
    }
    report("kills and failing disks", operation_count());
}

TEST_P(FaultSweep, OneOrTwoOperationsFailAndTheRestSucceed) {
    for (int nth = 1; nth <= operation_count(); ++nth) {
        const std::pair<const char*, int> failures[] = {{"operation", 1}, {"operations, this and the next,", 2}};
        for (const auto& [kind, count] : failures) {
            if (nth + count - 1 > operation_count()) continue;
            take_failing_action(nth, [&] { files.fail_operations(nth, count); });
            judge_after_failing(nth, fmt::format("failing {}", kind));
        }
    }
    report("one or two failures", operation_count());
}

TEST_P(FaultSweep, AJournalDamagedAtEachPointOfACommit) {
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"a byte flipped in", [](Bytes& file) { file[file.size() / 2] ^= 0x10; }},
        {"cut in half", [](Bytes& file) { file.resize(file.size() / 2); }},
        {"another file for", [&](Bytes& file) { file = scene_.begin()->second; }},
        {"removed", [](Bytes& file) { file = "gone"; }},
    };
    int points = 0;
    for (int nth = 1; nth <= operation_count(); ++nth) {
        const Folder left = killed_before(nth);
        if (left.contains(journal)) {
            ++points;
            for (const auto& [kind, damage] : damages) {
                files.files = left;
                damage(files.files.at(journal));
                if (files.files.at(journal) == "gone") files.files.erase(journal);
                note(nth, fmt::format("killed before operation, with {} the journal,", kind), judge(killed_));
            }
        }
        files.files = left;
        files.files[journal] = elsewhere_;
        note(nth, "killed before operation, with a journal of another moment,", judge(killed_));
    }
    EXPECT_GT(points, 0) << "no kill left a journal";
    report("damaged journals", operation_count());
}

TEST_P(FaultSweep, TheStartThatEndsAStoppedCommitIsKilledAtEachOperation) {
    // Stopped where the most is under way: a file of the action put in place, and the journal whole to finish the
    // commit, or damaged to undo it.
    int landing = 0;
    for (int nth = 1; nth <= operation_count() && !landing; ++nth) {
        if (operations_[size_t(nth - 1)] != "write " + journal) continue;
        for (int next = nth + 1; next <= operation_count() && !landing; ++next) {
            const std::string& operation = operations_[size_t(next - 1)];
            if (operation.starts_with("write ") && !operation.starts_with("write saves.")) landing = next;
        }
    }
    ASSERT_GT(landing, 0) << "no commit puts a file in place";
    const int stop = std::min(landing + 1, operation_count());
    const Folder left = killed_before(stop);
    ASSERT_TRUE(left.contains(journal));
    int points = 0;
    for (const bool damaged : {false, true}) {
        Folder stopped = left;
        if (damaged) stopped.at(journal).resize(stopped.at(journal).size() / 2);
        files.files = stopped;
        const int opening = files.operation_count();
        possessions_on_restart();
        const int start_operations = files.operation_count() - opening;
        for (int nth = 1; nth <= start_operations; ++nth) {
            ++points;
            files.files = stopped;
            files.kill_before_operation(nth);
            possessions_on_restart();
            if (!files.revive()) continue;
            if (const std::string fault = judge(killed_); !fault.empty())
                faults_.push_back(
                    fmt::format("stopped before operation {} ({}), with the journal {}, and the start "
                                "after killed before its operation {}: {}",
                                stop, operations_.at(size_t(stop - 1)), damaged ? "cut" : "whole", nth, fault));
        }
    }
    report("killed starts", points);
}

/// The first achievement of sales.
constexpr float first_earnings_goal = 1000;

std::vector<Action> FaultSweep::actions() {
    const auto at_the_berth = [](FaultSweep& sweep) {
        sweep.give_boat("skipjack", 1);
        sweep.play("set cash 100000");
    };
    const auto at_sea = [](FaultSweep& sweep) {
        sweep.give_boat("bluewater", 1, {"rig_long_line", "long_line"});
        sweep.put_to_sea(1, line_start);
        sweep.lay_line(line_start, 60);
        sweep.play("set cash_sport_fishing 500");
        sweep.settle();
    };
    const auto from_files = [](Folder folder) { return [=](FaultSweep& sweep) { sweep.files.files = folder; }; };
    const Step start_up = [](FaultSweep& sweep) { sweep.player.start(); };
    const Step aboard = [](FaultSweep& sweep) { sweep.go_aboard(); };
    const auto aboard_and = [](std::string lines) {
        return [=](FaultSweep& sweep) {
            sweep.go_aboard();
            sweep.play(lines);
        };
    };
    // Only the experience of the entries below is watched; an achievement's card would come between.
    const auto without_achievements = [](FaultSweep&) {
        for (auto& [id, unlocked] : CareerManager::instance->achievement_dictionary) unlocked = true;
    };
    const auto with_a_catch_to_sell = [=](FaultSweep& sweep) {
        without_achievements(sweep);
        boat& seller = sweep.give_boat("skipjack", 1);
        seller.add_fish(species("bluefish"), 40, false);
        seller.add_fish(species("blue_crab"), 20, false);
        sweep.wallet().save_boat(seller);
    };
    const std::string to_the_sale =
        "dismiss\ntap toggle_go_fishing\ntap deploy\nuntil text \"Tap to dock boat.\"\n"
        "tap toggle_notification\nexpect screen transfer\ntap toggle_set_max";
    // Long enough for the bars to have filled.
    const std::string and_the_fill = "\nwait 3";
    // From the helm: the rod is taken up, cast, and reeled in until the catch's results show.
    const Step land_a_fish = [](FaultSweep& sweep) {
        sweep.play("tap open\nexpect screen fishing_cast\nwait 1");
        sweep.bot.angler.cast();
        sweep.bot.angler.wait_for_strike();
        sweep.player.hold("reel_hold");
        sweep.player.until(
            "the catch", [&] { return sweep.player.screen() == "fishing_results"; }, 120);
        sweep.player.release("reel_hold");
    };
    // A species that the aquarium has not seen is landed, and its cards tapped; then the fish is released and the
    // rod put away.
    const Step land_a_new_species = [=](FaultSweep& sweep) {
        land_a_fish(sweep);
        sweep.play(
            "until text \"has been added to the aquarium\"\ndismiss\ntap toggle_release\ndismiss\ntap back\n"
            "expect screen boat");
    };
    return {
        {
            .name = "KeepAFish",
            .set_up =
                [=](FaultSweep& sweep) {
                    without_achievements(sweep);
                    // Nor the aquarium's cards, which would cover the results.
                    for (auto& [id, record] : FishingManager::instance->aquarium_dictionary) record.weight = 1e6f;
                    sweep.bot.errands.go_to_the_berth();
                    sweep.bot.errands.buy_boat("fishing");
                    sweep.play("wait 2\ndismiss\ntap deploy");
                    put_boat(Bot::home_ground);
                    sweep.settle();
                },
            .approach =
                [=](FaultSweep& sweep) {
                    sweep.go_aboard();
                    sweep.play("wait 2\ndismiss");
                    land_a_fish(sweep);
                },
            // And back to the helm, past any card that a failing disk raised, where the settings are at hand.
            .act = script("tap toggle_keep" + and_the_fill + "\ndismiss\nkey escape\nwait 1"),
        },
        {
            .name = "FinishAnAutoSoak",
            .set_up =
                [=](FaultSweep& sweep) {
                    without_achievements(sweep);
                    sweep.give_boat("skipjack", 1, {"crab_pot"});
                    sweep.play("set auto_soaks_remaining 10");
                },
            .approach =
                [](FaultSweep& sweep) {
                    constexpr Vec2 soak_grounds{2200, 0};
                    sweep.play("dismiss\ntap toggle_go_fishing\ntap toggle_auto_soak\nexpect screen auto_soak");
                    sweep.look_at(soak_grounds);
                    sweep.player.tap("toggle_gear_selection");
                    sweep.tap_middle();
                    sweep.play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3");
                },
            .act = script("tap finish_auto_soak\nexpect screen results" + and_the_fill),
        },
        {
            .name = "LevelUpWithASale",
            .set_up =
                [=](FaultSweep& sweep) {
                    with_a_catch_to_sell(sweep);
                    sweep.wallet().exp = exp_manager::instance->get_exp_cap(false) - 1;
                },
            .approach = script(to_the_sale),
            .act = script("tap toggle_continue:0\nexpect screen results" + and_the_fill),
        },
        {
            .name = "BuyABoat",
            .set_up = script("set cash 100000"),
            .approach = script("dismiss\ntap toggle_go_fishing\ntap open_selection\ntap go_to_shop:fishing"),
            .act = script("tap toggle_buy_cash\nexpect screen dock"),
        },
        {
            .name = "SellABoat",
            .set_up = at_the_berth,
            .approach = script("dismiss\ntap toggle_go_fishing\ntap go_to_maintenance"),
            .act = script("tap toggle_sell_boat\ntap toggle_sell_yes\nwait 1"),
        },
        {
            .name = "SellACatch",
            .set_up =
                [](FaultSweep& sweep) {
                    boat& seller = sweep.give_boat("skipjack", 1);
                    seller.add_fish(species("bluefish"), 40, false);
                    seller.add_fish(species("blue_crab"), 20, false);
                    sweep.wallet().save_boat(seller);
                },
            .approach = script("dismiss\ntap toggle_go_fishing\ntap deploy\nuntil text \"Tap to dock boat.\"\n"
                               "tap toggle_notification\nexpect screen transfer\ntap toggle_set_max"),
            .act = script("tap toggle_continue:0\nexpect screen results\nwait 1"),
        },
        {
            .name = "HaulGear",
            .set_up = at_sea,
            .approach = aboard,
            .act = script("tap toggle_gear\nexpect screen minigame_menu\ntap toggle_auto_complete\nuntil screen boat"),
        },
        {
            .name = "BuyTackle",
            .set_up = at_sea,
            .approach = aboard_and("wait 2\ndismiss\ntap open\nexpect screen fishing_cast\nwait 1\n"
                                   "tap toggle_tacklebox\ntap toggle_reel\ntap toggle_header_left"),
            .act = script("tap toggle_buy_cash"),
        },
        {
            .name = "BuyATrap",
            .set_up = at_the_berth,
            .approach = script("dismiss\ntap toggle_go_fishing\ntap go_to_upgrade\ntap load_gear_menu:traps"),
            .act = script("tap toggle_buy_cash"),
        },
        {
            .name = "UpgradeABoat",
            .set_up = at_the_berth,
            .approach = script("dismiss\ntap toggle_go_fishing\ntap go_to_upgrade\ntap load_upgrade_menu"),
            .act = script("tap toggle_level_up"),
        },
        {
            .name = "OpenAChest",
            .set_up = script("set chest_pro_count 2"),
            .approach = script("dismiss\ntap toggle_purchase\ntap toggle_chests\ntap toggle_pro_chest\n"
                               "until text \"REMAINING\""),
            .act = script("tap toggle_open_chest\nwait 3"),
        },
        {
            .name = "LandANewSpecies",
            .set_up =
                [](FaultSweep& sweep) {
                    sweep.give_boat("skipjack", 1);
                    sweep.put_to_sea(1, Bot::home_ground);
                },
            .approach = aboard_and("wait 2\ndismiss"),
            .act = land_a_new_species,
        },
        {
            .name = "SellACatchThatRaisesAnAchievement",
            .set_up =
                [](FaultSweep& sweep) {
                    boat& seller = sweep.give_boat("skipjack", 1);
                    seller.add_fish(species("bluefish"), 40, false);
                    sweep.wallet().save_boat(seller);
                    CareerManager::instance->overwrite("money_made", first_earnings_goal - 1);
                },
            .approach =
                [](FaultSweep& sweep) {
                    sweep.play(
                        "dismiss\ntap toggle_go_fishing\ntap deploy\nuntil text \"Tap to dock boat.\"\n"
                        "tap toggle_notification\nexpect screen transfer\ntap toggle_set_max");
                },
            .act = script("tap toggle_continue:0\nexpect screen results\nuntil text \"Paying Its Way\"\ndismiss"),
        },
        {.name = "MigrateTheOldestFiles", .set_up = from_files(stored_files()), .act = start_up},
        {.name = "MigrateTheMiddleFiles", .set_up = from_files(middle_generation_folder("5.18")), .act = start_up},
    };
}

INSTANTIATE_TEST_SUITE_P(Actions, FaultSweep, testing::ValuesIn(FaultSweep::actions()),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
}  // namespace brinehold
