#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

/// The contents of a file. A string, because every library here takes one.
using Bytes = std::string;

/// A file could not be reached, or does not hold what it should.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file system itself failed, so the file may well be sound.
class FileError : public StorageError {
public:
    using StorageError::StorageError;
};

/// Files by name, each with its new contents, or none where it is to be removed.
using FileChanges = std::map<std::string, std::optional<Bytes>>;

/// The player's data folder: a flat set of files, each read and written whole. Failures throw FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Where the player would find it; empty if it is not on a disk.
    virtual std::string location() const { return {}; }
    virtual bool exists(const std::string& name) const = 0;
    /// The names of all files, sorted.
    virtual std::vector<std::string> list() const = 0;
    virtual Bytes read(const std::string& name) = 0;
    /// Creates or replaces the file. After a failure or a power cut it holds the old contents or the new, never a mix.
    virtual void write(const std::string& name, std::string_view contents) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Fails when there is no such file.
    virtual void remove(const std::string& name) = 0;

    /// Moves a damaged file to a name that nothing reads or overwrites, and returns that name.
    std::string set_aside(const std::string& name);

    /// Writes the files, then removes those that are to go and are there, each as `write` and `remove` would. A disk
    /// may be waited for once for all of them; a failure may leave some done and the others not.
    virtual void change(const FileChanges& changes);
    /// Changes that land in three steps, each once the one before has: `first`, then the renames of `aside`, in
    /// order, then `changes`.
    struct Landing {
        FileChanges first;
        /// Files of `first` that are not waited for by themselves: the wait for the folder after `first` is enough.
        std::set<std::string> unwaited;
        std::vector<std::pair<std::string, std::string>> aside;
        FileChanges changes;
    };
    /// Lands each step as `change` and `rename` would. A disk may write every new file before the first step lands,
    /// and wait for the folder once after `first` and once at the end.
    virtual void land(const Landing& landing);
    /// Removes each file that is there, in order. A disk need not wait for the removals to last.
    virtual void remove_all(const std::vector<std::string>& names);

    // ---- Units. A folder that gathers its changes lands them together at `commit`; a plain one lands each at once.

    /// Lands every change since the last commit as one unit. Never throws: a unit that fails waits, whole, and the
    /// changes after it join it, until a later commit lands them all.
    virtual void commit() {}
    /// Whether changes are waiting because a commit failed.
    virtual bool unsaved() const { return false; }
    /// Whether a save that a kill stopped could not be finished, and was undone.
    virtual bool save_undone() const { return false; }
};

}  // namespace brinehold
