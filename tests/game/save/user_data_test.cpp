/*
 * Takes a player's state through its two stored forms, preference keys and a backup byte string,
 * and compares the result with the original. The two forms differ in what they drop: the keys lose
 * the voice lines setting, the backup loses the ad timestamp. The rest covers the journal stream
 * and the sale index derived from boat file names, mostly with damaged or odd input.
 */
#include "game/save/user_data.h"

#include "engine/storage/memory_file_system.h"
#include "engine/storage/preferences.h"
#include "engine/storage/typed_stream.h"
#include "game/save/save_files.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

const DateTime noon(2026, 6, 1, 12);

class UserData : public testing::Test {
protected:
    // The player is taken by value, so reading fills in a copy. A field that the reader leaves
    // alone keeps the value the caller passed, which is how the tests tell "kept" from "read as
    // zero".
    PlayerState read_over(PlayerState player) const {
        read_user_data(store, player);
        return player;
    }

    MemoryFileSystem disk;
    Preferences store{disk};
    PlayerState skipper{.version_number = "6.1",
                        .username = "Ahab",
                        .cash = 250.75f,
                        .gold = 12,
                        .metric_reset_timestamp = noon,
                        .ad_rewarded_timestamp = noon,
                        .wave_settings_index = -1,
                        .aa_index = 2,
                        .ao_enabled = true,
                        .sensitivity = 1.35f,
                        .is_beta_player = true};
};

TEST_F(UserData, ComesBackExactlyButWithVoiceLinesOff) {
    PlayerState talkative = skipper;
    talkative.vo_lines = true;
    write_user_data(talkative, store);
    EXPECT_EQ(store.get_int("wave_mode"), -1);
    // The starting state has a level of 9 and voice lines on; equality with `skipper` shows that
    // both are overwritten.
    EXPECT_EQ(read_over({.level = 9, .vo_lines = true}), skipper);
}

TEST_F(UserData, KeysThatTheStoringVersionDidNotKnowAreNotRead) {
    // Each gate adds one field: `aa_index` from 5.17, `ao_enabled` from 5.18 and `is_beta_player`
    // from 6.0. The three-part "6.2.1" passes none of them.
    const std::pair<std::string, int> cases[] = {{"5.16", 0}, {"5.17", 1}, {"5.18", 2}, {"6.0", 3}, {"6.2.1", 0}};
    for (const auto& [version, gates_passed] : cases) {
        SCOPED_TRACE(version);
        skipper.version_number = version;
        write_user_data(skipper, store);
        for (const PlayerState& read : {read_over({}), decode_backup(encode_backup(skipper), {})}) {
            EXPECT_EQ(read.aa_index == 2, gates_passed >= 1);
            EXPECT_EQ(read.ao_enabled, gates_passed >= 2);
            EXPECT_EQ(read.is_beta_player, gates_passed >= 3);
        }
        EXPECT_EQ(read_over({}).ad_rewarded_timestamp, noon);
    }
}

TEST_F(UserData, MissingValuesReadAsZeroButClocksAndTheWaveModeAreKept) {
    // Unreadable text leaves the clock at the noon it already had, while the weekly clock, unset
    // in `skipper`, gets its noon from the stored text.
    store.set_string("metric_reset_timestamp", "the day after tomorrow");
    store.set_string("weekly_reward_time_stamp", "6/1/2026 12:00:00 PM");
    const PlayerState read = read_over(skipper);
    EXPECT_EQ(read.cash, 0);
    EXPECT_EQ(read.wave_settings_index, -1);
    EXPECT_EQ(read.metric_reset_timestamp, noon);
    EXPECT_EQ(read.weekly_reward_time_stamp, noon);
}

TEST_F(UserData, ABackupHasAllButTheAdBudgetThenTheCardsToPayAndIsRefusedWhenCut) {
    skipper.vo_lines = true;
    const std::string cards = R"([{"shows": "icon_gold", "gold": 3}])";
    const Bytes backup = encode_backup(skipper, cards);
    skipper.ad_rewarded_timestamp = {};
    EXPECT_EQ(decode_backup(backup, {}), skipper);
    EXPECT_EQ(decode_backup_cards(backup), cards);

    // One made before the cards were kept ends with the user data, and has none to pay.
    StreamWriter no_cards;
    // An empty string as written gives the overhead around the cards' text. Taking that and the
    // text off the backup's length leaves the length of the user data.
    no_cards.write(std::string());
    const Bytes older = encode_backup(skipper).substr(0, backup.size() - cards.size() - no_cards.bytes().size());
    EXPECT_EQ(decode_backup(older, {}), skipper);
    EXPECT_EQ(decode_backup_cards(older), "");

    // The cuts remove the last byte of the cards, then their whole text but not its overhead, then
    // one byte of the user data itself. Either decoder may be the one that throws.
    for (const size_t cut : {size_t(1), cards.size(), backup.size() - older.size() + 1}) {
        SCOPED_TRACE(cut);
        const Bytes shorter = backup.substr(0, backup.size() - cut);
        EXPECT_THROW(
            {
                decode_backup(shorter, {});
                decode_backup_cards(shorter);
            },
            StorageError);
    }
}

TEST(JournalFile, KeepsTheNewestHundredDays) {
    std::vector<log_entry> days;
    // Days run from newest to oldest, so ages 0 to 99 survive. The day with no lines must still
    // count as a day.
    for (int age = 0; age < 130; ++age) days.emplace_back(noon.add_days(float(-age)), std::to_string(age));
    days[1].logs.clear();
    EXPECT_EQ(decode_journal(encode_journal(days), {}), std::vector(days.begin(), days.begin() + 100));
}

TEST(JournalFile, KeepsADayWithABadDateAndTheDaysBeforeDamage) {
    StreamWriter file;
    // The unreadable date falls back to the noon passed in and its line is kept. The next day
    // claims two billion lines but has one, so it is dropped with a single log message.
    for (const TypedValue& value :
         std::vector<TypedValue>{250, "Smarch 13th", 1, "Sold a cod", "2026-05-30T00:00:00", 2'000'000'000, "Lost"}) {
        file.write(value);
    }
    const LogCapture log;
    EXPECT_EQ(decode_journal(file.bytes(), noon), std::vector{log_entry(noon, "Sold a cod")});
    EXPECT_EQ(log.count("logs.pb"), 1);
}

TEST(SaleIndices, StartAboveEveryBoatThatHasLeftAFile) {
    MemoryFileSystem disk;
    EXPECT_EQ(first_unused_sale_index(disk), 0);
    // The damaged file still reserves 11, which gives 12. A name without a number is ignored, and
    // so is the largest int, which has no next index.
    for (const char* name : {"boat_2.dat", "boat_11.dat.damaged", "boat_7.pb", "boat_x.dat", "boat_2147483647.dat"}) {
        disk.files[name];
    }
    EXPECT_EQ(first_unused_sale_index(disk), 12);
}

}  // namespace
}  // namespace brinehold
