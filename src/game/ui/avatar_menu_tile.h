#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// A row of the captain's wardrobe.
class avatar_menu_tile : public Component {
public:
    int index = 0;
    Ref<Rect> rt;
    Ref<Text> title;
    Ref<Object> icon_check, icon_lock;

    void load_metadata();
    void toggle_tile();
};

}  // namespace brinehold
