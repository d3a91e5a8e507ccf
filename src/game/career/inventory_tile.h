#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

class pin;
struct gear_data;

/// One row of the gear inventory: the installed rig, a piece on board or a piece at sea.
class inventory_tile : public Component {
public:
    std::shared_ptr<gear_data> data;
    /// Where deployed gear lies.
    Ref<brinehold::pin> pin;
    /// Its position in the list that it comes from.
    int index = 0;
    bool deployed = false;
    Ref<Rect> rt;
    Ref<Image> star_rating;
    Ref<Text> title, health, repair_amount;
    Ref<Object> button_modify, button_sell;
    Ref<Button> button_repair;
    Ref<Object> button_abandon;

    void load_metadata(std::shared_ptr<gear_data> d);
    void toggle_modify();
    void toggle_sell();
    void toggle_repair();
    void toggle_abandon();
};

}  // namespace brinehold
