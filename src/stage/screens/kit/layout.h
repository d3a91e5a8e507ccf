#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widget_layout.h"

namespace brinehold {

enum class Anchor { top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right };
/// Where a row or column puts children that do not fill it.
enum class Pack { start, centre, end };

class LayoutStack;

/// The room that a widget asks for.
class LayoutCell : public Widget {
public:
    /// 0 leaves that length open: what the contents need or, if they do not say, all that there is.
    Vec2 size{0};
    /// Above 0 it takes that share of a stack's spare length, whatever its size.
    float grow = 0;
    /// Set for a widget that is placed by itself and not by a stack.
    std::optional<Anchor> anchor;
    /// Inwards from the anchor's edges; up and to the right from a middle; both margins of an open length.
    Vec2 inset{0};
    /// It has no contents, so it says nothing about how thick its stack is.
    bool spacer = false;
    /// The label that it hugs: in width or, if that wraps, in height.
    Ref<Text> hugged;
    /// The stack on its own object, and the one that places it.
    Ref<LayoutStack> stack, owner;

    /// 0 if it takes what there is. Axis 0 is x.
    float wanted(int axis);
    /// Puts it at its anchor.
    void place();
    /// Keeps it as large as its contents, leaving it wherever the game has moved it.
    void follow_contents();

private:
    float text_length(int axis);
    std::string measured_text_;
    float measured_room_ = -1, measured_ = 0;
};

/// Lays its cells out side by side or downwards, and again whenever they show, hide or change their text.
class LayoutStack : public WidgetLayout {
public:
    int axis = 0;
    float gap = 0;
    Vec2 padding{0};
    Pack pack = Pack::start;
    /// Hidden cells keep their room.
    bool keeps_places = false;
    Ref<LayoutCell> own_cell;
    Refs<LayoutCell> cells;

    /// What its cells need, padding included; 0 if one of them takes what there is.
    float wanted(int along) const;
    void arrange() override;

    void on_create() override { arrange(); }
    void on_enable() override { arrange(); }
    void on_late_update() override { arrange(); }

private:
    bool takes_room(const Ref<LayoutCell>& cell) const;
    float thickness_of(LayoutCell& cell, float room) const;
};

}  // namespace brinehold
