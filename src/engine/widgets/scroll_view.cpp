/*
 * Scrolls by shifting the content's anchored position; the distance scrolled is not stored but
 * read back from the layout. A drag moves the content at once and also adds to `dragged_`, from
 * which the late update estimates the speed that carries on as a fling after release. The same
 * update clamps the content and then sets the thumb, so the thumb shows the final position.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/widgets/canvas.h"

namespace brinehold {

namespace {
/// A fling loses this much of its speed in a second, as a power of e.
constexpr float fling_decay = 3.5f;
}  // namespace

void ScrollView::on_create() { rect().clips_children = true; }

float ScrollView::offset() const {
    const Area view = rect().area(), inside = content->area_in(view);
    // Measures between the starting edges, left or top, so it holds for any anchors. A view top at
    // 50 and a content top at 80 give 30.
    return horizontal ? view.min.x - inside.min.x : inside.max.y - view.max.y;
}

float ScrollView::range() const { return std::max(0.0f, (content->extent() - rect().extent())[horizontal ? 0 : 1]); }

void ScrollView::scroll_by(float distance) {
    const float now = offset();
    // Clamps the target, not the step, so a distance of 0 still pulls stray content back: at 120
    // with a range of 100 the step is -20.
    const float step = std::clamp(now + distance, 0.0f, range()) - now;
    content->position += horizontal ? Vec2{-step, 0} : Vec2{0, step};
}

void ScrollView::scroll_to_start() {
    speed_ = 0;
    scroll_by(-offset());
}

void ScrollView::press(const Pointer& /*pointer*/) { speed_ = 0; }

void ScrollView::drag(const Pointer& pointer) {
    const float distance = (horizontal ? -pointer.delta.x : pointer.delta.y) / scene().system<Canvas>().scale();
    dragged_ += distance;
    scroll_by(distance);
}

void ScrollView::on_late_update() {
    if (!content) return;
    const float dt = scene().unscaled_frame_time();
    const float dragged = std::exchange(dragged_, 0);
    // Averaging smooths uneven frames. A finger held still adds zeros, so 800 falls to 400, then
    // 200, and a pause before release kills the fling.
    if (pressed() && dt > 0) speed_ = lerp(speed_, dragged / dt, 0.5f);
    if (!pressed()) speed_ *= std::exp(-fling_decay * dt);
    // While pressed, `drag` has already moved the content, so this merely clamps.
    scroll_by(pressed() || std::abs(speed_) < 1 ? 0 : speed_ * dt);

    if (!thumb) return;
    thumb->set_shown(range() > 1);
    const int along = horizontal ? 0 : 1;
    const float length = std::max(1.0f, content->extent()[along]);
    const float start = offset() / length, end = start + rect().extent()[along] / length;
    // Anchors count upwards but vertical scrolling runs down, hence the flip. Content 400 long in
    // a view of 100, scrolled by 100, gives start 0.25 and end 0.5, so anchors 0.5 and 0.75.
    thumb->anchor_min[along] = horizontal ? start : 1 - end;
    thumb->anchor_max[along] = horizontal ? end : 1 - start;
}

}  // namespace brinehold
