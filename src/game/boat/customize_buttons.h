#pragma once

#include "engine/scene/object.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_selection.h"

// The pooled buttons of the customisation screen.
namespace brinehold {

class button_material : public Component {
public:
    Ref<Rect> rt;
    material_selection material;
    Ref<Image> texture;
    Ref<Text> label;

    void load_metadata(const material_selection& selection);
    void toggle_material();
};

class button_flag : public Component {
public:
    Ref<Rect> rt;
    Ref<Image> texture;
    /// Shown while the flag is still to be paid for.
    Ref<Image> icon_gold;
    material_flag* flag_material = nullptr;

    void load_metadata(material_flag& offered);
    void toggle_flag();
};

/// A paint swatch. Its button passes `color` to `customize::toggle_button_color`.
class button_color : public Component {
public:
    Ref<Image> color;

    void toggle_color() {}
};

}  // namespace brinehold
