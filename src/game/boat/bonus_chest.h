#pragma once

namespace brinehold {

/// Takes the floating chest out of the sea and gives it to the player, whether the boat or the drone reached it.
void claim_bonus_chest();

}  // namespace brinehold
