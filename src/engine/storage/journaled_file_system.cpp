#include "engine/storage/journaled_file_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/typed_stream.h"

namespace brinehold {
namespace {

// A journal is a checksum and then a typed stream: this heading, the number of files, and for each its name, whether
// it stays, and if so its contents.
const std::string heading = "brinehold journal 1";

/// The journal's own file, and the draft that a write makes of it.
bool is_journal(std::string_view name) {
    return name == JournaledFileSystem::journal_file || name == std::string(JournaledFileSystem::journal_file) + ".tmp";
}

/// A name that stays within the folder.
bool is_plain_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           !is_journal(name);
}

[[noreturn]] void no_such_file(std::string_view action, const std::string& name) {
    throw FileError(fmt::format("Cannot {} {}: No such file", action, name));
}

template <class Unit>
Bytes encode(const Unit& unit) {
    StreamWriter stream;
    stream.write(heading);
    stream.write(int(unit.size()));
    for (const auto& [name, contents] : unit) {
        stream.write(name);
        stream.write(contents.has_value());
        if (contents) stream.write(*contents);
    }
    return with_checksum(stream.bytes());
}

/// Throws StorageError unless `journal` is whole.
template <class Unit>
Unit decode(const Bytes& journal) {
    StreamReader stream(without_checksum(journal));
    if (stream.read<std::string>() != heading) throw StorageError("It is not a journal of this game");
    Unit unit;
    for (int count = stream.read<int>(); count > 0; --count) {
        auto name = stream.read<std::string>();
        if (!is_plain_name(name)) throw StorageError("It names a file outside the folder");
        unit[std::move(name)] = stream.read<bool>() ? std::optional(stream.read<std::string>()) : std::nullopt;
    }
    if (!stream.at_end()) throw StorageError("It goes on after its last file");
    return unit;
}

}  // namespace

JournaledFileSystem::JournaledFileSystem(FileSystem& folder) : folder_(folder) {
    try {
        recover();
    } catch (const FileError& failure) {
        log_warning(fmt::format("The last save may be unfinished: {}", failure.what()));
    }
}

void JournaledFileSystem::recover() {
    journal_unread_ = folder_.exists(journal_file);
    if (!journal_unread_) return;
    const Bytes journal = folder_.read(journal_file);
    journal_unread_ = false;
    Unit unit;
    try {
        unit = decode<Unit>(journal);
    } catch (const StorageError& torn) {
        // Its commit never began to put files in place, so the folder is as it was before.
        log_warning(fmt::format("An unfinished save was dropped. {}", torn.what()));
        try {
            folder_.remove(journal_file);
        } catch (const FileError&) {
            // The next commit replaces it, and the next start drops it again.
        }
        return;
    }
    // Changes made since, while the journal could not be read, are newer than its own.
    const bool only_the_journal = unit_.empty();
    for (auto& [name, contents] : unit_) unit.insert_or_assign(name, std::move(contents));
    unit_ = std::move(unit);
    // Otherwise the next commit writes all of it into a journal first.
    if (!only_the_journal) return;
    try {
        put_in_place();
    } catch (const FileError& failure) {
        log_warning(fmt::format("An unfinished save could not be finished, and waits. {}", failure.what()));
        failed_ = true;
    }
}

// ---- Looking

bool JournaledFileSystem::exists(const std::string& name) const {
    const auto change = unit_.find(name);
    return change != unit_.end() ? change->second.has_value() : folder_.exists(name);
}

std::vector<std::string> JournaledFileSystem::list() const {
    std::vector<std::string> names = folder_.list();
    for (const auto& [name, contents] : unit_) {
        if (contents) names.push_back(name);
    }
    std::erase_if(names, [this](const std::string& name) { return is_journal(name) || !exists(name); });
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

Bytes JournaledFileSystem::read(const std::string& name) {
    if (journal_unread_) recover();
    if (const auto change = unit_.find(name); change != unit_.end()) {
        if (!change->second) no_such_file("read", name);
        return *change->second;
    }
    Bytes contents = folder_.read(name);
    known_.insert_or_assign(name, contents);
    return contents;
}

// ---- Changing

void JournaledFileSystem::write(const std::string& name, std::string_view contents) {
    if (!is_plain_name(name)) throw FileError(fmt::format("Cannot write {}: It is not a file of this folder", name));
    unit_.insert_or_assign(name, Bytes(contents));
    changed_ = true;
}

void JournaledFileSystem::rename(const std::string& from, const std::string& to) {
    Bytes contents = read(from);
    write(to, contents);
    remove(from);
}

void JournaledFileSystem::remove(const std::string& name) {
    if (!exists(name)) no_such_file("delete", name);
    unit_.insert_or_assign(name, std::nullopt);
    changed_ = true;
}

// ---- Landing

void JournaledFileSystem::commit() {
    if (unit_.empty() && !failed_ && !journal_unread_) return;
    if (failed_ && !changed_) return;
    changed_ = false;
    try {
        if (journal_unread_) recover();
        forget_what_has_landed();
        // A journal that a failed commit left is replaced whole by this one, which holds all of it that has not landed.
        if (!unit_.empty()) folder_.write(journal_file, encode(unit_));
        put_in_place();
        failed_ = false;
    } catch (const FileError& failure) {
        if (!failed_) log_warning(fmt::format("The save could not be finished, and waits. {}", failure.what()));
        failed_ = true;
    }
}

void JournaledFileSystem::put_in_place() {
    folder_.change(unit_);
    for (const auto& [name, contents] : unit_) {
        if (contents)
            known_.insert_or_assign(name, *contents);
        else
            known_.erase(name);
    }
    if (folder_.exists(journal_file)) folder_.remove(journal_file);
    unit_.clear();
}

void JournaledFileSystem::forget_what_has_landed() {
    std::erase_if(unit_, [this](const auto& change) {
        const auto& [name, contents] = change;
        if (!contents) return !folder_.exists(name);
        const auto known = known_.find(name);
        if (known == known_.end() || known->second != *contents) return false;
        // Another program, such as the one that restores a backup, may have put other bytes there since.
        try {
            return folder_.read(name) == *contents;
        } catch (const FileError&) {
            return false;
        }
    });
}

}  // namespace brinehold
