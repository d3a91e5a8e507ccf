/*
 * Spends, earns and saves a player's balances against an in-memory disk, then checks either the
 * numbers in SaveManager or what reached the files. The fixture inherits the disk and its
 * Preferences ahead of SceneTest, because the scene is built with pointers to both. Faults are
 * injected with `fail_operation` just before the call that should meet them.
 */
#include "game/save/save_manager.h"

#include "engine/storage/memory_file_system.h"
#include "engine/storage/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/zq.h"
#include "game/save/data_boat.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct DataFolder {
    MemoryFileSystem disk;
    Preferences store{disk};
};

/// The player's state by itself, with no screens and no world.
class PlayerSaves : protected DataFolder, public SceneTest {
protected:
    struct NoWorld : GameManager {
        void on_create() override { instance = this; }
    };

    PlayerSaves() : SceneTest({.files = &disk, .preferences = &store}) { scene.add_object().add<NoWorld>(); }

    // A fresh Preferences over the same disk shows what was written, not what `store` may hold in
    // memory.
    int stored(const std::string& key) { return Preferences(disk).get_int(key); }
    bool read_boat() {
        return save.try_read("boat_0.dat", [] { ZQ::LoadFromFile<DATA_boat>("boat_0.dat"); });
    }

    SaveManager& save = scene.add_object().add<SaveManager>();
    LogCapture log;
};

TEST_F(PlayerSaves, APriceEqualToTheBalanceIsAffordableAndAFeeStopsAtZero) {
    save.cash = 100, save.cash_sport_fishing = 19.5f, save.gold = 3, save.auto_soaks_remaining = 5;
    EXPECT_TRUE(save.attempt_purchase_cash(100));
    EXPECT_FALSE(save.attempt_purchase_fish_cash(20));
    EXPECT_FALSE(save.attempt_purchase_gold(4));
    EXPECT_TRUE(save.attempt_purchase_blue_chip(5));

    // The purchase attempts above took nothing: 5 blue chips less a penalty of 2 leaves 3. A
    // penalty larger than the balance, such as 150 from 100, ends at 0.
    save.apply_cash_penalty(150, false);
    save.apply_fish_cash_penalty(4, false);
    save.apply_gold_penalty(4, false);
    save.apply_blue_chip_penalty(2, false);
    EXPECT_EQ(save.cash, 0);
    EXPECT_EQ(save.cash_sport_fishing, 15.5f);
    EXPECT_EQ(save.gold, 0);
    EXPECT_EQ(save.auto_soaks_remaining, 3);
    EXPECT_TRUE(disk.files.empty());
}

TEST_F(PlayerSaves, GoldAndBlueChipProfitsSaveThemselves) {
    save.apply_gold_profit(6000, false);
    EXPECT_EQ(stored("gold"), 6000);
    save.apply_blue_chip_profit(20, false);
    EXPECT_EQ(stored("auto_soaks_remaining"), 20);
}

TEST_F(PlayerSaves, AFailedWriteLeavesTheOldFileAndTheNextOneCatchesUp) {
    save.apply_gold_profit(1, false);
    // The second gain stays in memory while the file keeps 1, so the later save writes 2.
    disk.fail_operation(1);
    save.apply_gold_profit(1, false);
    EXPECT_EQ(stored("gold"), 1);
    EXPECT_EQ(log.count("Cannot write"), 1);
    save.save_user_data();
    EXPECT_EQ(stored("gold"), 2);
}

TEST_F(PlayerSaves, NothingIsSavedWhileASaveIsBeingApplied) {
    save.without_saving([&] { save.apply_gold_profit(1, false); });
    EXPECT_TRUE(disk.files.empty());
}

TEST_F(PlayerSaves, ADamagedFileIsSetAsideAndSavingGoesOn) {
    disk.files["boat_0.dat"] = "flotsam";
    EXPECT_FALSE(read_boat());
    EXPECT_EQ(disk.list(), std::vector<std::string>{"boat_0.dat.damaged"});
    EXPECT_FALSE(save.saves_protected());
}

TEST_F(PlayerSaves, AFileThatTheDiskFailedToReadStopsAllSaving) {
    ZQ::SaveToFile(DATA_boat(), "boat_0.dat");
    const auto before = disk.files;
    // A file that could not be read may still be good, so the gain below, which would normally
    // save itself, must leave the disk untouched.
    disk.fail_operation(1);
    EXPECT_FALSE(read_boat());
    save.apply_gold_profit(1, false);
    EXPECT_EQ(disk.files, before);
}

}  // namespace
}  // namespace brinehold
