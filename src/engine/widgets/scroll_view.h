#pragma once

#include "engine/widgets/controls.h"

namespace brinehold {

/// Moves its content by drag, fling and wheel, and clips it. Content that code has put out of range is clamped back
/// before it is drawn; content smaller than the view rests at the top left.
class ScrollView : public Control {
public:
    /// A child, anchored any way.
    Ref<Rect> content;
    bool horizontal = false;
    /// Optional: a child whose anchors along the view show the part in sight. Hidden when everything is.
    Ref<Rect> thumb;

    void scroll_to_start();
    /// Canvas units, towards the end of the content.
    void scroll_by(float distance);

    void on_create() override;
    void on_late_update() override;
    void press(const Pointer& pointer) override;
    void drag(const Pointer& pointer) override;

protected:
    std::string bound_name() const override { return "scroll"; }

private:
    /// How far the content has moved from its start, and how far it can.
    float offset() const;
    float range() const;
    float speed_ = 0, dragged_ = 0;
};

}  // namespace brinehold
