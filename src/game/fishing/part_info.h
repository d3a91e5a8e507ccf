#pragma once

#include "engine/scene/component.h"
#include "game/fishing/tacklebox_menu.h"

namespace brinehold {

class fishing_profile;

/// In the tacklebox's overview, the label of one part of the rig, with a line to that part.
class part_info : public Component {
public:
    Ref<Rect> rt;
    tacklebox_menu type = tacklebox_menu::rod;
    /// What shows when the part is there, and when it is missing.
    Ref<Object> info, exclamation;
    Ref<WidgetLine> line;
    /// Drawn over the part.
    Ref<Rect> circle;
    Ref<Text> title, percentage;
    Ref<Image> star_rating;
    Ref<Object> target;
    /// Without one, the map's camera projects the target.
    Ref<Camera> cam_override;

    void load_metadata(const fishing_profile& profile);
    void on_late_update() override;
};

}  // namespace brinehold
