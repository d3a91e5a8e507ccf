/*
 * Saves settings to a disk kept in memory and opens them again, as a restart would, with the file
 * whole, damaged or unreadable. The fixture flushes one good file before each test, and a second
 * Preferences on the same disk shows what was really stored.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_file_system.h"

namespace brinehold {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        Preferences store(disk);
        store.set_int("gold", -3);
        store.set_float("sensitivity", 1.35f);
        store.set_string("username", "Skipper");
        store.flush();
        // Set after the flush, this stays in memory, and destroying the store does not write it.
        store.set_int("never_flushed", 1);
        good_file = disk.files[Preferences::file_name];
    }

    MemoryFileSystem disk;
    Bytes good_file;
};

TEST_F(PreferencesTest, FlushedValuesComeBackExactlyAndTheRestReadAsZero) {
    const Preferences store(disk);
    EXPECT_EQ(store.condition(), Preferences::Condition::sound);
    EXPECT_EQ(store.get_int("gold"), -3);
    EXPECT_EQ(store.get_float("sensitivity"), 1.35f);
    EXPECT_EQ(store.get_string("username"), "Skipper");
    EXPECT_FALSE(store.has("never_flushed"));
    EXPECT_EQ(store.get_int("username"), 0);
    EXPECT_EQ(store.get_string("missing"), "");
}

TEST_F(PreferencesTest, ADamagedStoreStartsEmptyAndIsKept) {
    Bytes flipped = good_file;
    // One changed bit leaves the length as it was, so only a check of the contents can notice.
    flipped[flipped.size() - 2] ^= 1;
    for (const Bytes& damaged : {Bytes(), good_file.substr(0, 22), flipped}) {
        // Starts each round on a fresh disk, or the copy kept by the previous one would still be
        // there.
        disk.files = {{Preferences::file_name, damaged}};
        Preferences store(disk);
        EXPECT_EQ(store.condition(), Preferences::Condition::damaged);
        EXPECT_FALSE(store.has("gold"));
        store.flush();
        EXPECT_EQ(disk.files.at("preferences.dat.damaged"), damaged);
        EXPECT_EQ(Preferences(disk).condition(), Preferences::Condition::sound);
    }
}

TEST_F(PreferencesTest, AStoreThatTheDiskFailedToReadIsNotOverwritten) {
    disk.fail_operation(1);
    Preferences store(disk);
    EXPECT_EQ(store.condition(), Preferences::Condition::unreadable);
    // Flushing would replace a good file with a store that never saw its values.
    EXPECT_THROW(store.flush(), StorageError);
    EXPECT_EQ(disk.files.at(Preferences::file_name), good_file);
}

}  // namespace
}  // namespace brinehold
