/*
 * Declares a list row that shows an achievement it does not own.
 */
#pragma once

#include "engine/scene/component.h"

namespace brinehold {

struct metadata_achievement;

/// One row of the achievement list.
class achievement_tile : public Component {
public:
    Ref<Rect> rt;
    // Null until load_metadata, which must run before the other two methods. The member hides the
    // type's name, hence the qualified type.
    brinehold::metadata_achievement* metadata_achievement = nullptr;
    Ref<Image> medal;
    Ref<Text> title, description, cash, gold, exp;

    void load_metadata(brinehold::metadata_achievement& a);
    void update_medal();
    void toggle_achievement_tile();
};

}  // namespace brinehold
