#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

class fishing_gear_data;

/// A row of the install window for one owned part.
class fishing_gear_tile : public Component {
public:
    Ref<Rect> rt;
    std::shared_ptr<fishing_gear_data> data;
    Ref<Image> bg, icon;
    Ref<Text> title, health;

    void load_metadata(std::shared_ptr<fishing_gear_data> part);
    /// Selects the part.
    void toggle_entry();
    void update_color();
};

}  // namespace brinehold
