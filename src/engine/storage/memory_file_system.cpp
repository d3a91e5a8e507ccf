/*
 * Keeps a data folder in a map and sends each read, write, rename and removal through `begin`,
 * which counts it and may copy the folder, note the operation or throw. That happens before the
 * map is touched, so an operation made to fail leaves the files as they were.
 */
#include "engine/storage/memory_file_system.h"

#include <fmt/format.h>

#include <limits>

namespace brinehold {

void MemoryFileSystem::fail_operation(int nth) { fail_operations(nth, 1); }

void MemoryFileSystem::fail_from_operation(int nth) {
    first_failing_ = operations_ + nth;
    last_failing_ = std::numeric_limits<int>::max();
}

// After 3 operations, an `nth` of 2 and a `count` of 3 fail operations 5 to 7. A new call replaces
// the earlier range.
void MemoryFileSystem::fail_operations(int nth, int count) {
    first_failing_ = operations_ + nth;
    last_failing_ = first_failing_ + count - 1;
}

// The counter is at least 1 when it is compared, so the range 0 to 0 matches nothing.
void MemoryFileSystem::stop_failing() { first_failing_ = last_failing_ = 0; }

void MemoryFileSystem::kill_before_operation(int nth) {
    kill_before_ = operations_ + nth;
    left_by_kill_.reset();
}

bool MemoryFileSystem::revive() {
    kill_before_ = 0;
    if (!left_by_kill_) return false;
    files = std::move(*left_by_kill_);
    left_by_kill_.reset();
    return true;
}

std::vector<std::string> MemoryFileSystem::list() const {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.first);
    return names;
}

Bytes MemoryFileSystem::read(const std::string& name) { return begin_on_existing("read", name)->second; }

void MemoryFileSystem::write(const std::string& name, std::string_view contents) {
    begin("write", name);
    files[name] = contents;
    if (on_write) on_write(name, contents);
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    // Taken out of the map first, so that renaming a file to its own name keeps its contents.
    auto file = files.extract(begin_on_existing("rename", from));
    files[to] = std::move(file.mapped());
}

void MemoryFileSystem::remove(const std::string& name) { files.erase(begin_on_existing("delete", name)); }

void MemoryFileSystem::begin(std::string_view action, const std::string& name) {
    // Copied before the operation acts or fails. The run then goes on, and the copy waits for
    // `revive`.
    if (++operations_ == kill_before_) left_by_kill_ = files;
    if (note_operations) history.push_back(fmt::format("{} {}", action, name));
    if (operations_ < first_failing_ || operations_ > last_failing_) return;
    ++failures_;
    throw FileError(fmt::format("Cannot {} {}: Input/output error", action, name));
}

std::map<std::string, Bytes>::iterator MemoryFileSystem::begin_on_existing(std::string_view action,
                                                                           const std::string& name) {
    // An operation on a missing file is counted and noted too, but does not add to `failures_`.
    begin(action, name);
    const auto file = files.find(name);
    if (file == files.end()) throw FileError(fmt::format("Cannot {} {}: No such file", action, name));
    return file;
}

}  // namespace brinehold
