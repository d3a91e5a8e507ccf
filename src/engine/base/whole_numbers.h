#pragma once

namespace brinehold {

/// The whole number at or above `value`, and the one at or below it, where a value within float noise of a whole
/// number (a millionth of it) counts as that number: 95.000008 gives 95 both ways.
int ceil_whole(float value);
int floor_whole(float value);

}  // namespace brinehold
