/*
 * Keeps a date-time as one count of milliseconds since the start of year 1, and uses the chrono
 * calendar to go between that count and year, month and day. Parsing first splits the text into
 * numbers and words, then decides which number is which, and builds a value only after the ranges
 * are checked. Adding and subtracting spans both end in `operator+`, which holds the result within
 * years 1 to 9999. No time zone is stored or applied.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/base/format.h"

namespace brinehold {

namespace {
namespace chrono = std::chrono;

constexpr std::int64_t second_ms = 1000, minute_ms = 60 * second_ms, hour_ms = 60 * minute_ms, day_ms = 24 * hour_ms;
constexpr chrono::sys_days first_day = chrono::year{1} / 1 / 1;
// The last millisecond of the year 9999.
constexpr std::int64_t latest_ms = (chrono::sys_days{chrono::year{10000} / 1 / 1} - first_day).count() * day_ms - 1;

constexpr std::array month_names{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array day_names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The division cuts towards zero, so it finds the right day only for counts from 0 up.
chrono::sys_days day_of(std::int64_t milliseconds) { return first_day + chrono::days{milliseconds / day_ms}; }

// Not-a-number gives 0, and infinite or huge counts stop at the limit, because `llround` has no
// defined result for them. 1.5 minutes becomes 1.5 * 60000 = 90000 ms.
TimeSpan span_of(float count, std::int64_t unit_ms) {
    const double limit = double(latest_ms);
    return {std::isnan(count) ? 0 : std::llround(std::clamp(double(count) * double(unit_ms), -limit, limit))};
}

float count_of(std::int64_t milliseconds, std::int64_t unit_ms) {
    return float(double(milliseconds) / double(unit_ms));
}

/// The runs of digits in a date text, and what its words say.
struct DateTokens {
    // These are views into the parsed text, which must outlive them.
    std::vector<std::string_view> numbers;
    int named_month = 0;
    bool am = false, pm = false;

    // "6/1/2026 3:04:05 PM" gives the numbers 6, 1, 2026, 3, 04, 05 and sets `pm`. Each round
    // moves `at` on by a run or by one separator, so the loop ends.
    explicit DateTokens(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            // Consumes characters from `at` while they pass the test. The cast is needed because
            // the character tests are undefined for negative values.
            const auto run = [&](int (*belongs)(int)) {
                const std::size_t start = at;
                while (at < text.size() && belongs(static_cast<unsigned char>(text[at]))) ++at;
                return text.substr(start, at - start);
            };
            if (const auto digits = run(std::isdigit); !digits.empty())
                numbers.push_back(digits);
            else if (const auto word = run(std::isalpha); !word.empty())
                note(to_lower(word));
            else
                ++at;
        }
    }

    void note(const std::string& word) {
        am |= word == "am";
        pm |= word == "pm";
        // Three letters are enough to tell the months apart, so "jun" and "june" both give 6.
        // Shorter words, such as the T in a stored time, match nothing.
        for (int month = 1; month <= 12; ++month)
            if (word.size() >= 3 && to_lower(month_names[month - 1]).starts_with(word)) named_month = month;
    }

    /// 0 if it is absent, -1 if it is absurd.
    int number(std::size_t index) const {
        // Absent parts of the time thus read as 0, while -1 fails the range checks in `parse`.
        if (index >= numbers.size()) return 0;
        return numbers[index].size() > 4 ? -1 : *parse_int(numbers[index]);
    }
};
}  // namespace

TimeSpan TimeSpan::from_seconds(float seconds) { return span_of(seconds, second_ms); }
TimeSpan TimeSpan::from_minutes(float minutes) { return span_of(minutes, minute_ms); }
TimeSpan TimeSpan::from_hours(float hours) { return span_of(hours, hour_ms); }
TimeSpan TimeSpan::from_days(float days) { return span_of(days, day_ms); }
float TimeSpan::total_seconds() const { return count_of(milliseconds, second_ms); }
float TimeSpan::total_minutes() const { return count_of(milliseconds, minute_ms); }
float TimeSpan::total_hours() const { return count_of(milliseconds, hour_ms); }
float TimeSpan::total_days() const { return count_of(milliseconds, day_ms); }

// Nothing is checked here: hour 24 runs on into the next day, and 31 February into March. `parse`
// does its own checks first.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds_((chrono::sys_days{chrono::year{year} / month / day} - first_day).count() * day_ms + hour * hour_ms +
                    minute * minute_ms + second * second_ms) {}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    const DateTokens tokens(text);
    // With the month as a word, the date holds only two numbers, and the time starts one place
    // earlier.
    const std::size_t date_numbers = tokens.named_month ? 2 : 3;
    if (tokens.numbers.size() < date_numbers) return std::nullopt;

    // Month first is the default, so "6/1/2026" is 1 June.
    int year = tokens.number(2), month = tokens.number(0), day = tokens.number(1);
    if (tokens.named_month) {
        year = tokens.number(1), month = tokens.named_month, day = tokens.number(0);
    } else if (tokens.numbers[0].size() == 4) {
        year = tokens.number(0), month = tokens.number(1), day = tokens.number(2);
    } else if (month > 12 || text.substr(0, 3).find('.') != text.npos) {
        // Day first: "25/06/2026" because 25 cannot be a month, and "01.06.2026" because of its
        // early dot.
        std::swap(month, day);
    }

    int hour = tokens.number(date_numbers);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour already past 12 is left alone.
    if ((tokens.am || tokens.pm) && hour >= 1 && hour <= 12) hour = hour % 12 + (tokens.pm ? 12 : 0);
    const int minute = tokens.number(date_numbers + 1), second = tokens.number(date_numbers + 2);
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first, so that the calendar is asked only about plausible numbers; `ok` then
    // rejects such days as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
        !(chrono::year{year} / month / day).ok())
        return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;

    DateTime time{year, month, day, hour, minute, second};
    if (tokens.numbers.size() > date_numbers + 3) {
        const std::string_view fraction = tokens.numbers[date_numbers + 3];
        // Padding and cutting give exactly three digits: ".5" becomes 500 and ".123456" becomes
        // 123. Looking one character back stays inside the text, since other numbers come before
        // this one. After any other sign, as in "+02:00", the number is ignored.
        if (fraction.data()[-1] == '.') time.milliseconds_ += *parse_int((std::string(fraction) + "00").substr(0, 3));
    }
    return time;
}

std::string DateTime::text() const {
    const std::int64_t fraction = milliseconds_ % second_ms;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", year(), month(), day(), hour(), minute(), second(),
                       fraction ? fmt::format(".{:03}", fraction) : "");
}

std::string DateTime::short_date() const { return fmt::format("{}/{}/{:04}", month(), day(), year()); }

std::string DateTime::long_date() const {
    const chrono::weekday weekday{day_of(milliseconds_)};
    // `c_encoding` counts from Sunday as 0, the order of `day_names`.
    return fmt::format("{}, {} {}, {:04}", day_names[weekday.c_encoding()], month_names[month() - 1], day(), year());
}

int DateTime::year() const { return int(chrono::year_month_day{day_of(milliseconds_)}.year()); }
int DateTime::month() const { return int(unsigned(chrono::year_month_day{day_of(milliseconds_)}.month())); }
int DateTime::day() const { return int(unsigned(chrono::year_month_day{day_of(milliseconds_)}.day())); }

DateTime DateTime::date() const { return *this - TimeSpan{milliseconds_ % day_ms}; }

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime later;
    // Going back past year 1 gives its first instant. Spans made by the `from_` functions are
    // limited to the same size, so this sum cannot overflow with them.
    later.milliseconds_ = std::clamp<std::int64_t>(milliseconds_ + span.milliseconds, 0, latest_ms);
    return later;
}

}  // namespace brinehold
