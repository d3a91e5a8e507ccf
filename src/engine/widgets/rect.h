#pragma once

#include <string>

#include "engine/scene/object.h"

namespace brinehold {

/// Takes a rectangle's own space (canvas units from its pivot) to pixels.
struct Placement {
    Vec2 origin{0}, x_axis{1, 0}, y_axis{0, 1};

    Vec2 to_screen(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
    Vec2 to_local(Vec2 pixel) const;
    /// The upright rectangle around `area` on the screen.
    Area to_screen(const Area& area) const;
    bool upright() const { return x_axis.y == 0 && y_axis.x == 0; }
};

/// A widget's rectangle, anchored in its parent's. Canvas units, y up; the canvas is always at least 960 by 540 units.
/// The object's local z rotation (anticlockwise) and its x and y scale turn and scale it about the pivot.
/// Later siblings draw over earlier ones.
class Rect : public Component {
public:
    /// Fractions of the parent. Where the two differ the rectangle stretches with the parent.
    Vec2 anchor_min{0.5f}, anchor_max{0.5f};
    Vec2 pivot{0.5f};
    /// The anchored position: from the anchors to the pivot.
    Vec2 position{0};
    /// Added to the stretch between the anchors.
    Vec2 size{0};

    /// Of this and everything under it.
    float opacity = 1;
    /// Off: neither this nor anything under it answers a finger or a key, though it still blocks what lies behind.
    bool takes_input = true;
    bool clips_children = false;
    /// Stops fingers from reaching what lies behind. A control always does.
    bool blocks_pointer = false;
    /// Widens the area in which a finger hits it.
    float touch_margin = 0;

    /// Anchors the same point of this and of the parent together: (0, 1) is top left to top left.
    Rect& place(Vec2 anchor, Vec2 offset, Vec2 dimensions);
    /// Fills the parent, less a margin.
    Rect& stretch(float margin = 0) { return stretch(margin, margin, margin, margin); }
    Rect& stretch(float left, float bottom, float right, float top);
    /// A new child that fills this one.
    Rect& add_child(std::string name = {});

    /// Width and height as laid out.
    Vec2 extent() const;
    /// In its own space.
    Area area() const { return area_of(extent()); }
    /// In the space of a parent that has that area, before any turn or scale.
    Area area_in(const Area& parent) const;
    Placement placement() const;

    /// The pivot in pixels.
    Vec2 screen_position() const { return placement().origin; }
    void set_screen_position(Vec2 pixel);
    Area screen_area() const { return placement().to_screen(area()); }
    Vec2 screen_to_local(Vec2 pixel) const { return placement().to_local(pixel); }

    /// Makes a rectangle the widget of `object`; `add_rect` is the way to add one.
    explicit Rect(Object& object) { object.widget_ = this; }

private:
    friend class Canvas;
    const Rect* parent_rect() const;
    Area parent_area() const;
    Placement parent_placement() const;
    Area area_of(Vec2 dimensions) const { return {-pivot * dimensions, (1.0f - pivot) * dimensions}; }
    Vec2 extent_in(const Area& parent) const;
    Vec2 anchor_point(const Area& parent) const;
    Placement placement_in(const Placement& outer, const Area& parent) const;
};

/// The object's rectangle, added if it has none.
Rect& add_rect(Object& object);

/// A component that lives on a rectangle.
class Widget : public Component {
public:
    /// Throws if the object has none.
    Rect& rect() const;
};

class Painter;

/// A widget that shows something.
class Graphic : public Widget {
public:
    Color color = Color::white;
    /// Draws `area`, the rectangle in its own space.
    virtual void paint(Painter& painter, const Area& area) const = 0;
};

}  // namespace brinehold
