/*
 * Replaces files by writing a draft beside the target, under the same name with ".tmp" added,
 * syncing it and renaming it over the target, so a reader finds the old bytes or the new. Batches
 * write their drafts before they rename any of them, and sync the folder for the group and not for
 * each file. The bytes last written under each name are remembered so that an identical write can
 * be skipped. That memory is dropped before a name is renamed or deleted and set again only after
 * a replacement has succeeded.
 */
#include "engine/storage/disk_file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <system_error>

namespace brinehold {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so nothing that may change errno belongs between
// the failed system call and this. Callers that hold an error code pass its value instead.
[[noreturn]] void fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // A constructor that throws never leads here, so the descriptor closed is one that was opened.
    ~OpenFile() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

void write_draft(const fs::path& path, std::string_view contents, bool wait) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        // One call may take only part of the bytes, so the loop drops what was written and goes on
        // with the rest. A call interrupted by a signal wrote nothing and is repeated.
        const ssize_t written = ::write(file.descriptor(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
    }
    // The bytes must reach the disk before the caller renames the draft. Otherwise a power cut
    // could leave the final name on a file whose contents never arrived.
    if (wait && ::fsync(file.descriptor()) != 0) fail("write", path);
}

void write_and_sync(const fs::path& path, std::string_view contents) { write_draft(path, contents, true); }

/// Makes a rename durable. Some file systems cannot sync a folder; the file is whole either way.
void sync_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

Bytes read_file(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    Bytes contents;
    std::array<char, 16384> chunk;
    // A count of zero is the end of the file and ends the loop. An interrupted read gives -1,
    // which is not zero, so it is tried again.
    while (const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) contents.append(chunk.data(), static_cast<size_t>(count));
    }
    return contents;
}

DiskFileSystem::DiskFileSystem(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) fail("create the data folder", folder_, error.value());
    // Creating a folder that already exists succeeds whatever its permissions, so they are checked
    // separately: reading to list it, writing and searching to change the files in it.
    if (::access(folder_.c_str(), R_OK | W_OK | X_OK) != 0) fail("write to the data folder", folder_);
}

bool DiskFileSystem::exists(const std::string& name) const {
    std::error_code error;
    return fs::exists(folder_ / name, error);
}

std::vector<std::string> DiskFileSystem::list() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

Bytes DiskFileSystem::read(const std::string& name) { return read_file(folder_ / name); }

void DiskFileSystem::write(const std::string& name, std::string_view contents) {
    if (still_holds(name, contents)) return;
    const std::string draft = name + ".tmp";
    try {
        write_and_sync(folder_ / draft, contents);
        rename(draft, name);
    } catch (const FileError&) {
        ::unlink((folder_ / draft).c_str());
        throw;
    }
    // Comes after the rename, which forgets this name. A write that fails earlier leaves either no
    // entry or the older one, whose file has not been touched.
    written_.insert_or_assign(name, Bytes(contents));
}

bool DiskFileSystem::still_holds(const std::string& name, std::string_view contents) {
    const auto found = written_.find(name);
    // The comparison in memory comes first, so the disk is read only when a write could really be
    // skipped.
    if (found == written_.end() || found->second != contents) return false;
    // Another program, such as the one that restores a backup, may have put other bytes there since.
    try {
        return read(name) == contents;
    } catch (const FileError&) {
        return false;
    }
}

void DiskFileSystem::rename(const std::string& from, const std::string& to) {
    written_.erase(from);
    written_.erase(to);
    const fs::path target = folder_ / to;
    if (::rename((folder_ / from).c_str(), target.c_str()) != 0) fail("replace", target);
    sync_folder(folder_);
}

void DiskFileSystem::change(const FileChanges& changes) {
    std::vector<std::string> drafted;
    try {
        for (const auto& [name, contents] : changes) {
            if (!contents || still_holds(name, *contents)) continue;
            write_and_sync(folder_ / (name + ".tmp"), *contents);
            drafted.push_back(name);
        }
        // Replacing starts only once every draft is on the disk, so running out of space while
        // drafting leaves the existing files as they were.
        for (const std::string& name : drafted) {
            written_.erase(name);
            const fs::path target = folder_ / name;
            if (::rename((folder_ / (name + ".tmp")).c_str(), target.c_str()) != 0) fail("replace", target);
            written_.insert_or_assign(name, *changes.at(name));
        }
    } catch (const FileError&) {
        // Drafts already renamed no longer exist under this name, and unlinking them again fails
        // without effect. Files already replaced keep their new contents.
        for (const std::string& name : drafted) ::unlink((folder_ / (name + ".tmp")).c_str());
        sync_folder(folder_);
        throw;
    }
    // Removals come last, so a failure while drafting or replacing leaves the files that were to
    // go still there.
    for (const auto& [name, contents] : changes) {
        if (contents || !exists(name)) continue;
        written_.erase(name);
        if (::unlink((folder_ / name).c_str()) != 0) fail("delete", folder_ / name);
    }
    sync_folder(folder_);
}

void DiskFileSystem::land(const Landing& landing) {
    // Each new file is written whole under a draft name before anything lands; one that is to be moved aside first
    // is written even where it already holds the same bytes.
    std::set<std::string> moved;
    for (const auto& [from, to] : landing.aside) moved.insert(from);
    std::vector<std::string> drafted;
    // Returns the names that this step has to rename, without those skipped as unchanged.
    // `drafted` gathers the drafts of both steps for the clean-up after a failure.
    const auto draft = [&](const FileChanges& changes, bool may_wait) {
        std::vector<std::string> names;
        for (const auto& [name, contents] : changes) {
            // If a file about to be moved aside were skipped as unchanged, the move would take it
            // away and nothing would put it back.
            if (!contents || (!moved.contains(name) && still_holds(name, *contents))) continue;
            // Listed before it is written, so that a draft that fails half way is deleted as well.
            drafted.push_back(name);
            write_draft(folder_ / (name + ".tmp"), *contents, may_wait && !landing.unwaited.contains(name));
            names.push_back(name);
        }
        return names;
    };
    const auto put_in_place = [&](const FileChanges& changes, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            written_.erase(name);
            const fs::path target = folder_ / name;
            if (::rename((folder_ / (name + ".tmp")).c_str(), target.c_str()) != 0) fail("replace", target);
            std::erase(drafted, name);
            written_.insert_or_assign(name, *changes.at(name));
        }
        for (const auto& [name, contents] : changes) {
            // A file to be removed may have been moved aside by now. It no longer exists under its
            // own name, and unlinking it would fail.
            if (contents || !exists(name)) continue;
            written_.erase(name);
            if (::unlink((folder_ / name).c_str()) != 0) fail("delete", folder_ / name);
        }
    };
    try {
        // Both steps are drafted before either lands, so most write errors show up while the old
        // files are untouched. A name may have new contents in only one of the two steps, because
        // both would use the same draft.
        const std::vector<std::string> first = draft(landing.first, true);
        const std::vector<std::string> then = draft(landing.changes, true);
        put_in_place(landing.first, first);
        // Makes the renames of `first` last before any file is moved aside. Without this, a power
        // cut could keep a move and lose the files that had to land ahead of it.
        sync_folder(folder_);
        for (const auto& [from, to] : landing.aside) {
            written_.erase(from);
            written_.erase(to);
            const fs::path target = folder_ / to;
            if (::rename((folder_ / from).c_str(), target.c_str()) != 0) fail("replace", target);
        }
        put_in_place(landing.changes, then);
    } catch (const FileError&) {
        // Only drafts not yet in place are still listed. Steps that have landed are not taken
        // back.
        for (const std::string& name : drafted) ::unlink((folder_ / (name + ".tmp")).c_str());
        sync_folder(folder_);
        throw;
    }
    sync_folder(folder_);
}

void DiskFileSystem::remove_all(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        written_.erase(name);
        const fs::path path = folder_ / name;
        // A missing file counts as removed, so names need no check beforehand. Any other error
        // stops here and leaves the later names in place.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("delete", path);
    }
}

void DiskFileSystem::remove(const std::string& name) {
    written_.erase(name);
    const fs::path path = folder_ / name;
    if (::unlink(path.c_str()) != 0) fail("delete", path);
    sync_folder(folder_);
}

}  // namespace brinehold
