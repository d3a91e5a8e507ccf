/*
 * Lays out rectangles and converts between their own space and pixels. Sizes and positions are
 * worked out on demand: each question about a rectangle climbs through its parents until it
 * reaches the canvas, so a changed field takes effect at the next call and nothing needs
 * refreshing. A `Placement` carries the result as an origin and two axes, into which the turns and
 * scales of the rectangles above are already multiplied.
 */
#include "engine/widgets/rect.h"

#include <cmath>

#include "engine/widgets/canvas.h"

namespace brinehold {

Vec2 Placement::to_local(Vec2 pixel) const {
    // Inverts `to_screen` by Cramer's rule. With origin (10, 10), axes (2, 0) and (0, 2) and pixel
    // (14, 16), the determinant is 4, the offset (4, 6) and the result (2, 3).
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    // A rectangle scaled to nothing contains no point.
    if (determinant == 0) return Vec2{1e9f};
    const Vec2 offset = pixel - origin;
    return Vec2{offset.x * y_axis.y - offset.y * y_axis.x, offset.y * x_axis.x - offset.x * x_axis.y} / determinant;
}

Area Placement::to_screen(const Area& area) const {
    const Vec2 middle = to_screen(area.centre());
    // Absolute axes give the half-size that covers all four corners at any turn. A 4 by 2 area
    // turned a quarter reaches (1, 2), so it is 2 wide and 4 tall on the screen.
    const Vec2 reach = (glm::abs(x_axis) * area.size().x + glm::abs(y_axis) * area.size().y) * 0.5f;
    return {middle - reach, middle + reach};
}

Rect& add_rect(Object& object) { return object.widget() ? *object.widget() : object.add<Rect>(object); }

Rect& Widget::rect() const { return object().widget() ? *object().widget() : object().get<Rect>(); }

Rect& Rect::place(Vec2 anchor, Vec2 offset, Vec2 dimensions) {
    anchor_min = anchor_max = pivot = anchor;
    position = offset;
    size = dimensions;
    return *this;
}

Rect& Rect::stretch(float left, float bottom, float right, float top) {
    anchor_min = Vec2{0};
    anchor_max = Vec2{1};
    pivot = Vec2{0.5f};
    // Uneven margins move the centre by half their difference and take their sum from the size. In
    // a parent 200 wide, left 10 and right 30 give position -10 and size -40, hence a span from 10
    // to 170.
    position = Vec2{left - right, bottom - top} * 0.5f;
    size = -Vec2{left + right, bottom + top};
    return *this;
}

Rect& Rect::add_child(std::string name) { return add_rect(object().add_child(std::move(name))).stretch(); }

const Rect* Rect::parent_rect() const {
    // Ancestors without a rectangle are passed over, so their own turn and scale have no part in
    // the layout.
    for (const Object* above = object().parent(); above; above = above->parent())
        if (above->widget()) return above->widget();
    return nullptr;
}

Area Rect::parent_area() const {
    const Rect* parent = parent_rect();
    return parent ? parent->area() : Area{Vec2{0}, scene().system<Canvas>().size()};
}

Placement Rect::parent_placement() const {
    const Rect* parent = parent_rect();
    return parent ? parent->placement() : scene().system<Canvas>().placement();
}

Vec2 Rect::extent_in(const Area& parent) const { return (anchor_max - anchor_min) * parent.size() + size; }

// Equal anchors take nothing from the parent's size, which spares the climb through the parents.
Vec2 Rect::extent() const { return anchor_min == anchor_max ? size : extent_in(parent_area()); }

Vec2 Rect::anchor_point(const Area& parent) const {
    return parent.min + glm::mix(anchor_min, anchor_max, pivot) * parent.size();
}

Area Rect::area_in(const Area& parent) const {
    const Area own = area_of(extent_in(parent));
    const Vec2 origin = anchor_point(parent) + position;
    return {origin + own.min, origin + own.max};
}

Placement Rect::placement_in(const Placement& outer, const Area& parent) const {
    const Quat turn = object().local_rotation();
    const Vec3 scale = object().local_scale();
    // An unturned rectangle gets an exact axis, because `upright` compares with zero exactly.
    const Vec2 x = turn.z == 0 ? Vec2{1, 0} : normalized(Vec2{turn * axis::right});
    // The second axis is the first turned a quarter anticlockwise, (-x.y, x.x), expressed in the
    // outer axes.
    return {outer.to_screen(anchor_point(parent) + position), (outer.x_axis * x.x + outer.y_axis * x.y) * scale.x,
            (outer.y_axis * x.x - outer.x_axis * x.y) * scale.y};
}

Placement Rect::placement() const { return placement_in(parent_placement(), parent_area()); }

void Rect::set_screen_position(Vec2 pixel) {
    // Undoes the origin computed in `placement_in`: back into the parent's space, then less the
    // anchor point.
    position = parent_placement().to_local(pixel) - anchor_point(parent_area());
}

}  // namespace brinehold
