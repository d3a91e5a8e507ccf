#pragma once

#include "stage/screens/kit/theme.h"

// The state of a zone's stock, on the chart and in its legend.
namespace brinehold::chart_color {

inline constexpr Color surged = Color::hex(0xe08cff), full = theme::kelp, healthy = theme::brass,
                       low = Color::hex(0xff6b57);

}  // namespace brinehold::chart_color
