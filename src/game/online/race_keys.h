#pragma once

// The keys of the race mode's room and player properties.
namespace brinehold {

namespace RACE_room {
/// The start stamp: milliseconds of the server's clock.
inline constexpr const char* SYNC_server_time = "SYNC_server_time";
}  // namespace RACE_room

namespace RACE_game_room {
inline constexpr const char* DATA_room = "DATA_room";
inline constexpr const char* SYNC_level_loaded = "SYNC_level_loaded";
inline constexpr const char* SYNC_race_start = "SYNC_race_start";
inline constexpr const char* SYNC_countdown_ready = "SYNC_countdown_ready";
inline constexpr const char* SYNC_race_over = "SYNC_race_over";
}  // namespace RACE_game_room

namespace RACE_game_player {
inline constexpr const char* DATA_boat = "DATA_boat";
inline constexpr const char* DATA_settings = "DATA_settings";
inline constexpr const char* DATA_timeblock_drag = "DATA_timeblock_drag";
inline constexpr const char* SYNC_level_loaded = "SYNC_location_loaded";
inline constexpr const char* SYNC_race_start = "SYNC_race_start";
inline constexpr const char* SYNC_countdown_ready = "SYNC_countdown_ready";
inline constexpr const char* SYNC_race_over = "SYNC_race_over";
inline constexpr const char* FLAG_disqualified = "FLAG_disqualified";
}  // namespace RACE_game_player

}  // namespace brinehold
