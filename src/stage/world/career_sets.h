#pragma once

#include "stage/stage.h"

namespace brinehold {

/// The boatyard round `GameManager::shop`, in whose basin the boats on sale lie.
void build_showroom(Stage& stage);
/// The end of a jetty, on which chests are opened.
void build_chest_set(Stage& stage);

}  // namespace brinehold
