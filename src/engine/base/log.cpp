/*
 * Passes each message to the innermost living listener alone, or prints warnings and errors when
 * there is none. Listeners form a linked list through `outer_`, which the constructor extends and
 * the destructor mends.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace brinehold {

namespace {
// Head of the list, null while no listener lives.
LogListener* innermost = nullptr;
}

void write_log(LogLevel level, std::string_view message) {
    if (innermost)
        innermost->sink_(level, message);
    else if (level != LogLevel::info)
        fmt::print(stderr, "{}: {}\n", level == LogLevel::error ? "error" : "warning", message);
}

void log_info(std::string_view message) { write_log(LogLevel::info, message); }
void log_warning(std::string_view message) { write_log(LogLevel::warning, message); }
void log_error(std::string_view message) { write_log(LogLevel::error, message); }

// `outer_` must take the old head before the body replaces it.
LogListener::LogListener(Sink sink) : sink_(std::move(sink)), outer_(innermost) { innermost = this; }

LogListener::~LogListener() {
    // Listeners need not end in the order in which they began.
    LogListener** link = &innermost;
    while (*link != this) link = &(*link)->outer_;
    *link = outer_;
}

}  // namespace brinehold
