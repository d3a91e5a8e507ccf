#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class boat_point;
class marina;

/// One berth on the marina page.
class boat_point_tile : public Component {
public:
    Ref<Image> circle_hud, icon_stars;
    Ref<brinehold::marina> marina;
    Ref<brinehold::boat_point> boat_point;
    Ref<Object> box_empty, box_boat;
    Ref<Text> empty_text, boat_class, boat_text;

    void load_metadata(brinehold::marina& owner, int index);
    void load_boat(const boat& docked);
    /// Leaves the chart for this berth.
    void toggle_boat_point();
};

/// An entry that takes the player to one boat, in its berth or at sea.
class boat_tile : public Component {
public:
    Ref<brinehold::marina> marina;
    Ref<brinehold::boat_point> boat_point;
    Ref<brinehold::boat> boat;
    Ref<Image> icon_marina, icon_stars;
    Ref<Object> box_boat;
    Ref<Text> boat_class, boat_text;

    void load_metadata() {}
    void toggle_boat_tile();
};

}  // namespace brinehold
