/*
 * Works out the size and position of the kit's widgets. A LayoutCell says how much room it wants,
 * asking its own size, its label or the stack on its object in that order; a LayoutStack adds up
 * those answers and deals out its rectangle. Measuring therefore runs from the contents outwards
 * and placing from the holder inwards. Throughout, a length of 0 means open: take the room there
 * is.
 */
#include "stage/screens/kit/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text.h"

namespace brinehold {
namespace {

Vec2 point_of(Anchor anchor) {
    // Relies on the enum listing the anchors in reading order, three to a row: `right` is 5, so
    // column 2 and row 1, which gives {1, 0.5}. y counts upwards.
    const int column = int(anchor) % 3, row = int(anchor) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

struct Span {
    LayoutCell* cell;
    float length, share;
};

}  // namespace

float LayoutCell::wanted(int axis) {
    if (size[axis] > 0) return size[axis];
    if (hugged) return text_length(axis);
    return stack ? stack->wanted(axis) : 0;
}

float LayoutCell::text_length(int axis) {
    const Text& text = *hugged;
    // A one-line label answers only for its width and a wrapping one only for its height, which
    // depends on the width it has now.
    if (axis != (text.wraps ? 1 : 0)) return 0;
    const float room = text.wraps ? rect().extent().x : 0;
    if (room != measured_room_ || text.text != measured_text_) {
        // Measured again only when the room or the words change. The extra unit keeps the result
        // above 0, so an empty label is not taken for an open length.
        measured_ = std::ceil(text.wraps ? text.preferred_height() : text.preferred_width()) + 1;
        measured_room_ = room;
        measured_text_ = text.text;
    }
    return measured_;
}

void LayoutCell::place() {
    const Vec2 point = point_of(anchor.value_or(Anchor::centre));
    Rect& box = rect();
    for (const int axis : {0, 1}) {
        // Without an anchor only a fixed size counts, because a stack or `stretch` decides the
        // rest.
        const float length = anchor ? wanted(axis) : size[axis];
        const bool open = length <= 0;
        box.anchor_min[axis] = open ? 0 : point[axis];
        box.anchor_max[axis] = open ? 1 : point[axis];
        box.pivot[axis] = open ? 0.5f : point[axis];
        // An inset of 12 at the right edge gives position -12; at the left edge or a middle it
        // gives +12.
        box.position[axis] = open ? 0 : point[axis] == 1 ? -inset[axis] : inset[axis];
        box.size[axis] = open ? -2 * inset[axis] : length;
    }
}

void LayoutCell::follow_contents() {
    if (!anchor) return;
    Rect& box = rect();
    for (const int axis : {0, 1}) {
        if (size[axis] > 0) continue;
        const float length = wanted(axis);
        const bool stretched = box.anchor_min[axis] != box.anchor_max[axis];
        // A full `place` is needed only when the length changes between open and definite, as the
        // anchors differ. Otherwise only the size changes and the position is kept.
        if (stretched != (length <= 0))
            place();
        else if (!stretched)
            box.size[axis] = length;
    }
}

bool LayoutStack::takes_room(const Ref<LayoutCell>& cell) const {
    // A cell pinned by `at` or `stretch` stays in `cells` but has lost its owner, and is passed
    // over here.
    return cell && cell->owner.get() == this && (keeps_places || cell->shown());
}

float LayoutStack::wanted(int along) const {
    float total = 0;
    for (const auto& cell : cells) {
        if (!takes_room(cell) || (cell->spacer && along != axis)) continue;
        const float length = along == axis && cell->grow > 0 ? 0 : cell->wanted(along);
        // One open or growing cell leaves the whole stack open.
        if (length <= 0) return 0;
        total = along == axis ? total + (total > 0 ? gap : 0) + length : std::max(total, length);
    }
    // With everything hidden it shrinks away, where 0 would have it fill its parent.
    return std::max(total + 2 * padding[along], cells.empty() ? 0 : 0.01f);
}

float LayoutStack::thickness_of(LayoutCell& cell, float room) const {
    const float given = cell.size[1 - axis];
    if (given > 0) return given;
    // In a column a hugging one-line label is only as wide as its text, up to the room; other
    // cells without a thickness fill the room.
    return cell.hugged && !cell.hugged->wraps && axis == 1 ? std::min(room, cell.wanted(0)) : room;
}

void LayoutStack::arrange() {
    // Comes first, because the room measured next depends on the stack's own size.
    if (own_cell) own_cell->follow_contents();
    const Vec2 room = rect().extent() - 2.0f * padding;

    std::vector<Span> spans;
    // Starts one gap too large because the loop subtracts a gap for each cell, though there is one
    // fewer between them.
    float spare = room[axis] + gap, shares = 0, squeezable = 0;
    for (const auto& cell : cells) {
        if (!takes_room(cell)) continue;
        const float length = cell->grow > 0 ? 0 : cell->wanted(axis);
        const float share = cell->grow > 0 ? cell->grow : length > 0 ? 0.0f : 1.0f;
        spans.push_back({cell.get(), length, share});
        spare -= length + gap;
        shares += share;
        if (cell->hugged) squeezable += length;
    }

    // Labels give way when there is too little room, and shrink their letters to fit.
    const float squeeze = spare < 0 && squeezable > 0 ? clamp01(1 + spare / squeezable) : 1;
    spare = std::max(spare, 0.0f);
    // `pack` counts 0, 1, 2, so none, half or all of the spare length goes before the first cell,
    // unless sharing cells use it up.
    float pen = padding[axis] + (shares > 0 ? 0 : spare * float(pack) / 2);
    for (const Span& span : spans) {
        const float length =
            span.share > 0 ? spare * span.share / shares : span.length * (span.cell->hugged ? squeeze : 1);
        Rect& box = span.cell->rect();
        box.anchor_min = box.anchor_max = axis == 0 ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
        box.pivot = Vec2{0.5f};
        box.position = axis == 0 ? Vec2{pen + length / 2, 0} : Vec2{0, -pen - length / 2};
        box.size[axis] = length;
        box.size[1 - axis] = thickness_of(*span.cell, room[1 - axis]);
        pen += length + gap;
    }
}

}  // namespace brinehold
