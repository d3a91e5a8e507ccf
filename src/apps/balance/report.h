#pragma once

#include <string>

#include "apps/balance/new_game.h"
#include "apps/balance/sample.h"

// The parts of `brinehold-balance`. Each plays seeds 1 to `seeds` and prints a Markdown table.
namespace brinehold {

/// Every `count`th row of a table, from the `first`th (counting from 0), so that a table can be measured in several
/// runs at once.
struct Slice {
    int first = 0, count = 1;

    bool takes(int row) const { return row % count == first; }
};

/// From an empty data folder until a second boat is affordable.
void report_newcomer(int seeds);
/// What each tier of gear earns, and each working boat. Only titles that contain `only`, and rows in `slice`, are
/// measured.
void report_gear(int seeds, const std::string& only, Slice slice = {});
void report_boats(int seeds, const std::string& only, Slice slice = {});

}  // namespace brinehold
