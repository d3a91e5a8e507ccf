/*
 * Starts the game on folders of files in two older save formats and compares what the player then
 * has with one fixed game, the same for both formats. The tests build a Folder, change a tag, a
 * byte or a file name in it, and hand it to restart_on(), whose text is empty when no damage was
 * reported. The expect_old_* helpers read the running game through its global managers, so they
 * judge whichever start came last. Further starts check that the converted files carry the game
 * alone, and that an old file which could not be read is kept.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "game/boat/waypoint.h"
#include "game/core/object_manager.h"
#include "game/save/legacy_save.h"
#include "game/save/save_files.h"
#include "game/save/user_data.h"
#include "play/old_save_files.h"
#include "play/played_game_test.h"

namespace brinehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A boat's first fishing spot and the third loadout are both held to these values. The unfilled
// rod and flasher slots are objects with isEmpty set, not null pointers.
void expect_old_tackle(const fishing_profile& tackle) {
    EXPECT_TRUE(tackle.downrigger_enabled);
    EXPECT_EQ(tackle.data_reel->id, "reel_skiff_1");
    EXPECT_EQ(tackle.data_reel->health, 0.5f);
    EXPECT_TRUE(tackle.data_rod->isEmpty && tackle.data_flasher->isEmpty);
    EXPECT_EQ(tackle.data_lure->id, "lure_popper_0");
    EXPECT_EQ(tackle.data_line->health, 0.25f);
}

// Crabber and liner were stored with the same fittings, so one check serves both. Name, place and
// sale index differ and are left to expect_old_fleet().
void expect_old_boat(const boat& b) {
    using std::tuple;
    EXPECT_EQ(tuple(b.current_fuel_capacity, b.current_hull_health, b.current_fish_value), tuple(1234.5f, 0.75f, 25));
    EXPECT_EQ(tuple(b.current_fish_quota, b.current_shellfish_quota, b.current_crustacean_quota), tuple(11, 12, 13));
    EXPECT_EQ(tuple(b.boat_name_color, b.boat_name_font_index, b.material_flag->name),
              tuple(old_game::name_color, 1, "Canada"));
    // The eight single levels run from 1 to 8 in the order listed, so two swapped fields would
    // show, and total_level is their sum, 36.
    EXPECT_EQ(tuple(b.total_level, b.crew_level, b.hull_level, b.quota_fish_level, b.quota_crustacean_level,
                    b.quota_shellfish_level, b.fuel_storage_level, b.fish_storage_level, b.gear_storage_level),
              tuple(36, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(b.flag_repair_bonus && b.name_change_enabled && !b.color_change_enabled);
    EXPECT_TRUE(b.traps[0]->unlocked && !b.traps[0]->equipped && !b.extras[0]->unlocked && b.extras[1]->equipped);

    const material_group& hull = b.material_groups.at(0);
    EXPECT_EQ(tuple(hull.name, hull.material_index, hull.color, hull.scale),
              tuple("Hull", 1, old_game::paint, Vec2(2, 3)));
    EXPECT_EQ(tuple(hull.decal_index_A, hull.decal_color_A, hull.decal_scale_A, hull.decal_offset_A),
              tuple(1, old_game::decal_a, Vec2(4, 5), Vec2(6, 7)));
    EXPECT_EQ(tuple(hull.decal_index_B, hull.decal_color_B, hull.decal_scale_B, hull.decal_offset_B),
              tuple(2, old_game::decal_b, Vec2(8, 9), Vec2(10, 11)));
    EXPECT_TRUE(hull.materials_unlocked && hull.decal_layer_A_unlocked && !hull.decal_layer_B_unlocked);

    ASSERT_EQ(b.fish_inventory.size(), 1u);
    EXPECT_EQ(b.fish_inventory.at("bluefish")->quantity, 25);
    ASSERT_EQ(b.gear_inventory.size(), 1u);
    const gear_data& stowed = *b.gear_inventory[0];
    EXPECT_EQ(tuple(stowed.gear_id, stowed.health, stowed.tier_index), tuple("lobster_pot", 0.25f, 2));
    expect_old_tackle(*b.fishing_spots.at(0));
}

class OldSaves : public PlayedGameTest {
protected:
    // Replaces the inherited set-up with nothing, because each test must lay down its files before
    // the start that it is about.
    void SetUp() override {}

    // ElementsAre wants exactly these names in this order, so a leftover ".txt", ".pb" or
    // ".damaged" file fails the check as well.
    void expect_only_current_files() {
        EXPECT_THAT(files.list(), ElementsAre("boat_0.dat", "boat_4.dat", "core.dat", "core.dat.copy", "logs.pb",
                                              "preferences.dat", "preferences.dat.copy"));
    }

    static void expect_old_player() {
        using std::tuple;
        const SaveManager& p = wallet();
        EXPECT_EQ(tuple(p.username, p.cash, p.cash_sport_fishing, p.gold, p.auto_soaks_remaining),
                  tuple("Ahab", 250.75f, 88, 77, 14));
        EXPECT_EQ(tuple(p.level, p.exp, p.level_sport_fishing, p.sale_count), tuple(9, 33, 5, 5));
        EXPECT_EQ(tuple(p.wave_settings_index, p.sensitivity, p.drone_unlocked), tuple(2, 1.35f, true));
        EXPECT_EQ(game().current_boat_point, home().boat_points[2]);

        const CareerManager& career = *CareerManager::instance;
        const contract& job = *career.contract_B;
        ASSERT_TRUE(job.is_active && !career.contract_A->is_active && !career.contract_C->is_active);
        EXPECT_EQ(tuple(job.marina->object().name, job.reward_exp, job.reward_cash), tuple("saltmarsh", 120, 900));
        // The contract asks for 200 blue_crab and 50 are delivered, hence 50 / 200 = 0.25.
        EXPECT_EQ(job.order_dictionary.at("blue_crab")->get_ratio(), 0.25f);
        EXPECT_EQ(career.metric_dictionary.at("money_made").value, 321.5f);
        EXPECT_TRUE(career.achievement_dictionary.at("contracts_1"));
        EXPECT_TRUE(career.discovery_dictionary.at("gullhaven_light")->discovered);
        ASSERT_EQ(career.journal_list.size(), 2u);
        EXPECT_EQ(career.journal_list[0].date, DateTime(2026, 5, 2));
        EXPECT_THAT(career.journal_list[0].logs, ElementsAre("Out.", "Back."));
    }

    static void expect_old_world() {
        const auto& places = DataManager::instance->marina_dictionary;
        EXPECT_FALSE(home().boat_points[2]->locked || places.at("saltmarsh")->locked ||
                     places.at("cannery_wharf")->locked);
        EXPECT_TRUE(home().boat_points[3]->locked && places.at("kettle_cove")->locked);
        EXPECT_EQ(home().get_market_price("bluefish"), 3.5f);
        EXPECT_EQ(places.at("cannery_wharf")->get_market_price("blue_crab"), 4.25f);
        EXPECT_EQ(ZoneManager::instance->fish_zones.entry(1).second.at(0)->current_amount, 75);
        EXPECT_TRUE(!ui_hud::instance->flags[1].unlocked && ui_hud::instance->flags[2].unlocked);
        // Slot 0 is taken, so the first empty one is 1. The ASSERT also guards the next line,
        // which dereferences the pin in slot 0.
        ASSERT_EQ(chart().find_empty_waypoint(), 1);
        EXPECT_EQ(chart().waypoints[0]->pin->object().local_position(), old_game::waypoint);

        const FishingManager& fishing = *FishingManager::instance;
        ASSERT_EQ(fishing.gear_inventory.at("rod_boatman_1").size(), 2u);
        EXPECT_EQ(fishing.gear_inventory.at("rod_boatman_1")[0]->health, 0.5f);
        EXPECT_EQ(fishing.bait_inventory.at("bait_squid_0"), 12);
        const aquarium_data& best = fishing.aquarium_dictionary.at("bluefish");
        EXPECT_EQ(std::tuple(best.trophy, best.legend, best.weight, best.length, best.rod_id, best.line_id),
                  std::tuple(true, false, 6.5f, 22, "Rod", "Line"));
        EXPECT_TRUE(fishing.loadout_C_unlocked && !fishing.loadout_B_unlocked);
        expect_old_tackle(*fishing.loadout_C);
    }

    static void expect_old_fleet() {
        using std::tuple;
        // owned() takes a position in the list, not a sale index: the liner is at position 1
        // although its sale index is 4. ASSERT stops here if a boat is missing, before the
        // references are bound.
        ASSERT_EQ(boats_owned(), 2u);
        const boat &crabber = owned(0), &liner = owned(1);
        expect_old_boat(crabber);
        expect_old_boat(liner);
        EXPECT_EQ(tuple(crabber.boat_name, crabber.deployed, crabber.boat_point),
                  tuple("Pinch", false, home().boat_points[2]));
        EXPECT_EQ(tuple(liner.id, liner.sale_index, liner.deployed, liner.primary_rig_equipped),
                  tuple("bluewater", 4, true, true));
        EXPECT_LT(glm::distance(chart_position(liner.object()), Vec2(1500, 200)), 0.1f);

        ASSERT_EQ(liner.pin_list.size(), 2u);
        const pin &pot = *liner.pin_list[0], &line = *liner.pin_list[1];
        EXPECT_EQ(tuple(pot.gear_data->tier_index, pot.gear_data->health, pot.max_payout, pot.max_interval_payout),
                  tuple(1, 0.5f, 60, 20));
        EXPECT_EQ(tuple(pot.drop_time, pot.super_soaked, pounds_in(pot)),
                  tuple(DateTime(2026, 6, 1, 11, 58), true, 30));
        EXPECT_EQ(tuple(line.gear_data->health, line.child->object().local_position(), pounds_in(*line.child)),
                  tuple(1, old_game::line_end, 40));
        const auto pins = game().pins->find_all<pin>();
        // Two pins are in the liner's list, but the far end of the line is a child pin with gear
        // of its own, which makes three. A higher count would mean that gear was set down twice.
        EXPECT_EQ(std::ranges::count_if(pins, [](const pin* each) { return each->gear_data != nullptr; }), 3);
    }

    void expect_old_game() {
        expect_old_player();
        expect_old_world();
        expect_old_fleet();
    }

    // The first start converts; the second must find nothing left to do. It has to give the same
    // possessions and leave every file as it was, byte for byte, which is why the folder is copied
    // in between.
    void expect_to_migrate_once(const Folder& old) {
        EXPECT_EQ(restart_on(old), "");
        expect_old_game();
        expect_only_current_files();
        const Folder migrated = files.files;
        const auto first = possessions();
        player.start();
        EXPECT_EQ(differences(first, possessions()), "");
        EXPECT_EQ(files.files, migrated);
    }

    /// The disk fails at each operation in turn, in the way that `fail` has it.
    void expect_to_survive_interruptions(const Folder& old, void (MemoryFileSystem::*fail)(int)) {
        // Holds the distinct folders that a failure has left behind. Starting with the old folder
        // itself skips the cases where the disk failed before anything changed, and repeats are
        // skipped too.
        std::set<Folder> seen{old};
        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(operation);
            const int failures = files.failure_count();
            files.files = old;
            (files.*fail)(operation);
            player.start();
            files.stop_failing();
            // The loop has no fixed end: once the operation number is beyond the last disk
            // operation of a start, no new failure is counted and every point of interruption has
            // been tried.
            if (files.failure_count() == failures) break;
            // The player goes on after the bad start and saves once the disk works again. That
            // save must not cost anything that still lies only in the old files.
            wallet().save_progress();
            if (!seen.insert(files.files).second) continue;

            player.start();
            expect_old_game();
            for (const auto& each : DataManager::instance->owned_boats) wallet().save_boat(*each);
            wallet().save_progress();
            expect_only_current_files();
        }
        // Guards against a loop that ends early and proves nothing. With eight old files, at least
        // nine distinct folders must have been seen, the untouched one included.
        EXPECT_GT(seen.size(), old.size());
    }
};

// Levels exist only as from 6.0, so the shared checks leave them out and the last line asks for
// one separately.
TEST_F(OldSaves, TheMiddleGenerationMigratesOnceWithOrWithoutItsLevels) {
    expect_to_migrate_once(middle_generation_folder("5.18"));
    expect_to_migrate_once(middle_generation_folder("6.0"));
    restart_on(middle_generation_folder("6.0"));
    EXPECT_EQ(FishingManager::instance->fish_level_dictionary.at("bluefish").level, 3);
}

TEST_F(OldSaves, TheOldestGenerationMigratesOnceAndOutranksTheMiddle) {
    expect_to_migrate_once(stored_files());
    Folder both = stored_files();
    // The names end in ".txt" and ".pb", so merge() finds no clash and brings every file across.
    // The start must still yield two boats, not four, and clear away both sets.
    both.merge(middle_generation_files(true));
    expect_to_migrate_once(both);
    play("tap toggle_go_fishing\ntap deploy\nexpect screen boat");
}

TEST_F(OldSaves, AnInterruptedMiddleMigrationLosesNothing) {
    expect_to_survive_interruptions(middle_generation_folder("5.18"), &MemoryFileSystem::fail_from_operation);
}

// A disk that recovers is the harder case here, because it would let the old files be deleted after a failed write.
TEST_F(OldSaves, AnInterruptedOldestMigrationLosesNothing) {
    expect_to_survive_interruptions(stored_files(), &MemoryFileSystem::fail_operation);
}

TEST_F(OldSaves, AStoredBoatHasNoPlaceOfItsOwnAndIsSetDownBesideAMotherWithoutADavit) {
    // Values in this format carry no tags, so their order alone tells the reader what they are.
    // Each call appends to the stream and returns it, which lets one section follow another.
    OldStream dinghy;
    dinghy({"puddle_jumper", 0.0f, 1.0f, 0, 0, 0, 0, "Tot", old_game::name_color, 0, "Atlantis"});
    dinghy({false, true, false, false, true})({0, 0, 0, 0, 0, 0, 0, 0, 0})({5000.0f, 4, false, false});
    dinghy({0, 0, 0, 0})({0})({0})({0})({0})({0})({1, 0.0f});
    Folder middle = middle_generation_folder("6.0");
    middle["boat_0.pb"] = dinghy.bytes();

    auto tagged = oldest_generation_files();
    tagged["boat_0.txt"](
        {{"stored", true}, {"parent_sale_index", 4}, {"out_of_fuel", true}, {"current_fuel_capacity", 0.0f}});
    // A marina_name of 1 is no name, and for a boat in its berth it makes the marina load fail.
    // This boat lies beside its mother, so the value must do no harm. The flag name must end as
    // the first flag.
    tagged["boat_0.txt"]({{"material_flag_name", "Atlantis"}, {"marina_name", 1}});

    for (const Folder& old : {middle, stored_files(tagged)}) {
        EXPECT_EQ(restart_on(old), "");
        expect_only_current_files();
        EXPECT_TRUE(owned(0).deployed && owned(0).out_of_fuel && !owned(0).totaled);
        EXPECT_EQ(owned(0).material_flag, &ui_hud::instance->flags[0]);
        // The mother lies at (1500, 200), and the stored boat is set down 15 to the side of her,
        // at x = 1515.
        EXPECT_LT(glm::distance(chart_position(owned(0).object()), Vec2(1515, 200)), 0.1f);
    }
}

TEST_F(OldSaves, OnlyFilesThatWereConvertedAreTouched) {
    auto tagged = oldest_generation_files();
    // The copy keeps boat_0.txt itself unchanged. With the id "ark" the boat cannot be created, so
    // its file must stay, and so must dat_2.txt, the pins that belong to it.
    tagged["boat_2.txt"] = OldTags(tagged["boat_0.txt"])({{"id", "ark"}});
    tagged["dat_2.txt"] = tagged["dat_4.txt"];
    // Each of these holds a readable boat, so only the name can keep it out: a leading zero, a
    // sign, extra letters, no number at all, or 99999999999, which is too large for a 32-bit int.
    for (const char* name : {"notes.txt", "my_boat_1.txt", "boat_01.txt", "boat_+1.txt", "boat_-1.txt", "boat_1x.txt",
                             "boat_1.old.txt", "boat_.txt", "boat_99999999999.txt", "dat_04.txt"})
        tagged[name] = tagged["boat_0.txt"];
    const Folder old = stored_files(tagged);
    restart_on(old);
    expect_old_game();
    EXPECT_THAT(player.warnings(), Contains("load_boats() Error: boat id ark DNE."));
    for (const auto& [name, bytes] : old)
        EXPECT_EQ(files.exists(name), !oldest_generation_files().contains(name)) << name;
}

TEST_F(OldSaves, TheSaleCountCoversEveryMigratedBoatAndNeverFalls) {
    player.start();
    const Folder new_game = files.files;
    auto tagged = oldest_generation_files();
    Folder lone_boat = stored_files({{"boat_0.txt", tagged["boat_0.txt"]}, {"dat_0.txt", tagged["dat_0.txt"]}});
    // merge() moves entries out of its source, so it is given a copy. The result is a new game in
    // the current format with one old boat beside it; sale index 0 gives a count of 1.
    lone_boat.merge(Folder(new_game));
    restart_on(lone_boat);
    EXPECT_EQ(wallet().sale_count, 1);
    EXPECT_EQ(boats_owned(), 1u);

    // The boats alone would give 5, one more than the liner's sale index 4. The stored 9 is higher
    // and must win, or a later sale could reuse an index.
    tagged["usr.txt"]({{"sale_count", 9}});
    restart_on(stored_files(tagged));
    EXPECT_EQ(wallet().sale_count, 9);
}

TEST_F(OldSaves, ADamagedFileIsKeptAndLeavesNoHalfReadBoat) {
    auto no_place = oldest_generation_files();
    no_place["boat_4.txt"]({{"location", "somewhere"}});
    // Gives a copy of the folder in which the named file lacks its last byte. The comma expression
    // cuts first and then yields the folder.
    const auto cut = [](Folder folder, const std::string& name) { return folder.at(name).pop_back(), folder; };
    // The third case is a whole file with a location that is no position, so the damage shows only
    // once the values are being used.
    for (const auto& [name, old] : {std::pair("boat_4.pb", cut(middle_generation_folder("6.0"), "boat_4.pb")),
                                    {"boat_4.txt", cut(stored_files(), "boat_4.txt")},
                                    {"boat_4.txt", stored_files(no_place)}}) {
        EXPECT_THAT(restart_on(old), HasSubstr(std::string(name) + " is damaged"));
        EXPECT_EQ(files.files[std::string(name) + ".damaged"], old.at(name));
        // The liner's pins could not be given to a boat, so their file must wait under its own
        // name. The ".pb" folder has no such file, and none may appear.
        EXPECT_EQ(files.exists("dat_4.txt"), old.contains("dat_4.txt"));
        EXPECT_EQ(boats_owned(), 1u);
        for (const pin* each : game().pins->find_all<pin>()) EXPECT_FALSE(each->gear_data);
        expect_old_player();
    }
    for (const auto& [name, old] : {std::pair("core.pb", cut(middle_generation_folder("6.0"), "core.pb")),
                                    {"core.txt", cut(stored_files(), "core.txt")}}) {
        EXPECT_THAT(restart_on(old), HasSubstr(std::string(name) + " is damaged"));
        // Saving after a damaged core file writes a fresh one. The damaged bytes must survive
        // that, and the boats, stored in files of their own, must have loaded regardless.
        wallet().save_progress();
        EXPECT_EQ(files.files[std::string(name) + ".damaged"], old.at(name));
        EXPECT_TRUE(FishingManager::instance->gear_inventory.at("rod_boatman_1").empty());
        expect_old_fleet();
    }
}

TEST_F(OldSaves, ThePinsOfADamagedBoatAreKeptWhenAnotherBoatHasItsSaleIndex) {
    Folder old = stored_files();
    old.at("boat_4.txt").pop_back();
    restart_on(old);
    // Puts the crabber's converted save where a boat with sale index 4 belongs. The pins kept for
    // the damaged liner must be neither given to this boat nor deleted.
    files.files[boat_file(4)] = files.read(boat_file(0));
    player.start();
    EXPECT_EQ(files.files["dat_4.txt"], old.at("dat_4.txt"));
}

TEST_F(OldSaves, AMiddleContractForAPlaceThatIsGoneLeavesItsSlotFree) {
    Folder old = middle_generation_folder("6.0");
    Bytes& core = old.at("core.pb");
    const std::string place = "saltmarsh";
    // Both names have nine letters, so nothing after the name shifts and a stored length stays
    // right. Only the first occurrence changes, which is the contract's; the marina itself stays
    // unlocked.
    core.replace(core.find(place), place.size(), "lyonnesse");
    restart_on(old);
    EXPECT_THAT(player.warnings(), Contains("read_contract_data error"));
    EXPECT_FALSE(CareerManager::instance->contract_B->is_active);
    expect_old_world();
}

TEST_F(OldSaves, AFailingTagCostsOnlyItsSectionAndItsFileIsKept) {
    auto tagged = oldest_generation_files();
    tagged["usr.txt"]({{"contract_B_marina_id", "atlantis"}, {"current_boat_point_index", 7}});
    // Three kinds of bad value: a word where a number belongs, an index that leads nowhere, and a
    // count of two billion, which must not keep the reader going long after the entries have run
    // out.
    tagged["core.txt"]({{"metric_count", "two"}, {"gear_inventory_0_1_index", 99}, {"aquarium_count", 2'000'000'000}});
    tagged["metrics.txt"]({{"marina_0_id", "atlantis"}});
    tagged["logs.txt"]({{"log_count", 5}, {"1_entry_count", 1}});
    tagged["boat_0.txt"]({{"marina_name", 1}, {"hull_level", "high"}, {"traps_equipped0", 0}});
    tagged["dat_4.txt"]({{"pin_2_drop_time", "dawn"}});
    EXPECT_THAT(restart_on(stored_files(tagged)), testing::Not(HasSubstr("damaged")));
    // boat_4.txt was not altered, yet it is kept along with dat_4.txt, because the boat is
    // incomplete without the pins that failed.
    for (const std::string name : {"usr", "core", "metrics", "logs", "boat_0", "boat_4", "dat_4"})
        EXPECT_TRUE(files.exists(name + ".txt.damaged")) << name;
    for (const char* line :
         {"read_contract_data Error: contract_B", "read_gear_data Error: traps",
          "load_boats() Error: marina load failed", "read_pin_data() Error: continuing",
          "load_core_unlocks Error: index gullhaven_0_3 DNE.", "load_daily_metrics Error: index 2_0 DNE."})
        EXPECT_THAT(player.warnings(), Contains(line));

    EXPECT_EQ(wallet().auto_soaks_remaining, 14);
    EXPECT_FALSE(wallet().drone_unlocked) << "it comes after the berth";
    EXPECT_EQ(game().current_boat_point, home().boat_points[0]);
    const CareerManager& career = *CareerManager::instance;
    EXPECT_FALSE(career.contract_B->is_active || career.achievement_dictionary.at("contracts_1"));
    EXPECT_EQ(career.journal_list.size(), 1u);
    EXPECT_EQ(FishingManager::instance->gear_inventory.at("rod_boatman_1").size(), 1u);
    EXPECT_TRUE(FishingManager::instance->aquarium_dictionary.at("bluefish").trophy);
    // Reading a section stops at the bad tag: crew_level comes before hull_level and keeps its 1,
    // while gear_storage_level comes after it and stays 0. With no marina to lie in, the boat
    // counts as deployed.
    EXPECT_EQ(std::tuple(owned(0).deployed, owned(0).crew_level, owned(0).gear_storage_level), std::tuple(true, 1, 0));
    EXPECT_EQ(std::tuple(owned(1).pin_list.size(), owned(1).current_fish_value), std::tuple(1u, 0));
}

TEST_F(OldSaves, TheOldWritersStoreWhatTheReadersTake) {
    restart_on(stored_files());
    const auto before = possessions();
    legacy_save& old = *wallet().legacy_save;
    // Empties the disk so that the next start can find only what the old writers produce from the
    // running game.
    files.files.clear();
    old.LEGACY_save_user_data();
    old.LEGACY_save_core_unlocks();
    old.LEGACY_save_daily_metrics();
    old.LEGACY_save_logs();
    for (const int position : {0, 1}) old.LEGACY_save_boat(owned(position));

    // The revert must fetch name and colour from the old boat file just written, so it has to run
    // before the next start converts that file and removes it.
    owned(0).set_name("Renamed");
    owned(0).material_groups[0].color = Color::red;
    old.revert_visual_state(owned(0));
    EXPECT_EQ(differences(before, possessions()), "");
    player.commit_saves();
    player.start();
    EXPECT_EQ(differences(before, possessions()), "");
    expect_only_current_files();

    StreamWriter blocks;
    SaveManager::write_contract_data(blocks, DATA_contract(*CareerManager::instance->contract_B));
    SaveManager::write_gear_data(blocks, {{true, false}});
    SaveManager::write_pin_data(blocks, DATA_pin(*owned(1).pin_list[0]));
    SaveManager::write_fishing_profile_data(blocks, {});
    OldStream expected;
    // A list is written as its count and then its items: one gear entry gives 1, true, false, and
    // the contract's 1 stands before "blue_crab".
    expected({true, "saltmarsh", 120, 900, 1, "blue_crab", 200, 50})({1, true, false});
    expected({"crab_pot", 0.5f, 1, old_game::pot, "2026-06-01T11:58:00", 60, 20, true, false, 1, "blue_crab", 30});
    EXPECT_EQ(blocks.bytes(), expected({false, false, true, true, true, true, true}).bytes());
}

}  // namespace
}  // namespace brinehold
