#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// A row of the hold panel for one quota or for the hold itself. The helm fills it in.
class tile_storage : public Component {
public:
    Ref<Rect> rt;
    Ref<Text> title, ratio;
    Ref<Image> bar;

    void load_metadata() {}
};

}  // namespace brinehold
