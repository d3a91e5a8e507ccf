#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/driver/screen_reader.h"
#include "engine/base/random.h"

namespace brinehold {

/// Chooses among the controls in reach, favouring those that it has seldom worked and those that led to such.
class Curiosity {
public:
    const SeenControl& choose(const std::vector<SeenControl>& in_reach, RandomSource& random);
    /// Counts a control that was chosen some other way.
    void note_use(const Control& control);
    /// How often each control of the scene has been chosen, by "screen object/name". Rows of a list count as one.
    std::map<std::string, int> coverage(Scene& scene) const;

private:
    struct Memory {
        int uses = 0;
        /// The appeal of what came into reach when it was last worked.
        float promise = 0;

        float appeal() const;
    };

    void learn_from(const std::multiset<std::string>& in_reach);

    std::map<std::string, Memory> memories_;
    std::multiset<std::string> last_in_reach_;
    std::string last_choice_;
};

}  // namespace brinehold
