#pragma once

#include <map>
#include <optional>

#include "engine/storage/file_system.h"

namespace brinehold {

/// A data folder whose changes land in units: all that is written, renamed or removed between two commits reaches the
/// folder together or not at all, whatever stops the game half way. A commit writes the whole unit, with a checksum,
/// into `journal_file`, then puts each file in place (whole, as every write does), then removes the journal. Made on a
/// folder, it first finishes the commit that a kill or a power cut stopped: a whole journal is put in place again, and
/// a torn one dropped. Reads, `exists` and `list` see the changes that have not landed yet.
class JournaledFileSystem final : public FileSystem {
public:
    static constexpr const char* journal_file = "saves.journal";

    explicit JournaledFileSystem(FileSystem& folder);

    std::string location() const override { return folder_.location(); }
    bool exists(const std::string& name) const override;
    std::vector<std::string> list() const override;
    /// Throws FileError too while a journal left by a stopped commit cannot be read, because the folder may then hold
    /// half of that commit.
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

    /// A unit that failed is tried again once something more has changed.
    void commit() override;
    bool unsaved() const override { return failed_; }

private:
    using Unit = FileChanges;

    /// Finishes or drops a stopped commit. Throws FileError if its journal cannot be read.
    void recover();
    /// Puts the unit, whose journal is on disk, in place, and removes the journal.
    void put_in_place();
    /// Leaves out the changes that the folder already holds.
    void forget_what_has_landed();

    FileSystem& folder_;
    Unit unit_;
    bool failed_ = false;
    /// Changes have come since the last commit failed.
    bool changed_ = false;
    bool journal_unread_ = false;
    /// What each file held when it was last read or put in place here, so that the same bytes again are left out.
    std::map<std::string, Bytes> known_;
};

}  // namespace brinehold
