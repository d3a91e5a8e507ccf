/*
 * Lists and opens the JSON files under a root folder, following a file's "like" key through its
 * bases. A base is resolved in full, with its own bases, before the file that names it is laid
 * over it.
 */
#include "engine/storage/content.h"

#include <algorithm>

#include "engine/storage/disk_file_system.h"

namespace brinehold {
namespace {

namespace fs = std::filesystem;

constexpr int longest_chain_of_bases = 8;

void expect_folder(const fs::path& folder) {
    // The error code keeps this call from throwing, so a folder that cannot be examined is
    // reported as missing too.
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw StorageError("There is no content folder at " + folder.string());
}

}  // namespace

Content::Content(fs::path root) : root_(std::move(root)) { expect_folder(root_); }

std::vector<std::string> Content::names(const std::string& folder) const {
    expect_folder(root_ / folder);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / folder)) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && !name.starts_with('_')) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

JsonValue Content::open(const std::string& file) const { return open_with_bases(file, 0); }

JsonValue Content::open_with_bases(fs::path file, int depth) const {
    // Appends and does not replace: "reel.v2" becomes "reel.v2.json".
    if (file.extension() != ".json") file += ".json";
    const JsonValue json = JsonValue::parse(read_file(root_ / file), file.string(), JsonDialect::content);
    const auto base = json.is_object() ? json.find("like") : std::nullopt;
    if (!base) return json;
    // The file first asked for has depth 0, so eight bases may follow it. Naming a ninth fails
    // here, which is also what ends a circle.
    if (depth == longest_chain_of_bases) base->fail("the files are like each other in a circle");
    return json.without("like").over(open_with_bases(file.parent_path() / base->as_text(), depth + 1));
}

}  // namespace brinehold
