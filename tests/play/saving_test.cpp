/*
 * Plays a game to a known state, copies the folder it saved, then damages, removes or swaps files,
 * or makes the disk fail or stop, and starts again. Most checks compare possessions(), a snapshot
 * of what the player owns, through differences(), which is empty when nothing differs. The disk's
 * contents are the plain map files.files, so a test can copy it as a Folder and put it back. A
 * save has to pass through commit_saves() before a test looks for it there. The cloud tests lay an
 * earlier backup over a running game, and the last ones move the clock to see when resets fire.
 */
#include <filesystem>

#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"
#include "engine/storage/journaled_file_system.h"
#include "engine/storage/preferences.h"
#include "game/boat/davit.h"
#include "game/boat/rig_camera.h"
#include "game/boat/waypoint.h"
#include "game/career/career.h"
#include "game/career/contract_tile.h"
#include "game/core/zq.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/save_files.h"
#include "game/save/user_data.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/reward_card.h"
#include "play/played_game_test.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::Not;
using Saving = PlayedGameTest;

// Kept as a std::string so that suffixes such as ".damaged" can be joined to it with +.
const std::string preferences_file = Preferences::file_name;

// Compresses first and encrypts second, as a stored record is, so that the fault a test plants
// lies in the contents and not in the wrapping. Passing another key plants the fault in the
// wrapping instead.
Bytes sealed(const std::string& json, const std::string& key = ZQ::encryptionKey) {
    return ZQ::Encrypt(ZQ::Compress(json), key);
}

// Decodes the file, lets the caller change the record and encodes it back in place, so the result
// is well formed whatever values it holds. Record has to be named at the call, because it cannot
// be deduced from a lambda.
template <class Record>
void edit(Bytes& file, const std::function<void(Record&)>& change) {
    auto record = ZQ::FromByteArrayBinary<Record>(file);
    change(record);
    file = ZQ::ToByteArrayBinary(record);
}

TEST_F(Saving, APlayedGameComesBackTheSame) {
    const auto before = possessions();
    // These values are copied out before the restart, because the boats and pins they are read
    // from are loaded anew by it.
    const Vec2 left_at = chart_position(current().object());
    const Color paint = owned(0).material_groups.at(0).color;
    const DateTime dropped = current().pin_list.at(1)->drop_time;
    const int soaking = pounds_in(*current().pin_list.at(1));

    play("clock 30\nrestart");
    EXPECT_EQ(differences(before, possessions()), "");
    EXPECT_EQ(read_messages(player), "");

    EXPECT_EQ(wallet().cash, before["player"]["cash"]);
    EXPECT_EQ(owned(0).boat_point, home().boat_points[0]);
    EXPECT_EQ(owned(0).material_groups[0].color, paint);
    // The paint must differ from the catalogue's own colour, or the check above would also pass
    // for a boat that had simply been given its default.
    EXPECT_NE(paint, DataManager::instance->boat_dictionary.at("skipjack")->material_groups[0].color);
    // A position gets a small tolerance, where the amounts and colours above must be exact.
    EXPECT_LT(glm::distance(chart_position(owned(1).object()), left_at), 0.1f);
    EXPECT_EQ(owned(1).fish_inventory.at("bluefish")->quantity, 25);

    ASSERT_EQ(owned(1).pin_list.size(), 2u);
    const pin &line = *owned(1).pin_list[0], &pot = *owned(1).pin_list[1];
    // The two ends of a line point at each other. The second check compares addresses, so a child
    // that led to a copy of the line would fail it.
    EXPECT_EQ(line.child->gear_data, line.gear_data);
    EXPECT_EQ(line.child->child.get(), &line);
    EXPECT_EQ(pot.drop_time, dropped);
    // Without this, a pot that was empty before and after would satisfy the next check with 0 ==
    // 0.
    EXPECT_GT(soaking, 0);
    EXPECT_EQ(pounds_in(pot), soaking);

    const FishingManager& fishing = *FishingManager::instance;
    EXPECT_EQ(fishing.gear_inventory.at("reel_skiff_0").size(), 1u);
    EXPECT_EQ(fishing.bait_inventory.at("bait_squid_0"), 12);
    EXPECT_EQ(fishing.aquarium_dictionary.at("bluefish").weight, 6.5f);
    EXPECT_TRUE(CareerManager::instance->contract_A->is_active);
    EXPECT_EQ(CareerManager::instance->journal_list.at(0).logs.back(), "A good day.");
    EXPECT_EQ(chart_position(chart().waypoints[0]->pin->object()), Vec2(3000, -700));
    play("tap toggle_go_fishing\nexpect screen dock");
}

TEST_F(Saving, AFailedSaveIsShownAndWaitsWholeForTheNextOne) {
    // The disk and the possessions are both noted before the changes, so that every later state
    // can be held against a complete "before" and a complete "after".
    const Folder old = files.files;
    const auto had = possessions();
    // Gold, fish, a waypoint and a journal entry are changed together, so one commit spans several
    // files and a half-finished one would show.
    wallet().gold += 7;
    current().add_fish(species("bluefish"), 5, false);
    chart().place_waypoint(Vec3{100, 0, 100});
    CareerManager::instance->journal_list.at(0).logs.push_back("More.");
    const auto has = possessions();
    const auto save_all = [&] {
        wallet().save_progress();
        wallet().save_logs();
        player.commit_saves();
    };
    // Only the difference in the count is used, since the disk has already been at work before
    // this test.
    const int earlier_operations = files.operation_count();
    save_all();
    const Folder fresh = files.files;
    const int operations = files.operation_count() - earlier_operations;
    // This comes to 22 operations, and the loop below fails at each of them in turn. If the commit
    // gains or loses a step, the sum and its explanation have to change with it.
    ASSERT_EQ(operations, 2 + 6 + 6 + 2 + 6)
        << "the journal and its outline, the four files and the two copies moved aside and put in place, and the "
           "journal, the outline and what was moved aside removed";

    std::vector<Folder> killed_while_failing;
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        // Only the disk goes back to the old save. The running game keeps its changes, so each
        // round has the same work to commit.
        files.files = old;
        // The disk goes on failing from this operation until stop_failing(), so the commit cannot
        // tidy up after itself either.
        files.fail_from_operation(failing);
        save_all();
        player.step();
        EXPECT_FALSE(wallet().all_saved());
        files.stop_failing();
        // The folder is noted before the next save mends it, which is just what a kill at this
        // moment would leave. The restarts wait until after the loop, because they would replace
        // the game whose unsaved changes it relies on.
        killed_while_failing.push_back(files.files);
        // The next save, however small, takes all the rest with it.
        wallet().save_user_data();
        player.commit_saves();
        player.step();
        // The boat at sea has drifted since, so its file holds where she is now.
        for (const auto& [name, bytes] : old)
            if (fresh.at(name) != bytes) EXPECT_TRUE(files.files.at(name) != bytes) << name << " was left out";
        // The same number of files as after a clean commit means that no journal and no file moved
        // aside is left over.
        EXPECT_EQ(files.files.size(), fresh.size());
        EXPECT_TRUE(wallet().all_saved());
    }
    // The messages are read before the restarts below, which begin new games.
    player.wait(0.5f);
    const std::string messages = read_messages(player);
    EXPECT_THAT(messages, HasSubstr("Your progress could not be saved."));
    EXPECT_THAT(messages, HasSubstr("Your progress has been saved."));
    for (const Folder& left : killed_while_failing) {
        // The start may undo what the failing disk left, and then says so, but of nothing else.
        EXPECT_THAT(restart_on(left),
                    testing::AnyOf(testing::IsEmpty(), HasSubstr("Your last save was damaged when the game stopped")));
        const auto found = possessions();
        // All or nothing: the player has either everything from before the changes or everything
        // from after them. A mixture, such as the new gold with the old fish, differs from both
        // and fails.
        EXPECT_TRUE(differences(had, found).empty() || differences(has, found).empty())
            << differences(had, found) << "\n"
            << differences(has, found);
    }
}

TEST_F(Saving, AFileThatTheDiskFailsToReadIsNeverOverwritten) {
    const Folder good = files.files;
    play("clock 600");  // So that the daily reset wants to save everything.
    // The copies are read only in place of their files.
    for (int failing = 1; failing <= std::ssize(good) - 2; ++failing) {
        // Just one operation of the start fails and the disk works again afterwards. If nothing is
        // written then, it is the game that holds back and not the disk that refuses.
        files.fail_operation(failing);
        EXPECT_THAT(restart_on(good), HasSubstr("nothing is saved until you restart")) << failing;
        wallet().save_progress();
        wallet().save_logs();
        // Whole folders are compared, so a file added or removed counts as much as one
        // overwritten.
        EXPECT_EQ(files.files, good) << failing;
    }
}

TEST_F(Saving, ADamagedFileIsKeptAndReportedAndSparesTheOthers) {
    const auto before = possessions();
    const Folder good = files.files;
    // The kinds go from no bytes at all to records that unwrap properly and are wrong inside. The
    // cut keeps size / 32 * 16 bytes in whole numbers, so 1000 bytes become 496, about half and a
    // multiple of 16. The flipped bit is in the middle byte. The last kind is valid but for its
    // length, two bytes over the largest record allowed.
    const std::pair<const char*, std::function<Bytes(Bytes)>> damages[] = {
        {"empty", [](Bytes) { return Bytes(); }},
        {"cut", [](Bytes file) { return file.substr(0, file.size() / 32 * 16); }},
        {"a flipped bit", [](Bytes file) { return file[file.size() / 2] ^= 4, file; }},
        {"another key", [](Bytes) { return sealed("{}", std::string(32, 'k')); }},
        {"wrong types", [](Bytes) { return sealed(R"({"ID":7,"ref_CONTRACT":"none"})"); }},
        {"too large", [](Bytes) { return sealed("{}" + std::string(ZQ::largest_record, ' ')); }},
    };
    // Each kind of damage to all files but one boat's, which must come through.
    for (const auto& [kind, damage] : damages) {
        SCOPED_TRACE(kind);
        Folder damaged = good;
        // The journal is damaged as well, but it is not among the names whose messages and
        // set-aside files are checked below.
        damaged.at(journal_file) = damage(good.at(journal_file));
        const std::vector<std::string> names{core_file, boat_file(0), preferences_file};
        for (const std::string& name : names) damaged[name] = damage(good.at(name));
        // With their copies, which would stand in for them.
        for (const std::string& copy : {core_copy_file, std::string(Preferences::copy_name)})
            damaged[copy] = damage(good.at(copy));

        // Saving straight after the damaged start shows that the game can still write, and that
        // its new files do not replace what was set aside.
        const std::string messages = restart_on(damaged);
        wallet().save_progress();
        player.commit_saves();
        // What each costs, told once for a file and its copy.
        EXPECT_THAT(messages, HasSubstr("core.dat is damaged. It has been set aside, and your marinas, tackle, bait "
                                        "and aquarium start again."));
        // The copy is damaged in the same way, but the player hears of the pair only once.
        EXPECT_THAT(messages, Not(HasSubstr("core.dat.copy is damaged")));
        EXPECT_THAT(messages, HasSubstr("preferences.dat is damaged. It has been set aside, and your wallet of cash, "
                                        "fish bucks, gold and blue chips, your levels and your chests start again."));
        for (const std::string& name : names) {
            EXPECT_THAT(messages, HasSubstr(name + " is damaged"));
            // The file set aside holds the damaged bytes exactly as they were found.
            EXPECT_EQ(files.files[name + ".damaged"], damaged.at(name));
        }
        // Only boat 1's file was spared, so it is now the first and only boat owned, and its pins
        // are compared with those of the second boat from before.
        ASSERT_EQ(boats_owned(), 1u);
        EXPECT_EQ(possessions()["boats"][0]["PIN"], before["boats"][1]["PIN"]);
        play("tap toggle_go_fishing\nexpect screen dock");
    }
    EXPECT_EQ(restart_on(files.files), "") << "it is told once";
}

// Tries each operation of a save as the moment of the kill until it finds one with both the
// journal and the old preferences kept aside on the disk. Spoiling that journal leaves the new
// save unprovable, so the start has to go back to the files kept aside.
TEST_F(Saving, ASaveUndoneAfterAKillIsToldWithWhatItCost) {
    const float cash = wallet().cash;
    // Killed while the files of a save are put in place, and the journal found damaged after.
    const Folder good = files.files;
    Folder stopped;
    for (int nth = 1; stopped.empty(); ++nth) {
        restart_on(good);
        wallet().cash = 12345;
        // Set after the restart, so that the count covers the save below and not the reads of the
        // start.
        files.kill_before_operation(nth);
        wallet().save_progress();
        player.commit_saves();
        // revive() tells whether the kill came. Once nth is past the last operation of the save
        // none does, and this ends a loop that would otherwise never stop.
        ASSERT_TRUE(files.revive()) << "no kill came while a file was kept aside";
        if (files.files.contains(JournaledFileSystem::journal_file) &&
            files.files.contains(preferences_file + JournaledFileSystem::kept_suffix))
            stopped = files.files;
    }
    // One byte short is enough to make the journal count as damaged.
    stopped.at(JournaledFileSystem::journal_file).pop_back();
    EXPECT_THAT(restart_on(stopped), HasSubstr("Your last save was damaged when the game stopped, so the game goes on "
                                               "from the save before it: what you did just before it stopped is "
                                               "lost."));
    // The old cash is back, not the 12345 of the save that was stopped.
    EXPECT_EQ(wallet().cash, cash);
    EXPECT_EQ(restart_on(files.files), "") << "it is told once";
}

TEST_F(Saving, ALostPlayerRecordSparesTheWalletAndTheBoats) {
    const float cash = wallet().cash;
    const Folder good = files.files;
    files.files.at(core_file).pop_back();
    // With its copy still there, the record would be restored from it and nothing would be lost.
    files.files.erase(core_copy_file);
    EXPECT_THAT(restart_on(files.files), HasSubstr("core.dat is damaged"));
    EXPECT_EQ(wallet().cash, cash);
    EXPECT_EQ(boats_owned(), 2u);

    // Starts from the folder noted before the damage above. A record that is missing is told in
    // other words than one that is damaged, though it costs the player the same.
    Folder gone = good;
    gone.erase(core_file);
    gone.erase(core_copy_file);
    EXPECT_THAT(restart_on(gone), HasSubstr("The save file core.dat and its copy are missing, so your marinas, "
                                            "tackle, bait and aquarium start again."));
    EXPECT_EQ(wallet().cash, cash);
}

TEST_F(Saving, TheWalletAndThePlayerRecordComeBackFromTheirCopies) {
    const auto before = possessions();
    const Folder good = files.files;
    // The third loss is a sound record of the wrong kind, which must not be taken for the file's
    // own just because it can be read.
    const std::pair<const char*, std::function<void(Bytes&)>> losses[] = {
        {"a flipped bit", [](Bytes& file) { file[file.size() / 2] ^= 4; }},
        {"missing", [](Bytes& file) { file = "gone"; }},
        {"a boat's record", [&](Bytes& file) { file = good.at(boat_file(0)); }},
    };
    for (const std::string& name : {core_file, preferences_file}) {
        for (const auto& [kind, loss] : losses) {
            SCOPED_TRACE(name + ", " + kind);
            Folder lost = good;
            loss(lost.at(name));
            // A loss is handed only the bytes and cannot take the file out of the folder, so it
            // writes "gone" and the file is removed here.
            if (lost.at(name) == "gone") lost.erase(name);
            EXPECT_THAT(restart_on(lost),
                        HasSubstr("The save file " + name + " was damaged or missing. It has been restored"));
            EXPECT_EQ(differences(before, possessions()), "");
            player.commit_saves();
            // What is put back matches the lost file byte for byte, and anything damaged is still
            // set aside. A file that was missing leaves nothing to set aside, hence the condition
            // below.
            EXPECT_EQ(files.files.at(name), good.at(name));
            if (lost.contains(name)) EXPECT_EQ(files.files.at(name + ".damaged"), lost.at(name));
            EXPECT_EQ(restart_on(files.files), "") << "it is told once";
        }
    }
}

TEST_F(Saving, ABoatFileOfTheWrongKindIsSetAsideAndNeverLoaded) {
    const Folder good = files.files;
    // Both impostors are sound files that are merely in the wrong place, so being readable cannot
    // be what admits a boat.
    const std::pair<const char*, std::string> impostors[] = {
        {"another boat's record", boat_file(0)},
        {"the player record", core_file},
    };
    for (const auto& [kind, source] : impostors) {
        SCOPED_TRACE(kind);
        Folder wrong = good;
        wrong.at(boat_file(1)) = good.at(source);
        EXPECT_THAT(restart_on(wrong), HasSubstr("The save file boat_1.dat is damaged"));
        ASSERT_EQ(boats_owned(), 1u);
        // The boat that remains is the real boat 0, and it has not been loaded a second time from
        // boat 1's file.
        EXPECT_EQ(owned(0).sale_index, 0);
        player.commit_saves();
        EXPECT_EQ(files.files.at(boat_file(1) + ".damaged"), good.at(source));
    }
}

TEST_F(Saving, ACareerJournalOfAnotherKindIsSetAsideAndTold) {
    Folder wrong = files.files;
    wrong.at(journal_file) = files.files.at(core_file);
    EXPECT_THAT(restart_on(wrong), HasSubstr("The save file logs.pb is damaged. It has been set aside, and your career "
                                             "journal starts again."));
    // The journal starts empty, rather than with entries made out of the player record's bytes.
    EXPECT_TRUE(CareerManager::instance->journal_list.empty());
    player.commit_saves();
    EXPECT_EQ(files.files.at(journal_file + ".damaged"), wrong.at(journal_file));
    EXPECT_EQ(restart_on(files.files), "") << "it is told once";
}

TEST_F(Saving, SavesThatCannotBeReadAreToldSoAndNeverWrittenOver) {
    // The disk will not give up the journal of a commit that was stopped, nor anything else.
    Folder stopped = files.files;
    stopped[JournaledFileSystem::journal_file] = "what a stopped commit left";
    files.files = stopped;
    // Failing from the first operation means the start can neither finish nor undo the stopped
    // commit, nor read any save.
    files.fail_from_operation(1);
    player.start();
    play("wait 1");
    const std::string messages = read_messages(player);
    EXPECT_THAT(messages, HasSubstr("Your saves could not be read. To keep them safe, nothing is saved until you "
                                    "restart."));
    // The game has given up saving, so it must not also complain of a save that failed.
    EXPECT_THAT(messages, Not(HasSubstr("could not be saved")));
    files.stop_failing();
    // Even the stopped commit's journal is left as it was, for a later start that can read it.
    EXPECT_EQ(files.files, stopped);
}

TEST_F(Saving, ALostPreferenceStoreCostsNoOtherSave) {
    const auto before = possessions();
    files.files.erase(preferences_file);
    files.files.erase(Preferences::copy_name);
    // Moves boat 0's file to number 6. The number inside the record has to follow, or the file
    // would be set aside as another boat's.
    files.files[boat_file(6)] = files.files.extract(boat_file(0)).mapped();
    edit<DATA_boat>(files.files.at(boat_file(6)), [](DATA_boat& boat) { boat.SALE_INDEX = 6; });
    player.start();
    EXPECT_THAT(read_messages(player), HasSubstr("The save file preferences.dat and its copy are missing, so your "
                                                 "wallet of cash, fish bucks, gold and blue chips, your levels and "
                                                 "your chests start again."));
    const auto after = possessions();
    // The count has to lie past the highest boat found: boat 6 gives 7, although only two boats
    // are owned. A count of 2 would let later boats run into number 6.
    EXPECT_EQ(wallet().sale_count, 7);
    EXPECT_EQ(boats_owned(), 2u);
    for (const char* part : {"ref_GEAR_FISHING", "ref_CONTRACT", "ref_AQUARIUM", "ref_FLAG", "journal"})
        EXPECT_EQ(after[part], before[part]) << part;
}

TEST_F(Saving, IndexesThatTheGameDoesNotHaveAreSkipped) {
    const Folder good = files.files;
    // Far below, just below and far above any real index, so a check of one end alone would not
    // do.
    for (const int wild : {-2'000'000'000, -2, 2'000'000'000}) {
        SCOPED_TRACE(wild);
        files.files = good;
        edit<BRINEHOLD_PLAYER_DATA>(files.files.at(core_file), [&](auto& core) {
            // The wild index takes each of the three places in turn, with the other two valid.
            core.ref_POPULATION = {{wild, 0, 1}, {0, wild, 1}, {0, 0, wild}};
            // The sound entry is copied before the original is spoiled on the next line. That copy
            // is the one reel still expected after the restart.
            core.ref_GEAR_FISHING.push_back(core.ref_GEAR_FISHING.at(0));
            core.ref_GEAR_FISHING[0].INDEX_TIER = core.ref_PROFILE_FISHING[0].GEAR_rod.INDEX_TIER = wild;
            core.ref_MARINA[0].BP_LOCK.resize(99);
            core.ref_FLAG.resize(999);
            // Lists are stretched past their usual length as well, since the position of an entry
            // is also an index.
            core.ref_WAYPOINT.resize(9, core.ref_WAYPOINT[0]);
            core.ref_CONTRACT.resize(9, core.ref_CONTRACT[0]);
            core.ref_CONTRACT[0].ID_marina = "atlantis";
            core.ref_PROFILE_FISHING.resize(9);
        });
        for (const int index : {0, 1}) {
            edit<DATA_boat>(files.files.at(boat_file(index)), [&](DATA_boat& boat) {
                boat.BOAT_NAME_FONT_INDEX = boat.HULL_LEVEL = boat.TOTAL_LEVEL = wild;
                // Boat 1 loses the first of its two pins to a wild gear index and is marked as not
                // deployed at a place that does not exist. It is still expected at sea below, with
                // the one pin left.
                if (index == 1) boat.PIN[0].GEAR_DATA.INDEX = boat.LOCATION_INDEX = wild, boat.DEPLOYED = false;
                for (auto& paint : boat.MATERIAL) paint.INDEX = paint.DECAL_INDEX_A = paint.DECAL_INDEX_B = wild;
                boat.GEAR.emplace_back().ID = "crab_pot";
                boat.GEAR.back().INDEX = wild;
                boat.MATERIAL.resize(20), boat.PROFILE.resize(20), boat.GEAR_TRAP.resize(99);
            });
        }
        // Writes the settings straight into the store on the same disk. They must be flushed
        // before the restart, which reads the files.
        Preferences store(files);
        for (const char* key : {"quality_index", "time_of_day_index", "controls_index", "draw_distance_index",
                                "light_settings_index", "wave_mode", "music_index", "aa_index", "gender_index",
                                "tip_index", "current_boat_point_index", "weekly_reward_count"})
            store.set_int(key, wild);
        store.flush();

        // Stray indexes are passed over in silence. They do not make a file damaged, so nothing is
        // set aside or told.
        EXPECT_EQ(restart_on(files.files), "");
        ASSERT_EQ(boats_owned(), 2u);
        EXPECT_EQ(owned(1).pin_list.size(), 1u);
        EXPECT_TRUE(owned(1).deployed);
        EXPECT_EQ(FishingManager::instance->gear_inventory.at("reel_skiff_0").size(), 1u);
        // A contract whose marina is gone still holds its slot and is still filled, but its tile shows the slot empty.
        play("tap toggle_career\ntap toggle_contracts");
        const contract_tile& tile = *ui_hud::instance->main_menu->career->contract_A;
        EXPECT_TRUE(CareerManager::instance->contract_A->is_active);
        EXPECT_TRUE(tile.empty->shown() && !tile.content->shown());
        EXPECT_FALSE(player.can_reach("toggle_contract"));
        play("tap toggle_home\ntap toggle_go_fishing\ntap go_to_customize\ntap back\ntap deploy\nwait 1");
        player.until(
            "the helm", [&] { return player.can_reach("set_throttle"); }, 1);
    }
}

TEST(SavingWithoutACatalogue, StartUpReachesHomeAndOverwritesNothing) {
    MemoryFileSystem files;
    // This first game lasts only for the one statement, so it is gone before the second one starts
    // on the files it saved.
    Driver(files, {}).start();
    const Folder good = files.files;

    const TemporaryFolder content;
    std::filesystem::copy(installed_content_folder() / "", content.path(), std::filesystem::copy_options::recursive);
    // Cuts one catalogue file down to nine bytes. It is done in a temporary copy, so the installed
    // content that the other tests use stays whole.
    std::filesystem::resize_file(content.path() / "metadata_achievement/contracts_1.json", 9);
    Driver player(files, {.now = {2026, 6, 9}, .content = content.path()});
    const LogCapture log;
    try {
        player.start();
    } catch (const DriveError&) {
        // The driver stops at the logged error, where a player's game goes on.
        player.until("the home page", [] { return GameManager::instance->started(); });
        player.wait(0.5f);
    }
    EXPECT_EQ(player.screen(), "main_menu_home");
    EXPECT_THAT(read_messages(player), HasSubstr("nothing is saved until you restart"));
    // Asks for a save outright, because an untouched disk would prove little if nothing had tried
    // to write.
    SaveManager::instance->save_progress();
    EXPECT_EQ(files.files, good);
}

// ---- The cloud

class CloudRestore : public PlayedGameTest {
protected:
    // The time that the tests hand in as the cloud's own, to be found again in timestamp_cloud.
    static inline const DateTime synced{2026, 6, 1, 13};

    // The base class has to bring up the played game first, as there is nothing to back up before
    // that.
    void SetUp() override {
        PlayedGameTest::SetUp();
        back_up();
    }

    // Notes the files and the possessions at the same moment, so that a restore can be held
    // against backed_up. Calling it again replaces both, which a test does when its backup must
    // contain something new.
    void back_up() {
        wallet().MOBILE_write_backup();
        player.commit_saves();
        uploaded = files.files;
        // The cloud keeps what the platform uploads, not the store or the copies.
        for (const std::string& local : {preferences_file, core_copy_file, std::string(Preferences::copy_name)})
            uploaded.erase(local);
        backed_up = possessions();
    }

    // Lays the uploaded files over the disk and leaves the rest alone, so the running game's own
    // preferences and copies are still there, as on a real device.
    void download() {
        for (const auto& [name, bytes] : uploaded) files.files[name] = bytes;
    }

    // Gives the game a second to carry out the restore and returns what it told the player, which
    // is empty when the restore was refused. Call download() first if the files have changed since
    // the backup.
    std::string restore() {
        DataManager::instance->MOBILE_flush_save(synced);
        player.wait(1);
        return read_messages(player);
    }

    Folder uploaded;
    nlohmann::json backed_up;
};

TEST_F(CloudRestore, ReplacesTheRunningGameWhateverThePlayerIsDoing) {
    for (const std::string doing :
         {"", "tap toggle_map", "tap toggle_auto_soak", "tap deploy\ndismiss\ntap toggle_radio",
          "tap deploy\ndismiss\ntap open\ntap toggle_tacklebox\ntap toggle_reel",
          "tap deploy\nboat 700 0\nwait 2\ndismiss\ntap open\nwait 1\n"
          "drag cast_release 0 -90 0.4\nuntil screen fishing_reel"}) {
        SCOPED_TRACE(doing);
        // Each round starts from the same berth and gear, whatever screen the one before ended on.
        visit_berth(0);
        current().equip(current().traps.at(0));
        // The gold makes the running game differ from the backup. Without it, a restore that did
        // nothing could pass.
        play("set gold 1\n" + doing);
        download();
        EXPECT_THAT(restore(), HasSubstr("Your cloud save has been synced"));
        // The wait gives anything still under way from the replaced game time to show itself in
        // the possessions.
        play("expect screen main_menu_home\nwait 20");
        EXPECT_EQ(differences(backed_up, possessions()), "");
    }
    // A restart from the middle of fishing shows that the restored state and the time of the sync
    // were saved, and not just held in memory.
    play("tap toggle_go_fishing\ntap deploy\ndismiss\ntap open\nexpect screen fishing_cast\nrestart");
    EXPECT_TRUE(wallet().cloud_sync_enabled);
    EXPECT_EQ(wallet().timestamp_cloud, synced);
    EXPECT_EQ(wallet().gold, backed_up["player"]["gold"]);
}

TEST_F(CloudRestore, BringsBackTheCardsThatItsBackupHadStillToPayAndNoneOfTheRunningGame) {
    // Backed up with an achievement's three cards still to tap, which were tapped afterwards; and a card raised
    // since, for a gift that the restored game has yet to give.
    CareerManager::instance->add("money_made", 1000);
    player.wait(0.5f);
    ASSERT_EQ(ui_hud::instance->info_stripe->unpaid().size(), 3u);
    // Replaces the backup from SetUp() with one taken while the three cards are still unpaid.
    back_up();
    player.dismiss();
    ASSERT_TRUE(ui_hud::instance->info_stripe->unpaid().empty());
    // This card is newer than the backup, so the restore has to drop it.
    ui_hud::instance->info_stripe->toggle_cancel_send_message();
    player.commit_saves();

    download();
    EXPECT_THAT(restore(), HasSubstr("You received $150!"));
    play("wait 20");
    EXPECT_EQ(differences(backed_up, possessions()), "");
    play("restart");
    // Cards that were paid after the restore do not come up again at the next start.
    EXPECT_TRUE(ui_hud::instance->info_stripe->unpaid().empty());
    EXPECT_EQ(differences(backed_up, possessions()), "");
}

TEST_F(CloudRestore, LeadsBackToTheBerthAsSeenFromTheWaterWhereverTheHelmsViewWasTurned) {
    visit_berth(0);
    play("tap deploy\ndismiss\ntap toggle_camera_mode");
    rig_camera& rig = *game().rig_camera;
    // Turned well away from the berth's view, so the last check can pass only if the view is
    // really set back.
    rig.vcam_freelook->horizontal.value = rig.berth_view.x + 150;
    download();
    EXPECT_THAT(restore(), HasSubstr("synced"));
    play("tap toggle_go_fishing\nexpect screen dock");
    EXPECT_FLOAT_EQ(rig.vcam_freelook->horizontal.value, rig.berth_view.x);
}

TEST_F(CloudRestore, ADinghyGoesWithItsDavitAndComesBackOnIt) {
    const boat& tender = give_boat("good_turn", 2, {"davit"});
    boat& dinghy = give_boat("puddle_jumper", 3);
    put_to_sea(2);
    put_to_sea(3, open_water + Vec2{100, 0});
    tender.davit_rig->load_boat(dinghy);
    settle();
    // No download is needed here, since the backup and the boats' files are already on this disk.
    wallet().MOBILE_write_backup();

    EXPECT_THAT(restore(), HasSubstr("synced"));
    ASSERT_EQ(boats_owned(), 4u);
    // Addresses are compared: the boat on the davit must be the very one in the list of boats
    // owned, not a second copy of it. The references taken above belong to the game before the
    // restore and are not used again.
    EXPECT_EQ(owned(2).stored_boat.get(), &owned(3));
    put_to_sea(0);
}

TEST_F(CloudRestore, AFailedReadChangesNothingAndClaimsNothing) {
    play("set gold 1");
    const auto running = possessions();
    // A refusal leaves no trace: no message, the same screen and possessions, no sync noted and
    // not a byte changed on the disk. As the game simply runs on, it can be repeated without a new
    // start.
    const auto expect_refusal = [&] {
        const Folder before = files.files;
        EXPECT_EQ(restore(), "");
        EXPECT_EQ(player.screen(), "boat");
        EXPECT_EQ(differences(running, possessions()), "");
        EXPECT_FALSE(wallet().cloud_sync_enabled);
        EXPECT_EQ(files.files, before);
    };
    for (const std::string& name : {backup_file, core_file, boat_file(1)}) {
        SCOPED_TRACE(name);
        files.files.at(name).pop_back();
        expect_refusal();
        // Puts back the file that was just shortened, so that the next round has a single fault.
        download();
    }
    // Each file once, and the backup a second time.
    for (int failing = 1; failing <= std::ssize(uploaded) + 1; ++failing) {
        SCOPED_TRACE(failing);
        // Only this one read fails, so the restore has to give up although all the others succeed.
        files.fail_operation(failing);
        expect_refusal();
    }
}

TEST_F(CloudRestore, AnUploadFindsTheBackupOnDiskAndIsNotedAndItsBackupDeleted) {
    // The platform calls the hooks between frames, and uploads the backup as soon as the first has returned.
    play("set gold 123");
    wallet().MOBILE_write_backup();
    // There is no commit_saves() before this check, because the backup has to be on the disk by
    // the time the hook returns.
    ASSERT_TRUE(files.files.contains(backup_file));
    EXPECT_EQ(decode_backup(files.files.at(backup_file), {}).gold, 123);
    wallet().MOBILE_cloud_upload_success(synced);
    wallet().MOBILE_delete_backup();
    EXPECT_FALSE(files.exists(backup_file));
    // Deleting a backup that is already gone does no harm and leaves only a warning.
    wallet().MOBILE_delete_backup();
    EXPECT_EQ(player.warnings().back(), "MOBILE_delete_backup DNE");
    play("wait 0.5\nexpect text \"[SUCCESS]: Your cloud save has been updated.\"\nrestart");
    EXPECT_EQ(wallet().timestamp_cloud, synced);
}

// ---- The daily cycle

using DailyCycle = PlayedGameTest;

TEST_F(PlayTest, AFirstRunWritesItsSavesAndFindsEverythingDue) {
    // A new player has no boat yet, so there is no boat file among these.
    EXPECT_THAT(files.list(), testing::ElementsAre(core_file, core_copy_file, journal_file, preferences_file,
                                                   Preferences::copy_name));
    EXPECT_THAT(read_messages(player), HasSubstr("Daily quotas and fish stock have been restored."));
    EXPECT_EQ(GameManager::instance->current_boat_point->index, 1);
    EXPECT_TRUE(SaveManager::instance->timed_basic_chest_primed);
    const auto first = possessions();
    // The second start finds the resets already done, so it has nothing to tell and changes
    // nothing.
    player.start();
    EXPECT_EQ(read_messages(player), "");
    EXPECT_EQ(differences(first, possessions()), "");
}

TEST_F(DailyCycle, EachResetWaitsForItsHourAndForTheHomePageAndFiresOnce) {
    // Moves the clock by the given minutes while the player is away from home, goes home by way of
    // the map, and returns what was told there. It ends at the dock again, so the next call also
    // arrives home afresh.
    const auto come_home_after = [&](int minutes) {
        play("clock " + std::to_string(minutes) + "\ntap toggle_map\ndismiss\ntap toggle_home");
        const std::string messages = read_messages(player);
        play("tap toggle_go_fishing\ndismiss");
        return messages;
    };
    zone& crabs = ground("blue_crab");
    // Each value is set to something that a reset would change, so that both a reset and its
    // absence can be seen.
    crabs.current_amount = 0;
    wallet().weekly_reward_count = 4;
    wallet().timed_basic_chest_primed = false;
    const int tip = wallet().tip_index;
    const float price = home().get_market_price("blue_crab");

    // 470 minutes are ten short of the eight hours, so coming home brings nothing. The next ten
    // pass at the dock, where the reset is due but has to wait.
    EXPECT_EQ(come_home_after(7 * 60 + 50), "");
    play("clock 10\nwait 1\ndismiss");
    EXPECT_EQ(current().current_fish_quota, 25);
    EXPECT_FALSE(wallet().timed_basic_chest_primed);

    // No time is added here: coming home is all that was still wanting.
    EXPECT_THAT(come_home_after(0), HasSubstr("have been restored"));
    EXPECT_EQ(current().current_fish_quota, 0);
    EXPECT_GT(crabs.current_amount, 0);
    EXPECT_NE(home().get_market_price("blue_crab"), price);
    EXPECT_TRUE(wallet().timed_basic_chest_primed);
    // The weekly count outlasts a daily reset, and goes back to 0 only after the thirty days
    // below.
    EXPECT_EQ(wallet().weekly_reward_count, 4);

    come_home_after(30 * 24 * 60);
    // Setting the clock back an hour must not make the same reset due again.
    EXPECT_EQ(come_home_after(-60), "");
    // Two resets have fired in all. The thirty days count as one, since a reset does not make up
    // for the days missed.
    EXPECT_EQ(wallet().tip_index, tip + 2);
    EXPECT_EQ(wallet().weekly_reward_count, 0);
    const auto reset = possessions();
    player.start();
    EXPECT_EQ(differences(reset, possessions()), "");
}

}  // namespace
}  // namespace brinehold
