#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/draw_list.h"

namespace brinehold {

class Atlas;

/// The root of a scene's widgets: `scene.system<Canvas>()`. It hands fingers and keys to controls and paints them.
class Canvas : public System {
public:
    /// The least room that a screen has, in canvas units.
    static inline const Vec2 least_size{960, 540};

    /// One shown rectangle as it lies on the screen.
    struct Item {
        Rect* rect;
        Placement placement;
        Area area;
        /// Pixels.
        Area clip;
        float opacity;
        float brightness;
        bool takes_input;
        /// The control on this object, and the nearest one on or above it.
        Control *own_control, *control;

        Vec2 centre() const { return placement.to_screen(area.centre()); }
    };

    explicit Canvas(Scene& scene);
    ~Canvas() override;

    /// Fills the screen.
    Rect& root() const { return *root_; }
    /// Pixels to a canvas unit.
    float scale() const;
    Vec2 size() const;
    Placement placement() const { return {Vec2{0}, {scale(), 0}, {0, scale()}}; }

    /// Everything that is shown, back to front. `as_drawn` adds the pressed and disabled looks.
    std::vector<Item> items(bool as_drawn = false) const;
    /// The control that a finger at this pixel would work, or none.
    Control* control_at(Vec2 pixel) const { return control_at(items(), pixel); }
    static Control* control_at(const std::vector<Item>& items, Vec2 pixel);
    /// A finger on its centre would work it.
    bool reachable(const Control& control) const;
    /// A finger could reach something to press: more than an area to drag in or a list to scroll.
    bool offers_a_control() const { return offers_a_control(items()); }
    static bool offers_a_control(const std::vector<Item>& items);

    /// The back key, pressed while nothing is offered: the last way off a screen that has lost its own.
    Event<> on_stranded_back;

    const DrawList& paint();
    void dispatch_pointers() override;

    /// The text input that takes the typing.
    Ref<TextInput> focus() const { return focus_; }
    void set_focus(Ref<TextInput> input);

private:
    struct Finger {
        Pointer pointer;
        Vec2 start;
        Ref<Control> control;
        /// The key that it stands for, if it is not a real finger.
        Key key = Key::none;
    };

    static const Item* item_at(const std::vector<Item>& items, Vec2 pixel);
    void collect(const Object& object, const Item& outer, bool as_drawn, std::vector<Item>& items) const;
    void press(Finger finger);
    void move(Finger& finger);
    void lift(Finger finger, bool tapped);
    void dispatch_touch(const Touch& touch);
    void dispatch_keys();
    void dispatch_wheel();
    void update_hover();

    Scene& scene_;
    Ref<Rect> root_;
    Ref<TextInput> focus_;
    std::vector<Finger> fingers_;
    Refs<Control> hovered_;
    std::unique_ptr<Atlas> atlas_;
    DrawList draw_list_;
};

}  // namespace brinehold
