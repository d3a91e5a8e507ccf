#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold {

/// The signed time between two date-times.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan from_seconds(float seconds);
    static TimeSpan from_minutes(float minutes);
    static TimeSpan from_hours(float hours);
    static TimeSpan from_days(float days);

    float total_seconds() const;
    float total_minutes() const;
    float total_hours() const;
    float total_days() const;

    // The parts of "3 days, 4:05:06"; all are negative in a negative span.
    int days() const { return int(milliseconds / 86'400'000); }
    int hours() const { return int(milliseconds / 3'600'000 % 24); }
    int minutes() const { return int(milliseconds / 60'000 % 60); }
    int seconds() const { return int(milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of the local wall clock. The default is the earliest there is, 1 January of year 1.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what `text`, `short_date` and `long_date` write, and the common local forms:
    /// "6/1/2026 3:04:05 PM", "25/06/2026 15:04:05", "01.06.2026 15:04:05", "2026/06/01 15:04".
    static std::optional<DateTime> parse(std::string_view text);

    /// "2026-06-01T15:04:05", with milliseconds if there are any. The form to store.
    std::string text() const;
    /// "6/1/2026"
    std::string short_date() const;
    /// "Monday, June 1, 2026"
    std::string long_date() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return TimeSpan{milliseconds_}.hours(); }
    int minute() const { return TimeSpan{milliseconds_}.minutes(); }
    int second() const { return TimeSpan{milliseconds_}.seconds(); }
    /// Midnight at the start of this day.
    DateTime date() const;

    DateTime add_minutes(float minutes) const { return *this + TimeSpan::from_minutes(minutes); }
    DateTime add_hours(float hours) const { return *this + TimeSpan::from_hours(hours); }
    DateTime add_days(float days) const { return *this + TimeSpan::from_days(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
    TimeSpan operator-(DateTime earlier) const { return {milliseconds_ - earlier.milliseconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds_ = 0;
};

}  // namespace brinehold
