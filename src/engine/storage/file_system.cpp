/*
 * Builds the compound operations of a data folder from the single-file ones, for file systems that
 * have no cheaper way to do them together.
 */
#include "engine/storage/file_system.h"

#include <fmt/format.h>

namespace brinehold {

std::string FileSystem::set_aside(const std::string& name) {
    std::string kept_as = name + ".damaged";
    // Takes the first free name: "save", then "save.damaged", "save.damaged2" and so on, so
    // earlier damaged copies are kept.
    for (int copy = 2; exists(kept_as); ++copy) kept_as = fmt::format("{}.damaged{}", name, copy);
    rename(name, kept_as);
    return kept_as;
}

void FileSystem::change(const FileChanges& changes) {
    for (const auto& [name, contents] : changes) {
        if (contents) write(name, *contents);
    }
    for (const auto& [name, contents] : changes) {
        if (!contents && exists(name)) remove(name);
    }
}

void FileSystem::land(const Landing& landing) {
    change(landing.first);
    // Runs after `first` has landed and before `changes` may write new files under the names freed
    // here.
    for (const auto& [from, to] : landing.aside) rename(from, to);
    change(landing.changes);
}

void FileSystem::remove_all(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (exists(name)) remove(name);
    }
}

}  // namespace brinehold
