#pragma once

#include "engine/fwd.h"

namespace brinehold {

class Stage;
class exp_bar;

/// Fills `place`, about 230 by 40, with a bar of one experience track that additions will animate.
exp_bar& add_exp_bar(Stage& stage, Rect& place, bool sport_fishing);

}  // namespace brinehold
