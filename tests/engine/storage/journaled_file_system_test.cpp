#include "engine/storage/journaled_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "apps/driver/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/memory_file_system.h"

namespace brinehold {
namespace {

using Names = std::vector<std::string>;
using Folder = std::map<std::string, Bytes>;
const std::string journal = JournaledFileSystem::journal_file;

/// A sale: the boat goes, the wallet and the record change, and another boat is bought.
const Folder before{{"boat_0.dat", "old boat"}, {"core.dat", "old core"}, {"preferences.dat", "old cash"}};
const Folder after{{"boat_1.dat", "bought"}, {"core.dat", "new core"}, {"preferences.dat", "paid"}};

void sell(FileSystem& files) {
    files.write("core.dat", "new core");
    files.remove("boat_0.dat");
    files.write("preferences.dat", "paid");
    files.write("boat_1.dat", "bought");
}

/// Every file as `files` shows it.
Folder seen(FileSystem& files) {
    Folder all;
    for (const std::string& name : files.list()) all[name] = files.read(name);
    return all;
}

void put(FileSystem& folder, const Folder& contents) {
    for (const auto& [name, bytes] : contents) folder.write(name, bytes);
}

/// The journal of the sale, as a commit that stopped after writing it leaves it.
Bytes journal_of_the_sale() {
    MemoryFileSystem disk;
    disk.files = before;
    JournaledFileSystem files(disk);
    sell(files);
    Bytes journal_written;
    disk.on_write = [&](const std::string& name, std::string_view contents) {
        if (name == journal) journal_written = contents;
    };
    files.commit();
    EXPECT_EQ(disk.files, after);
    return journal_written;
}

/// The folder that a kill before each operation of the sale's commit leaves, in order.
std::vector<Folder> kills_during_the_sale() {
    std::vector<Folder> left;
    for (int nth = 1;; ++nth) {
        MemoryFileSystem disk;
        disk.files = before;
        JournaledFileSystem files(disk);
        sell(files);
        disk.kill_before_operation(nth);
        files.commit();
        if (!disk.revive()) return left;
        left.push_back(disk.files);
    }
}

/// What a start finds on `folder`, and the warnings that it logs.
std::pair<Folder, std::string> start_on(MemoryFileSystem& disk) {
    std::string warnings;
    const LogListener listen([&](LogLevel, std::string_view line) { warnings += std::string(line) + "\n"; });
    const JournaledFileSystem restarted(disk);
    return {disk.files, warnings};
}

void check_changes_wait_for_the_commit(FileSystem& folder) {
    put(folder, before);
    JournaledFileSystem files(folder);
    sell(files);
    files.write("notes.dat", "damaged");
    EXPECT_EQ(files.set_aside("notes.dat"), "notes.dat.damaged");
    EXPECT_EQ(files.read("core.dat"), "new core");
    EXPECT_FALSE(files.exists("boat_0.dat"));
    EXPECT_THROW(files.read("boat_0.dat"), FileError);
    EXPECT_THROW(files.remove("boat_0.dat"), FileError);
    EXPECT_EQ(files.list(), (Names{"boat_1.dat", "core.dat", "notes.dat.damaged", "preferences.dat"}));
    EXPECT_EQ(seen(folder), before);

    files.commit();
    Folder landed = after;
    landed["notes.dat.damaged"] = "damaged";
    EXPECT_EQ(seen(folder), landed);
    EXPECT_EQ(seen(files), landed);
    EXPECT_FALSE(files.unsaved());
}

TEST(JournaledFolder, ChangesAreSeenAtOnceAndLandTogetherAtTheCommit) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path());
    MemoryFileSystem memory;
    check_changes_wait_for_the_commit(disk);
    check_changes_wait_for_the_commit(memory);

    // The same bytes again cost one read, to be sure that nothing else has changed the file.
    JournaledFileSystem files(memory);
    files.write("core.dat", "newer core");
    files.commit();
    const int operations = memory.operation_count();
    files.write("core.dat", "newer core");
    files.commit();
    EXPECT_EQ(memory.operation_count(), operations + 1);
    memory.files["core.dat"] = "restored from elsewhere";
    files.write("core.dat", "newer core");
    files.commit();
    EXPECT_EQ(memory.files.at("core.dat"), "newer core");
}

TEST(JournaledFolder, AKillOrAFailureAnywhereInACommitLeavesAllOfItOrNone) {
    MemoryFileSystem disk;
    disk.files = before;
    const int opening = disk.operation_count();
    {
        JournaledFileSystem files(disk);
        sell(files);
        files.commit();
    }
    ASSERT_EQ(disk.files, after);
    const int operations = disk.operation_count() - opening;

    std::map<bool, int> outcomes;  // By whether the sale landed.
    for (int failing = 1; failing <= operations; ++failing) {
        for (const bool only_that_one : {false, true}) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << (only_that_one ? " fails" : " and on fail"));
            disk.files = before;
            JournaledFileSystem files(disk);
            sell(files);
            only_that_one ? disk.fail_operation(failing) : disk.fail_from_operation(failing);
            files.commit();
            EXPECT_TRUE(files.unsaved());
            EXPECT_EQ(seen(files), after);

            // Killed now: started again, it finds the sale whole or not at all.
            disk.stop_failing();
            const Folder left = disk.files;
            JournaledFileSystem restarted(disk);
            const Folder found = seen(restarted);
            EXPECT_TRUE(found == before || found == after);
            EXPECT_EQ(disk.files, found);
            ++outcomes[found == after];

            // Not killed: nothing is tried again until something changes, and then all of it lands.
            disk.files = left;
            const int attempts = disk.operation_count();
            files.commit();
            EXPECT_EQ(disk.operation_count(), attempts);
            files.write("preferences.dat", "paid, and a setting changed");
            files.commit();
            EXPECT_FALSE(files.unsaved());
            Folder later = after;
            later["preferences.dat"] = "paid, and a setting changed";
            EXPECT_EQ(disk.files, later);
        }
    }
    EXPECT_GT(outcomes[false], 0);
    EXPECT_GT(outcomes[true], 0);
}

TEST(JournaledFolder, AtStartAWholeJournalIsFinishedAndATornOneDropped) {
    const Bytes whole = journal_of_the_sale();
    const std::pair<const char*, std::function<Bytes()>> journals[] = {
        {"whole", [&] { return whole; }},
        {"cut short", [&] { return whole.substr(0, whole.size() - 1); }},
        {"a flipped bit",
         [&] { return Bytes(whole).replace(whole.size() / 2, 1, 1, char(whole[whole.size() / 2] ^ 4)); }},
        {"empty", [] { return Bytes(); }},
        {"another file", [] { return Bytes("core.dat"); }},
    };
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path());
    for (const auto& [kind, left] : journals) {
        SCOPED_TRACE(kind);
        MemoryFileSystem memory;
        for (FileSystem* files : {static_cast<FileSystem*>(&memory), static_cast<FileSystem*>(&disk)}) {
            for (const std::string& name : files->list()) files->remove(name);
            put(*files, before);
            files->write(journal, left());
        }
        const bool finished = kind == std::string("whole");
        for (FileSystem* files : {static_cast<FileSystem*>(&memory), static_cast<FileSystem*>(&disk)}) {
            const int operations = memory.operation_count();
            const JournaledFileSystem restarted(*files);
            // One read of the journal, and then a read of each file that it replaces, each moved aside, the files put
            // in place, and the journal and those moved aside removed; or only the journal removed.
            if (files == &memory)
                EXPECT_EQ(memory.operation_count() - operations, finished ? 1 + 3 + 3 + 3 + 1 + 3 : 1 + 1);
            EXPECT_EQ(seen(*files), finished ? after : before);
            EXPECT_FALSE(restarted.unsaved());
        }
    }
}

TEST(JournaledFolder, AJournalThatCannotBeReadIsNeverWrittenOver) {
    MemoryFileSystem disk;
    disk.files = before;
    disk.files[journal] = journal_of_the_sale();
    const Folder left = disk.files;
    disk.fail_from_operation(1);
    JournaledFileSystem files(disk);
    EXPECT_THROW(files.read("core.dat"), FileError) << "it may hold half of the sale";
    files.write("preferences.dat", "a setting changed");
    files.commit();
    EXPECT_TRUE(files.unsaved());
    disk.stop_failing();
    EXPECT_EQ(disk.files, left);

    files.write("preferences.dat", "another setting");
    files.commit();
    Folder landed = after;
    landed["preferences.dat"] = "another setting";
    EXPECT_EQ(disk.files, landed);
}

TEST(JournaledFolder, AJournalDamagedAfterItsFilesBeganToLandUndoesTheUnitWhole) {
    const std::pair<const char*, std::function<void(Folder&)>> damages[] = {
        {"a flipped byte", [](Folder& folder) { folder.at(journal)[folder.at(journal).size() / 2] ^= 0x10; }},
        {"cut in half", [](Folder& folder) { folder.at(journal).resize(folder.at(journal).size() / 2); }},
        {"another file", [](Folder& folder) { folder.at(journal) = "old core"; }},
        {"removed", [](Folder& folder) { folder.erase(journal); }},
    };
    int undone = 0;
    for (const Folder& left : kills_during_the_sale()) {
        if (!left.contains(journal)) continue;
        const bool landing = left.contains("core.dat.before") || left.contains("boat_1.dat");
        Folder in_place = left;
        std::erase_if(in_place, [](const auto& file) { return file.first.find(".dat") + 4 != file.first.size(); });
        for (const auto& [kind, damage] : damages) {
            SCOPED_TRACE(testing::Message() << kind << ", with " << testing::PrintToString(left));
            MemoryFileSystem disk;
            disk.files = left;
            damage(disk.files);
            const auto [found, warnings] = start_on(disk);
            // The files that the sale made go again, and those that it removed come back; only a journal that the
            // commit itself may have removed, once all had landed, leaves the sale.
            const bool removed = kind == std::string("removed");
            EXPECT_EQ(found, removed && in_place == after ? after : before);
            if (landing && in_place != after) {
                ++undone;
                EXPECT_THAT(warnings, testing::HasSubstr("undone"));
            }
        }
    }
    EXPECT_GT(undone, 4) << "no kill came while the files were put in place";
}

TEST(JournaledFolder, AJournalAndOutlineBothDamagedStillPutBackEveryFileKeptAside) {
    int kept_aside = 0;
    for (Folder left : kills_during_the_sale()) {
        if (!left.contains(journal) || !left.contains(JournaledFileSystem::outline_file)) continue;
        kept_aside += left.contains("core.dat.before");
        SCOPED_TRACE(testing::PrintToString(left));
        left.at(journal).resize(left.at(journal).size() / 2);
        left.at(JournaledFileSystem::outline_file) = "";
        // And the start that undoes it killed before each of its operations, or not at all.
        for (int nth = 0;; ++nth) {
            SCOPED_TRACE(testing::Message() << "start killed before " << nth);
            MemoryFileSystem disk;
            disk.files = left;
            if (nth > 0) {
                disk.kill_before_operation(nth);
                { const JournaledFileSystem restarted(disk); }
                if (!disk.revive()) break;
            }
            Folder found = start_on(disk).first;
            // Only a file that the sale made may stay, as nothing says that it did.
            found.erase("boat_1.dat");
            EXPECT_EQ(found, before);
            if (nth == 0 && !left.contains("core.dat.before")) break;
        }
    }
    EXPECT_GT(kept_aside, 1) << "no kill came while files were kept aside";
}

TEST(JournaledFolder, AWholeJournalOfAnotherMomentIsDroppedWithAWarning) {
    const Bytes sale = journal_of_the_sale();
    MemoryFileSystem disk;
    disk.files = after;
    {
        JournaledFileSystem files(disk);
        files.write("preferences.dat", "paid, and spent again");
        files.commit();
    }
    Folder newer = disk.files;
    disk.files[journal] = sale;
    const auto [found, warnings] = start_on(disk);
    EXPECT_EQ(found, newer);
    EXPECT_THAT(warnings,
                testing::HasSubstr("preferences.dat holds neither what its journal found nor what it leaves"));

    // Where every file holds what it found or what it leaves, it is the folder's own, and is finished.
    disk.files = before;
    disk.files[journal] = sale;
    EXPECT_EQ(start_on(disk).first, after);
}

TEST(JournaledFolder, AnOutlineOrAFileKeptAsideOfAnotherMomentNeverGoesOverNewerFiles) {
    // The outline and a file kept aside by the sale, found beside files that have changed again since it landed.
    Bytes outline;
    for (const Folder& left : kills_during_the_sale()) {
        if (left.contains(JournaledFileSystem::outline_file)) outline = left.at(JournaledFileSystem::outline_file);
    }
    ASSERT_FALSE(outline.empty());
    const Folder newer{
        {"boat_1.dat", "bought, and repainted"}, {"core.dat", "newer core"}, {"preferences.dat", "spent"}};
    MemoryFileSystem disk;
    disk.files = newer;
    disk.files[JournaledFileSystem::outline_file] = outline;
    disk.files["core.dat.before"] = "old core";
    const auto [found, warnings] = start_on(disk);
    EXPECT_EQ(found, newer);
    EXPECT_THAT(warnings, testing::HasSubstr("boat_1.dat holds neither"));
}

TEST(JournaledFolder, AStartThatEndsAStoppedCommitCanItselfBeKilledAnywhere) {
    // Stopped with a file of the sale in place and the others not, then the journal whole, or cut.
    Folder stopped;
    for (const Folder& left : kills_during_the_sale()) {
        if (left.contains(journal) && left.contains("boat_1.dat")) {
            stopped = left;
            break;
        }
    }
    ASSERT_FALSE(stopped.empty());
    for (const bool cut : {false, true}) {
        Folder left = stopped;
        if (cut) left.at(journal).resize(left.at(journal).size() / 2);
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(testing::Message() << (cut ? "cut" : "whole") << ", killed before " << nth);
            MemoryFileSystem disk;
            disk.files = left;
            disk.kill_before_operation(nth);
            { const JournaledFileSystem restarted(disk); }
            if (!disk.revive()) break;
            const Folder found = start_on(disk).first;
            EXPECT_EQ(found, cut ? before : after);
        }
    }
}

TEST(JournaledFolder, AFileMovedAsideOnDiskIsPutBackInPlaceEvenWithTheBytesItHeld) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.path());
    disk.write("core.dat", "old core");
    // As a commit that is tried again after its clean-up failed half way lands it.
    disk.land({.aside = {{"core.dat", "core.dat.before"}}, .changes = {{"core.dat", "old core"}}});
    EXPECT_EQ(seen(disk), (Folder{{"core.dat", "old core"}, {"core.dat.before", "old core"}}));
}

}  // namespace
}  // namespace brinehold
