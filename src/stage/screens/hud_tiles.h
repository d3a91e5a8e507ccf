#pragma once

#include "stage/screens/kit/kit.h"

namespace brinehold {

class compass;

/// A strip of bearings, 300 by 36 unless it is resized. The caller gives it its `target`.
Part<compass> build_compass(Panel parent);

}  // namespace brinehold
