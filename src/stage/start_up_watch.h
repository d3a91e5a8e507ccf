#pragma once

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/fwd.h"

namespace brinehold {

/// Puts the first error of start-up on the screen, for a player who has no terminal to read it in. It is most often a
/// broken content file, and then names the file and the key; the errors after it only follow from it.
class StartUpWatch {
public:
    StartUpWatch();

    /// Between frames.
    void update(Scene& scene);

private:
    std::string first_error_;
    /// None once the watch is over.
    std::optional<LogListener> listener_;
};

}  // namespace brinehold
