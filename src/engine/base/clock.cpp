/*
 * Reads the system's UTC time and converts it to local date and time, cutting the nanoseconds down
 * to whole milliseconds.
 */
#include "engine/base/clock.h"

#include <ctime>

namespace brinehold {

DateTime SystemClock::now() const {
    std::timespec instant{};
    std::timespec_get(&instant, TIME_UTC);
    std::tm local{};
    localtime_r(&instant.tv_sec, &local);
    // `tm` counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec} +
           TimeSpan{instant.tv_nsec / 1'000'000};
}

}  // namespace brinehold
