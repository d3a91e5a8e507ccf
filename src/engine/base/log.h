#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace brinehold {

enum class LogLevel { info, warning, error };

void log_info(std::string_view message);
/// Something that the game expects and handles, such as a damaged save.
void log_warning(std::string_view message);
/// A fault in the game itself. Any error fails a test.
void log_error(std::string_view message);

/// Takes the log for as long as it lives; with none alive, warnings and errors go to standard error.
class LogListener {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    explicit LogListener(Sink sink);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void write_log(LogLevel level, std::string_view message);
    Sink sink_;
    LogListener* outer_;
};

/// Runs `step`; if it throws, logs an error and carries on, so that a player's game survives.
void guarded(std::string_view what, auto&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log_error(std::string(what) + ": " + failure.what());
    }
}

}  // namespace brinehold
