/*
 * Turns the tree of widgets into a list of things to draw. collect walks it depth first and hands
 * each child a copy of its parent's item, so that placement, clip, opacity and nearest control
 * build up on the way down and siblings do not affect each other. paint then lets the enabled
 * graphics add to draw_list_, which is emptied and refilled at each call. Hit tests use the same
 * walk without the pressed look, so a target does not shrink under the finger.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "engine/widgets/painter.h"

namespace brinehold {

namespace {
constexpr float disabled_opacity = 0.45f;
constexpr float pressed_brightness = 0.82f;
constexpr float pressed_scale = 0.96f;

Control* control_on(const Object& object) {
    Control* control = object.components().size() > 1 ? object.find<Control>() : nullptr;
    return control && control->enabled() ? control : nullptr;
}

void show_control_state(Canvas::Item& item, const Control& control) {
    if (!control.interactable) item.opacity *= disabled_opacity;
    if (!control.looks_pressed()) return;
    item.brightness *= pressed_brightness;
    // Moves the origin towards the centre by as much as the axes shrink, so the centre stays put:
    // with the origin at 50 and the centre at 100, the origin goes to 52 and the half width from
    // 50 to 48. This must precede the scaling of the axes, from which centre() is worked out.
    item.placement.origin = glm::mix(item.centre(), item.placement.origin, pressed_scale);
    item.placement.x_axis *= pressed_scale;
    item.placement.y_axis *= pressed_scale;
}

bool hides_screen(const Canvas::Item& item, const Graphic& graphic, Vec2 screen) {
    const Area covered = item.placement.to_screen(item.area).overlap(item.clip).grown(0.5f);
    if (item.opacity < 1 || !item.placement.upright() || !covered.contains(Vec2{0}) || !covered.contains(screen))
        return false;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->opaque();
}
}  // namespace

const DrawList& paint_widgets(Scene& scene) { return scene.system<Canvas>().paint(); }

Canvas::Canvas(Scene& scene) : scene_(scene), root_(add_rect(scene.add_object("canvas")).stretch()) {}

Canvas::~Canvas() = default;

float Canvas::scale() const {
    const Vec2 room = scene_.platform().input->screen_size() / least_size;
    // The tighter side decides: 1920 by 1200 pixels give min(2, 2.22) = 2, and so a canvas of 960
    // by 600. The floor keeps size() from dividing by zero when the screen has no extent.
    return std::max(0.01f, std::min(room.x, room.y));
}

Vec2 Canvas::size() const { return scene_.platform().input->screen_size() / scale(); }

std::vector<Canvas::Item> Canvas::items(bool as_drawn) const {
    const Item screen{nullptr, placement(), {Vec2{0}, size()}, {Vec2{0}, size() * scale()}, 1, 1, true,
                      nullptr, nullptr};
    std::vector<Item> found;
    collect(root_->object(), screen, as_drawn, found);
    return found;
}

void Canvas::collect(const Object& object, const Item& outer, bool as_drawn, std::vector<Item>& items) const {
    if (!object.shown()) return;
    Item item = outer;
    if (Rect* rect = object.widget()) {
        item.rect = rect;
        item.placement = rect->placement_in(outer.placement, outer.area);
        item.area = rect->area_of(rect->extent_in(outer.area));
        item.opacity *= rect->opacity;
        item.takes_input &= rect->takes_input;
        item.own_control = control_on(object);
        if (item.own_control) item.control = item.own_control;
        // Done before the children are collected, so they fade and shrink along with their
        // control.
        if (item.own_control && as_drawn) show_control_state(item, *item.own_control);
        items.push_back(item);
        // Narrowed after the item is stored, so a rectangle clips its children but not itself.
        if (rect->clips_children) item.clip = item.clip.overlap(item.placement.to_screen(item.area));
    }
    for (const Object* child : object.children()) collect(*child, item, as_drawn, items);
}

const DrawList& Canvas::paint() {
    if (!atlas_) atlas_ = std::make_unique<Atlas>(*scene_.platform().typesetter);
    atlas_->tidy();
    const auto start_over = [this](bool covers_screen) {
        draw_list_.vertices.clear();
        draw_list_.batches.clear();
        draw_list_.covers_screen = covers_screen;
    };
    start_over(false);

    const float pixels_per_unit = scale();
    for (const Item& item : items(true)) {
        if (item.opacity <= 0) continue;
        // Rows that have scrolled far out of sight cost nothing. A line is not confined to its rectangle.
        const bool in_sight = !item.placement.to_screen(item.area).grown(64).overlap(item.clip).empty();
        Painter painter(draw_list_, *atlas_, item, pixels_per_unit);
        for (const auto& component : item.rect->object().components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->enabled() || !(in_sight || dynamic_cast<const WidgetLine*>(graphic))) continue;
            // Whatever was collected so far lies behind this opaque image, so it is dropped before
            // the image is added.
            if (hides_screen(item, *graphic, size() * pixels_per_unit)) start_over(true);
            graphic->paint(painter, item.area);
        }
    }
    return draw_list_;
}

}  // namespace brinehold
