#include "engine/storage/journaled_file_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/typed_stream.h"

namespace brinehold {
namespace {

using Outline = JournaledFileSystem::Outline;
using Expected = JournaledFileSystem::Expected;

// A journal is a checksum and then a typed stream: this heading, the number of files, and for each its name, its
// checksums before and after the unit, whether it stays, and if so its contents. The outline is the same without the
// contents, under its own heading. A journal of the first kind holds neither checksum.
const std::string heading = "brinehold journal 2";
const std::string first_heading = "brinehold journal 1";
const std::string outline_heading = "brinehold outline 1";

/// The files of the journal itself, and the drafts that writing them makes.
bool is_journal(std::string_view name) {
    for (const std::string_view own : {JournaledFileSystem::journal_file, JournaledFileSystem::outline_file}) {
        if (name == own || name == std::string(own) + ".tmp") return true;
    }
    return name.ends_with(JournaledFileSystem::kept_suffix);
}

/// A name that stays within the folder.
bool is_plain_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           !is_journal(name);
}

std::string kept(const std::string& name) { return name + JournaledFileSystem::kept_suffix; }

[[noreturn]] void no_such_file(std::string_view action, const std::string& name) {
    throw FileError(fmt::format("Cannot {} {}: No such file", action, name));
}

/// A file's name and what the unit expects of it, as the journal and the outline both hold them.
void write_expected(StreamWriter& stream, const std::string& name, const Expected& expected) {
    stream.write(name);
    stream.write(expected.before);
    stream.write(expected.after);
}

Bytes encode_journal(const FileChanges& unit, const Outline& outline) {
    StreamWriter stream;
    stream.write(heading);
    stream.write(int(unit.size()));
    for (const auto& [name, contents] : unit) {
        write_expected(stream, name, outline.at(name));
        stream.write(contents.has_value());
        if (contents) stream.write(*contents);
    }
    return with_checksum(stream.bytes());
}

Bytes encode_outline(const Outline& outline) {
    StreamWriter stream;
    stream.write(outline_heading);
    stream.write(int(outline.size()));
    for (const auto& [name, expected] : outline) write_expected(stream, name, expected);
    return with_checksum(stream.bytes());
}

std::string read_name(StreamReader& stream) {
    auto name = stream.read<std::string>();
    if (!is_plain_name(name)) throw StorageError("It names a file outside the folder");
    return name;
}

/// What `write_expected` wrote, into `outline`; gives the name.
std::string read_expected(StreamReader& stream, Outline& outline) {
    std::string name = read_name(stream);
    Expected& expected = outline[name];
    expected.before = stream.read<std::string>();
    expected.after = stream.read<std::string>();
    return name;
}

/// The unit of a whole journal, and into `outline` what it expects; `outline` stays empty for a journal of the first
/// kind. Throws StorageError unless `journal` is whole.
FileChanges decode_journal(const Bytes& journal, Outline& outline) {
    StreamReader stream(without_checksum(journal));
    const auto kind = stream.read<std::string>();
    if (kind != heading && kind != first_heading) throw StorageError("It is not a journal of this game");
    FileChanges unit;
    for (int count = stream.read<int>(); count > 0; --count) {
        auto name = kind == heading ? read_expected(stream, outline) : read_name(stream);
        unit[std::move(name)] = stream.read<bool>() ? std::optional(stream.read<std::string>()) : std::nullopt;
    }
    if (!stream.at_end()) throw StorageError("It goes on after its last file");
    return unit;
}

Outline decode_outline(const Bytes& file) {
    StreamReader stream(without_checksum(file));
    if (stream.read<std::string>() != outline_heading) throw StorageError("It is not an outline of this game");
    Outline outline;
    for (int count = stream.read<int>(); count > 0; --count) read_expected(stream, outline);
    if (!stream.at_end()) throw StorageError("It goes on after its last file");
    return outline;
}

}  // namespace

JournaledFileSystem::JournaledFileSystem(FileSystem& folder) : folder_(folder) {
    unfinished_ = folder_.exists(journal_file) || folder_.exists(outline_file);
    if (!unfinished_) {
        // What a clean-up that stopped after the outline had gone left.
        std::vector<std::string> left;
        for (const std::string& name : folder_.list()) {
            if (name.ends_with(kept_suffix)) left.push_back(name);
        }
        try {
            folder_.remove_all(left);
        } catch (const FileError&) {
            // The next start tries again.
        }
        return;
    }
    try {
        recover();
    } catch (const FileError& failure) {
        log_warning(fmt::format("The last save may be unfinished: {}", failure.what()));
    }
}

void JournaledFileSystem::recover() {
    // What the stopped commit expected, if it got as far as writing that down.
    std::optional<Outline> outline;
    bool torn_outline = false;
    if (folder_.exists(outline_file)) {
        const Bytes bytes = folder_.read(outline_file);
        try {
            outline = decode_outline(bytes);
        } catch (const StorageError& torn) {
            log_warning(fmt::format("The outline of an unfinished save is damaged. {}", torn.what()));
            outline = Outline();
            torn_outline = true;
        }
    }
    // A journal that is there but cannot be put in place undoes its unit, however much of it has landed.
    const bool dropped = folder_.exists(journal_file);
    if (dropped) {
        const Bytes bytes = folder_.read(journal_file);
        Outline expected;
        std::optional<Unit> journal;
        try {
            journal = decode_journal(bytes, expected);
        } catch (const StorageError& torn) {
            log_warning(fmt::format("An unfinished save was dropped: its journal is damaged. {}", torn.what()));
        }
        if (journal) {
            bool landed = false;
            const bool checked = !expected.empty() || journal->empty();
            std::optional<std::string> odd = checked ? stranger(expected, landed) : std::nullopt;
            // The outline on disk is that of the commit that was stopped; a journal of another commit is not its own.
            if (!odd && outline && !outline->empty() && *outline != expected) odd = outline->begin()->first;
            if (!checked) {
                // A journal of the first kind is put in place as it was written, with nothing moved aside.
                for (const auto& [name, contents] : *journal)
                    expected[name].before = expected[name].after = contents ? checksum_of(*contents) : "";
            }
            if (!odd) {
                put_in_place(*journal, expected, true);
                unfinished_ = false;
                return;
            }
            log_warning(
                fmt::format("An unfinished save was dropped: {} holds neither what its journal found nor what "
                            "it leaves, so the journal belongs to another moment.",
                            *odd));
        }
    }
    // Without a journal, the commit either removed it, once every file had landed, or lost it. What it would have
    // finished is undone, from the files kept aside. A dropped journal stays until then, so that a start killed half
    // way undoes the rest.
    if (!outline) outline = Outline();
    // Without its outline, the files kept aside still say what the unit replaced, and each goes back in place of
    // what the unit left there.
    if (torn_outline && dropped) *outline = outline_from_kept();
    bool landed = false;
    stranger(*outline, landed);
    if (dropped || !landed) {
        roll_back(*outline);
        undone_ = true;
        log_warning("An unfinished save was undone: its files are as they were before it.");
    }
    clean_up(*outline);
    unfinished_ = false;
}

Outline JournaledFileSystem::outline_from_kept() {
    Outline outline;
    for (const std::string& name : folder_.list()) {
        if (!name.ends_with(kept_suffix)) continue;
        const std::string own = name.substr(0, name.size() - std::string_view(kept_suffix).size());
        if (!is_plain_name(own)) continue;
        outline[own] = {checksum_of(folder_.read(name)), checksum_found(own)};
    }
    return outline;
}

std::optional<std::string> JournaledFileSystem::stranger(const Outline& outline, bool& landed) {
    landed = true;
    std::optional<std::string> odd;
    for (const auto& [name, expected] : outline) {
        const std::string found = checksum_found(name);
        if (found == expected.after) continue;
        landed = false;
        if (found == expected.before) continue;
        // Moved aside, and not yet replaced.
        if (found.empty() && !expected.before.empty() && folder_.exists(kept(name))) continue;
        if (!odd) odd = name;
    }
    return odd;
}

std::string JournaledFileSystem::checksum_found(const std::string& name) {
    if (!folder_.exists(name)) return {};
    Bytes contents = folder_.read(name);
    std::string checksum = checksum_of(contents);
    known_.insert_or_assign(name, Known{std::move(contents), checksum});
    return checksum;
}

void JournaledFileSystem::roll_back(const Outline& outline) {
    for (const auto& [name, expected] : outline) {
        const std::string found = checksum_found(name);
        if (found == expected.before) continue;
        // A file that holds neither what the unit found nor what it leaves has changed since, and an outline of
        // another moment must not undo that.
        if (found != expected.after && !found.empty()) {
            log_warning(
                fmt::format("{} holds neither what the unfinished save found nor what it leaves, and is kept.", name));
            continue;
        }
        known_.erase(name);
        if (expected.before.empty()) {
            if (!found.empty()) folder_.remove(name);
        } else if (folder_.exists(kept(name))) {
            folder_.rename(kept(name), name);
        } else {
            log_warning(fmt::format("{} could not be put back as it was before the unfinished save.", name));
        }
    }
}

void JournaledFileSystem::clean_up(const Outline& outline) {
    // Once the outline has gone, nothing reads the files kept aside again.
    std::vector<std::string> names{journal_file, outline_file};
    for (const auto& entry : outline) names.push_back(kept(entry.first));
    folder_.remove_all(names);
}

std::string JournaledFileSystem::checksum_known(const std::string& name) {
    const auto known = known_.find(name);
    if (known == known_.end()) return checksum_found(name);
    if (known->second.checksum.empty()) known->second.checksum = checksum_of(known->second.bytes);
    return known->second.checksum;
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
    if (unfinished_) recover();
    if (const auto change = unit_.find(name); change != unit_.end()) {
        if (!change->second) no_such_file("read", name);
        return *change->second;
    }
    Bytes contents = folder_.read(name);
    known_.insert_or_assign(name, Known{contents, {}});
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
    if (unit_.empty() && !failed_) {
        // Nothing waits to be saved, so a stopped commit that still cannot be ended is no failure of this one.
        if (!unfinished_) return;
        try {
            recover();
        } catch (const FileError&) {
            // It is tried again at the next commit, and reads fail until then.
        }
        return;
    }
    if (failed_ && !changed_) return;
    changed_ = false;
    try {
        // The stopped commit ends first, forward or back, and the changes made since go over it.
        if (unfinished_) recover();
        forget_what_has_landed();
        if (!unit_.empty())
            put_in_place(unit_, outline_, false);
        else if (!outline_.empty())
            clean_up(std::exchange(outline_, {}));
        failed_ = false;
    } catch (const FileError& failure) {
        if (!failed_) log_warning(fmt::format("The save could not be finished, and waits. {}", failure.what()));
        failed_ = true;
    }
}

void JournaledFileSystem::put_in_place(Unit& unit, Outline& outline, bool written) {
    // The files that this commit is the first to change, rather than one that failed before it.
    std::set<std::string> first;
    FileSystem::Landing landing;
    if (!written) {
        // A file that a failed commit already changed keeps what it held before that commit.
        for (const auto& [name, contents] : unit) {
            auto [entry, added] = outline.try_emplace(name);
            if (added) {
                entry->second.before = folder_.exists(name) ? checksum_known(name) : std::string();
                first.insert(name);
            }
            entry->second.after = contents ? checksum_of(*contents) : std::string();
        }
        landing.first = {{outline_file, encode_outline(outline)}, {journal_file, encode_journal(unit, outline)}};
        // The outline is read only where the journal is damaged after it has landed, which a power cut alone does
        // not do.
        landing.unwaited.insert(outline_file);
    }
    // Each file that the unit replaces or removes is moved aside, where it waits until the journal has gone.
    for (const auto& [name, expected] : outline) {
        if (expected.before.empty() || !folder_.exists(name)) continue;
        // One kept aside already was moved there by this unit, unless this is the first to change the file, when it
        // can only be what a stopped clean-up left.
        if (!first.contains(name) && folder_.exists(kept(name))) continue;
        landing.aside.emplace_back(name, kept(name));
    }
    // A file that the unit removes has gone aside by then, and is not removed again.
    landing.changes = unit;
    folder_.land(landing);
    for (const auto& [name, contents] : unit) {
        if (contents)
            known_.insert_or_assign(name, Known{*contents, outline.at(name).after});
        else
            known_.erase(name);
    }
    clean_up(outline);
    unit.clear();
    outline.clear();
}

void JournaledFileSystem::forget_what_has_landed() {
    std::erase_if(unit_, [this](const auto& change) {
        const auto& [name, contents] = change;
        // Part of a unit that failed half way, which must land or be undone with the rest of it.
        if (outline_.contains(name)) return false;
        if (!contents) return !folder_.exists(name);
        const auto known = known_.find(name);
        if (known == known_.end() || known->second.bytes != *contents) return false;
        // Another program, such as the one that restores a backup, may have put other bytes there since.
        try {
            Bytes found = folder_.read(name);
            if (found == *contents) return true;
            known_.insert_or_assign(name, Known{std::move(found), {}});
            return false;
        } catch (const FileError&) {
            known_.erase(name);
            return false;
        }
    });
}

}  // namespace brinehold
