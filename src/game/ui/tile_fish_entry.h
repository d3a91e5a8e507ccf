#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

struct fish_data;

/// A row of the hold panel for one species. The helm fills it in.
class tile_fish_entry : public Component {
public:
    Ref<Rect> rt;
    Ref<Text> title, amount;
    Ref<Image> icon;
    std::shared_ptr<fish_data> data;

    void load_metadata() {}
    void dump_fish();
};

}  // namespace brinehold
