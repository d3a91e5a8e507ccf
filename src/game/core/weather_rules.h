#pragma once

#include <optional>

#include "game/core/catalogue_types.h"

namespace brinehold {

struct PlayerState;

/// The weather that the player's time-of-day setting asks for at that hour; none for a value that is no setting.
std::optional<weather_type> choose_weather(const PlayerState& player, int hour);

/// The sea for that weather, the higher of two if `high`; none when the player has fixed the waves.
std::optional<waves_type> choose_waves(const PlayerState& player, bool high);

}  // namespace brinehold
