#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/storage/file_system.h"

namespace brinehold {

/// A data folder in memory, whose operations can be made to fail. Reads, writes, renames and removals are counted.
class MemoryFileSystem final : public FileSystem {
public:
    /// The files by name, for looking at or damaging without it counting as an operation.
    std::map<std::string, Bytes> files;
    /// While true, each operation is noted in `history`, as "write core.dat".
    bool note_operations = false;
    std::vector<std::string> history;
    /// While set, it is shown each write that succeeds, as it lands.
    std::function<void(const std::string& name, std::string_view contents)> on_write;

    /// Fails the `nth` operation from now (1 is the next) and no other.
    void fail_operation(int nth);
    /// Fails every operation from the `nth` on, as a full or unplugged disk would.
    void fail_from_operation(int nth);
    /// Fails `count` operations from the `nth` on, and no other.
    void fail_operations(int nth, int count);
    void stop_failing();
    /// Keeps the folder as it stands just before the `nth` operation from now, as a process killed there would
    /// leave it, whatever is done after.
    void kill_before_operation(int nth);
    /// Puts back the folder that the kill left, and ends the kill. False if the kill never came.
    bool revive();
    int operation_count() const { return operations_; }
    int failure_count() const { return failures_; }

    bool exists(const std::string& name) const override { return files.contains(name); }
    std::vector<std::string> list() const override;
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    void begin(std::string_view action, const std::string& name);
    std::map<std::string, Bytes>::iterator begin_on_existing(std::string_view action, const std::string& name);

    std::optional<std::map<std::string, Bytes>> left_by_kill_;
    int operations_ = 0;
    int kill_before_ = 0;
    int failures_ = 0;
    int first_failing_ = 0;
    int last_failing_ = 0;
};

}  // namespace brinehold
