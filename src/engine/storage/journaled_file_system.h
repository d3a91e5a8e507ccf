#pragma once

#include <map>
#include <optional>

#include "engine/storage/file_system.h"

namespace brinehold {

/// A data folder whose changes land in units: all that is written, renamed or removed between two commits reaches the
/// folder together or not at all, whatever stops the game half way. A commit writes the whole unit, with a checksum,
/// into `journal_file`, and what it expects to find into `outline_file`: each file's checksum before the unit and
/// after it. It then moves each file that the unit replaces or removes aside, to its name and `kept_suffix`, puts the
/// new files in place, and removes the journal, the outline and the files kept aside, in that order.
///
/// Made on a folder, it first ends the commit that a kill or a power cut stopped. A whole journal whose files each
/// hold what it expects, before or after, is put in place again. Otherwise the journal is dropped, with a warning,
/// and the outline puts back each file as it was before the unit, from the files kept aside: the files that the unit
/// made go again, and those that it removed come back. A file that holds neither is left as it is, since it has
/// changed after the unit. Where the outline is damaged too, each file kept aside goes back in place. Reads, `exists`
/// and `list` see the changes that have not landed yet.
class JournaledFileSystem final : public FileSystem {
public:
    static constexpr const char* journal_file = "saves.journal";
    static constexpr const char* outline_file = "saves.outline";
    static constexpr const char* kept_suffix = ".before";

    explicit JournaledFileSystem(FileSystem& folder);

    std::string location() const override { return folder_.location(); }
    bool exists(const std::string& name) const override;
    std::vector<std::string> list() const override;
    /// Throws FileError too while a stopped commit cannot be ended, because the folder may then hold half of it.
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

    /// A unit that failed is tried again once something more has changed.
    void commit() override;
    bool unsaved() const override { return failed_; }
    bool save_undone() const override { return undone_; }

    /// Checksums of a file as the unit found it and as it leaves it: empty where there is no file.
    struct Expected {
        std::string before, after;
        bool operator==(const Expected&) const = default;
    };
    using Outline = std::map<std::string, Expected>;

private:
    using Unit = FileChanges;

    /// Ends a stopped commit, forward or back. Throws FileError if the disk fails.
    void recover();
    /// Puts `unit` in place, as `outline` expects, and clears both. The journal and the outline are written first
    /// unless they are on disk already.
    void put_in_place(Unit& unit, Outline& outline, bool written);
    /// What a unit whose outline is damaged replaced, from the files that it kept aside: each found before it as it
    /// is kept, and left as it is now.
    Outline outline_from_kept();
    /// Each file as it was before the unit of `outline`.
    void roll_back(const Outline& outline);
    /// Removes the journal, the outline and the files kept aside, in that order.
    void clean_up(const Outline& outline);
    /// The first file of `outline` that holds neither what the unit found nor what it leaves, if any. Sets `landed`
    /// to whether every file holds what the unit leaves.
    std::optional<std::string> stranger(const Outline& outline, bool& landed);
    /// The checksum of the file, or empty if there is none.
    std::string checksum_found(const std::string& name);
    /// The same, from what was last read or put in place here if that is known.
    std::string checksum_known(const std::string& name);
    /// Leaves out the changes that the folder already holds.
    void forget_what_has_landed();

    FileSystem& folder_;
    Unit unit_;
    /// What the files of a unit that failed to land held before it, kept until it lands.
    Outline outline_;
    bool failed_ = false;
    bool undone_ = false;
    /// Changes have come since the last commit failed.
    bool changed_ = false;
    /// A commit that was stopped has not been ended yet, because the disk would not give its files up.
    bool unfinished_ = false;
    /// What each file held when it was last read or put in place here, so that the same bytes again are left out,
    /// and its checksum once it has been needed.
    struct Known {
        Bytes bytes;
        std::string checksum;
    };
    std::map<std::string, Known> known_;
};

}  // namespace brinehold
