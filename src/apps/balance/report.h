#pragma once

#include <string>

#include "apps/balance/new_game.h"
#include "apps/balance/sample.h"

// The parts of `brinehold-balance`. Each plays seeds 1 to `seeds` and prints a Markdown table.
namespace brinehold {

/// From an empty data folder until a second boat is affordable.
void report_newcomer(int seeds);
/// What each tier of gear earns, and each working boat. Only titles that contain `only` are measured.
void report_gear(int seeds, const std::string& only);
void report_boats(int seeds, const std::string& only);

}  // namespace brinehold
