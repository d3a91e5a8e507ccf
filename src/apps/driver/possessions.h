#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace brinehold {

/// All that the player has in the running game, for comparing across a restart. A boat is always drifting a little,
/// so its place and what that costs are left out.
nlohmann::json possessions();
/// The "boats" of `possessions` as each was last saved or loaded.
nlohmann::json boats_as_last_saved();
/// How many there are of each thing among the possessions, wherever it is kept and however worn: what the game must
/// save the moment it changes.
nlohmann::json stocktake(const nlohmann::json& possessions);

/// One line for each value that differs by more than rounding, or than a few metres of fuel.
std::string differences(const nlohmann::json& before, const nlohmann::json& after);

}  // namespace brinehold
