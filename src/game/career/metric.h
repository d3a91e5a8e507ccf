#pragma once

#include <string>
#include <vector>

namespace brinehold {

struct metadata_achievement;

/// A named career counter.
struct metric {
    std::string id;
    float value = 0;
    std::vector<metadata_achievement*> linked_achievements;

    void add_achievement(metadata_achievement& data) { linked_achievements.push_back(&data); }
    /// Unlocks the linked achievements that are due.
    void check_achievements();
};

}  // namespace brinehold
