#pragma once

#include "engine/scene/component.h"

namespace brinehold {

struct metadata_fishing_gear;

/// A row of the tacklebox's list.
class tacklebox_menu_tile : public Component {
public:
    int index = 0;
    Ref<Rect> rt;
    const metadata_fishing_gear* metadata = nullptr;
    Ref<Text> title;
    /// Shows the brand's logo.
    Ref<Image> stars;
    Ref<Image> icon;

    void load_metadata(const metadata_fishing_gear& record);
    void update_color();
    void toggle_tile();
};

}  // namespace brinehold
