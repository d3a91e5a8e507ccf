/*
 * Maps the player's settings and the hour to a look for the scene and a state of the sea. A look
 * setting of -1 follows the clock and the rain and cloud flags, while a fixed look ignores them.
 * Waves are chosen only if their own setting is -1, and they heed the flags only if the look is
 * automatic too.
 */
#include "game/core/weather_rules.h"

#include <array>

#include "game/save/player_state.h"

namespace brinehold {
namespace {

using enum weather_type;

constexpr int automatic = -1;

/// In the order of the setting's labels, which name the rainy and the snowy night before the day.
constexpr std::array fixed_looks{dawn,
                                 day,
                                 evening,
                                 night,
                                 cloudy_day,
                                 cloudy_night,
                                 cloudy_rain_night,
                                 cloudy_rain_day,
                                 cloudy_snow_night,
                                 cloudy_snow_day};

weather_type weather_by_the_clock(const PlayerState& player, int hour) {
    // Hours 20 to 5 are dark; 6 and 19 are still light.
    const bool dark = hour < 6 || hour >= 20;
    // Rain outranks cloud, and under either there is no separate dawn or evening.
    if (player.raining) return dark ? cloudy_rain_night : cloudy_rain_day;
    if (player.cloudy) return dark ? cloudy_night : cloudy_day;
    if (dark) return night;
    if (hour < 10) return dawn;
    return hour < 16 ? day : evening;
}

}  // namespace

std::optional<weather_type> choose_weather(const PlayerState& player, int hour) {
    const int setting = player.time_of_day_index;
    if (setting == automatic) return weather_by_the_clock(player, hour);
    // Keeps the index below within the ten looks, 0 to 9.
    if (setting < 0 || setting >= std::ssize(fixed_looks)) return std::nullopt;
    return fixed_looks[size_t(setting)];
}

std::optional<waves_type> choose_waves(const PlayerState& player, bool high) {
    if (player.wave_settings_index != automatic) return std::nullopt;
    const bool foul = player.time_of_day_index == automatic && (player.raining || player.cloudy);
    if (foul) return high ? waves_type::perfect_storm : waves_type::rough;
    return high ? waves_type::rough : waves_type::gentle;
}

}  // namespace brinehold
