#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/storage/typed_stream.h"

// One player's game as each of the two older generations stored it: a crabber in its berth (sale index 0), and a liner
// at sea with gear in the water (sale index 4).

namespace brinehold {

struct OldStream : StreamWriter {
    OldStream& operator()(std::initializer_list<TypedValue> values) {
        for (const TypedValue& value : values) write(value);
        return *this;
    }
};

struct OldTags : TaggedFile {
    using Entries = std::initializer_list<std::pair<std::string, TypedValue>>;

    OldTags& operator()(Entries entries) { return (*this)("", entries); }
    OldTags& operator()(const std::string& prefix, Entries entries) {
        for (const auto& [tag, value] : entries) write(prefix + tag, value);
        return *this;
    }
};

namespace old_game {
inline const Color name_color{0.1f, 0.2f, 0.3f, 1}, paint{1, 0.5f, 0.25f, 1}, decal_a{0, 1, 0, 1}, decal_b{0, 0, 1, 1};
inline const Vec3 waypoint{3000, 0, -700}, at_sea{1500, 0, 200}, pot{1520, 0, 260}, line{1600, 0, 0},
    line_end{1700, 0, 0};
inline const std::string dropped = "6/1/2026 11:58:00 AM", tomorrow = "6/2/2026 9:00:00 AM";
}  // namespace old_game

/// `core.pb`, `boat_0.pb` and `boat_4.pb`. `with_levels` is as from version 6.0.
std::map<std::string, Bytes> middle_generation_files(bool with_levels);
/// The eight ".txt" files, to be changed or stored.
std::map<std::string, OldTags> oldest_generation_files();
/// Each file's bytes, as they lie on the device.
std::map<std::string, Bytes> stored_files(const std::map<std::string, OldTags>& tagged = oldest_generation_files());
/// The middle generation's files as `version` left them, with the preference store and the journal, whose formats
/// have not changed since.
std::map<std::string, Bytes> middle_generation_folder(const std::string& version);

}  // namespace brinehold
