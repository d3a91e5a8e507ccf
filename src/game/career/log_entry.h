#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"

namespace brinehold {

/// One day of the journal.
struct log_entry {
    /// Midnight at the start of the day.
    DateTime date;
    std::vector<std::string> logs;

    log_entry() = default;
    log_entry(DateTime day, std::string line) : date(day), logs{std::move(line)} {}
    bool operator==(const log_entry&) const = default;
};

}  // namespace brinehold
