#pragma once

#include "engine/scene/component.h"
#include "game/career/contract.h"

namespace brinehold {

/// One order on a contract card. A layout may lack the gauge and any of the three figures.
class order_tile : public Component {
public:
    Ref<Rect> rt;
    OrderPtr data;
    Ref<Image> icon, guage;
    Ref<Text> fish_name, order_amount, order_ratio, order_percentage;

    void load_metadata(OrderPtr o);
    void toggle_entry() {}
};

}  // namespace brinehold
