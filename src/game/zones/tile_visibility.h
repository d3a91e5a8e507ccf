#pragma once

#include "engine/scene/component.h"

namespace brinehold {

struct metadata;

/// One species in the map's chart lists.
class tile_visibility : public Component {
public:
    Ref<Rect> rt;
    brinehold::metadata* metadata = nullptr;
    Ref<Text> title;
    Ref<Image> icon;
    /// Shows the species' zones.
    Ref<Toggle> toggle;

    void load_metadata(brinehold::metadata& data);
    void toggle_visibility(bool value);
    /// Opens the species card.
    void toggle_fish();
    void toggle_surge();
};

}  // namespace brinehold
