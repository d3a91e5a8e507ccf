/*
 * Loads and saves a keyed store as two files with the same checksummed bytes. The constructor
 * tries the main file and then the copy, and notes how that went; flush relies on those notes to
 * refuse to write, or to move a damaged file away first.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

TaggedFile decode(const Bytes& file) { return TaggedFile(without_checksum(file)); }

}  // namespace

Preferences& preferences() { return *current_platform().preferences; }

Preferences::Preferences(FileSystem& files) : files_(files) {
    const bool found = files.exists(file_name);
    if (found && read(file_name)) return;
    if (condition_ == Condition::unreadable) return;
    damaged_file_in_place_ = found;
    if (files.exists(copy_name) && read(copy_name)) {
        condition_ = Condition::restored;
    } else if (found && condition_ != Condition::unreadable) {
        condition_ = Condition::damaged;
    }
}

bool Preferences::read(const char* name) {
    try {
        // The assignment comes last, so a read or decode that throws leaves values_ as it was,
        // which is empty during construction.
        values_ = decode(files_.read(name));
        return true;
    } catch (const FileError& failure) {
        // It may be good, and the copy older, so neither is read nor written over.
        log_warning(fmt::format("{} cannot be read. {}", name, failure.what()));
        condition_ = Condition::unreadable;
    } catch (const StorageError& damage) {
        log_warning(fmt::format("{} cannot be read. {}", name, damage.what()));
    }
    return false;
}

void Preferences::flush() {
    if (condition_ == Condition::unreadable) throw StorageError("The stored preferences could not be read");
    if (damaged_file_in_place_) {
        files_.set_aside(file_name);
        damaged_file_in_place_ = false;
    }
    const Bytes file = with_checksum(values_.bytes());
    // The copy is written second, so a failure in the first write leaves it untouched.
    files_.write(file_name, file);
    files_.write(copy_name, file);
}

}  // namespace brinehold
