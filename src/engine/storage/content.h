#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace brinehold {

/// The game's data files: strict JSON read into described records. Errors are StorageError and name file and key.
///
/// Similar records need not repeat themselves:
/// - a file with `"like": "_reel"` starts from `_reel.json` beside it and overrides what it names. Files whose names
///   begin with an underscore are only such bases, and are left out of folder listings;
/// - a list may be written {"defaults": {...}, "items": [{...}, ...]}, each item overriding the defaults.
class Content {
public:
    /// Throws when there is no such folder.
    explicit Content(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    /// The names of a folder's JSON files, without the extension, sorted.
    std::vector<std::string> names(const std::string& folder) const;

    /// `file` is relative to the root; its ".json" may be left off.
    JsonValue open(const std::string& file) const;

    template <class T>
    T read(const std::string& file) const {
        return read_as<T>(open(file));
    }

    /// Fills the described fields of something that exists already, such as a component.
    template <class T>
    void read_into(const std::string& file, T& target) const {
        read_json(open(file), target);
    }

    /// Every record of a folder with its name, in name order.
    template <class T>
    std::vector<std::pair<std::string, T>> read_folder(const std::string& folder) const {
        std::vector<std::pair<std::string, T>> records;
        for (const std::string& name : names(folder)) records.emplace_back(name, read<T>(folder + "/" + name));
        return records;
    }

private:
    JsonValue open_with_bases(std::filesystem::path file, int depth) const;

    std::filesystem::path root_;
};

}  // namespace brinehold
