/*
 * Holds the disk and in-memory file systems to the same behaviour, then tests what is particular
 * to each. For the disk that means writes that fail part way, writes skipped because the bytes are
 * unchanged, and a folder that cannot be made. For memory it is the simulated kill, which lets
 * other tests see what a process that died between two operations would leave behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "apps/driver/temporary_folder.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/memory_file_system.h"

namespace brinehold {
namespace {

using Names = std::vector<std::string>;

// Needs an empty store, as it compares the full list of names.
void check_keeps_files(FileSystem& files) {
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    const Bytes binary("\0\xff\n", 3);
    files.write("b.dat", "a longer first version");
    // Shorter than what it replaces, so a leftover tail of the first version would show.
    files.write("b.dat", binary);
    files.write("a.dat", "");
    EXPECT_EQ(files.read("b.dat"), binary);
    EXPECT_EQ(files.list(), (Names{"a.dat", "b.dat"}));

    EXPECT_EQ(files.set_aside("b.dat"), "b.dat.damaged");
    files.write("b.dat", "again");
    // A second damaged file takes a new name and leaves the first one as it was.
    EXPECT_EQ(files.set_aside("b.dat"), "b.dat.damaged2");
    EXPECT_EQ(files.read("b.dat.damaged"), binary);

    files.remove("a.dat");
    EXPECT_FALSE(files.exists("a.dat"));
    EXPECT_THROW(files.read("a.dat"), StorageError);
    EXPECT_THROW(files.remove("a.dat"), StorageError);
}

TEST(FileSystem, DiskAndMemoryBehaveAlike) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path() / "made/on/demand");
    MemoryFileSystem memory;
    check_keeps_files(disk);
    check_keeps_files(memory);
}

TEST(FileSystem, AWriteCutShortLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path());
    disk.write("core.dat", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit; without privileges, a lowered hard limit could not be raised
    // again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past the limit return an
    // error instead.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(disk.write("core.dat", Bytes(1000, 'x')), StorageError);
    // The limit holds for the whole process, so it is put back before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_EQ(disk.read("core.dat"), "old");
    EXPECT_EQ(disk.list(), Names{"core.dat"});
}

TEST(FileSystem, TheSameBytesAgainLeaveTheFileOnDiskAlone) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path());
    // Each write puts a new file in place, so a write that was skipped keeps the old one's number.
    const auto file_number = [&] {
        struct stat status {};
        return ::stat((folder.path() / "core.dat").c_str(), &status) == 0 ? status.st_ino : 0;
    };
    disk.write("core.dat", "first");
    const auto first = file_number();
    disk.write("core.dat", "first");
    EXPECT_EQ(file_number(), first);
    disk.write("core.dat", "second");
    EXPECT_NE(file_number(), first);
    EXPECT_EQ(disk.read("core.dat"), "second");

    // Also when something else deleted the file, or wrote there in place and to the same length.
    for (const auto& take_away :
         {std::function([&] { disk.set_aside("core.dat"); }), std::function([&] { disk.remove("core.dat"); }),
          std::function([&] { std::filesystem::remove(folder.path() / "core.dat"); }),
          std::function([&] { folder.put("core.dat", "secon!"); })}) {
        // After any of these the file is gone or different, so remembering the last bytes written
        // is not enough to skip the next write.
        take_away();
        disk.write("core.dat", "second");
        EXPECT_EQ(disk.read("core.dat"), "second");
    }
    disk.write("other.dat", "second");
    disk.rename("other.dat", "core.dat");
    // The same bytes were last written under this name, but the rename has taken that file away,
    // so it must be made again.
    disk.write("other.dat", "second");
    EXPECT_EQ(disk.list(), (Names{"core.dat", "core.dat.damaged", "other.dat"}));
}

TEST(FileSystem, AKillInMemoryKeepsTheFolderAsItStoodBeforeThatOperation) {
    MemoryFileSystem memory;
    memory.write("a.dat", "old");
    EXPECT_FALSE(memory.revive()) << "no kill was asked for";
    // The two writes go through and the removal is the third operation, so the revived folder
    // still has a.dat and never gets c.dat.
    memory.kill_before_operation(3);
    memory.write("a.dat", "new");
    memory.write("b.dat", "new");
    memory.remove("a.dat");
    memory.write("c.dat", "later");
    EXPECT_EQ(memory.read("c.dat"), "later") << "the game goes on as if nothing happened";
    ASSERT_TRUE(memory.revive());
    EXPECT_EQ(memory.files, (std::map<std::string, Bytes>{{"a.dat", "new"}, {"b.dat", "new"}}));

    memory.kill_before_operation(2);
    memory.write("d.dat", "");
    EXPECT_FALSE(memory.revive()) << "it never came";
    // This would be the second operation after the request, had the failed revival not cancelled
    // it.
    memory.write("e.dat", "");
    EXPECT_FALSE(memory.revive()) << "a revival ends it";
    EXPECT_EQ(memory.list(), (Names{"a.dat", "b.dat", "d.dat", "e.dat"}));
}

TEST(FileSystem, ADataFolderThatCannotBeMadeIsRefused) {
    const TemporaryFolder folder;
    folder.put("file", "");
    // An ordinary file stands where a parent folder is needed, and the constructor itself reports
    // it.
    EXPECT_THROW(DiskFileSystem(folder.path() / "file/saves"), StorageError);
}

}  // namespace
}  // namespace brinehold
