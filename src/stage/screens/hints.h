#pragma once

#include "stage/screens/kit/kit.h"

namespace brinehold {

/// A line of advice over the sea or the chart. Fingers pass through it.
Panel add_hint(Panel holder, Sprite symbol, std::string words, Color color = theme::foam);

/// A hint that shows while it is `apt`, until the player's first levels are behind them.
void add_beginners_hint(Panel holder, Sprite symbol, std::string words, std::function<bool()> apt);

/// Some boat of the player's is out, and so is reached through the map.
bool has_boat_at_sea();

/// The current boat lies in a berth's slot, where the offer to dock stands: in harbour, and not yet away from it.
bool lies_at_a_berth();

}  // namespace brinehold
