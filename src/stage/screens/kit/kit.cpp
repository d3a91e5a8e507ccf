/*
 * Puts screens, menu pages and pooled rows onto the canvas and ties their visibility and text to
 * the running game. A screen is its component's own object, given a rectangle and moved under a
 * layer, hidden until something shows it. The helpers that act in each frame attach small
 * components to objects, so they run only while the object carrying them is active.
 */
#include "stage/screens/kit/kit.h"

#include <array>

#include "engine/widgets/canvas.h"
#include "game/ui/main_menu.h"

namespace brinehold {
namespace {

class ScreenLayers : public System {
public:
    explicit ScreenLayers(Scene& scene) {
        // The order must match `ScreenLayer`, whose values index `rects`; a name added or moved
        // here needs the same change there.
        for (const char* name :
             {"backdrop", "touch", "markers", "hud", "menu", "window", "top bar", "notices", "strip", "cover"})
            rects.push_back(scene.system<Canvas>().root().add_child(name));
    }
    Refs<Rect> rects;
};

/// Shows a rectangle elsewhere in the canvas for as long as its own object is active.
class LayerLink : public Component {
public:
    // Must be set before the component is enabled, since `on_enable` uses it unchecked.
    Ref<Object> linked;

    void on_enable() override { linked->show(); }
    void on_disable() override {
        // The linked object sits in another branch of the canvas and may already be gone when this
        // one is disabled.
        if (linked) linked->hide();
    }
};

class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> step) : step_(std::move(step)) {}
    // Late, so that a part that was shown during this frame, by a tap or a routine, is filled before it is drawn.
    void on_late_update() override { step_(); }

private:
    std::function<void()> step_;
};

Panel adopt(Object& object, Object& parent) {
    Rect& rect = add_rect(object).stretch();
    object.set_parent(parent);
    return Panel(rect).hidden().fades_in();
}

}  // namespace

Panel screen_layer(Scene& scene, ScreenLayer layer) {
    return Panel(*scene.system<ScreenLayers>().rects.at(std::size_t(layer)));
}

Panel screen(Component& owner, ScreenLayer layer) { return screen(owner, screen_layer(owner.scene(), layer)); }

Panel screen(Component& owner, Panel parent) { return adopt(owner.object(), parent.object()); }

Panel menu_page(Stage& stage, Object& page) {
    Object& menu = stage.single<main_menu>().object();
    // The pages are placed relative to the menu, so it needs a rectangle before one is adopted.
    add_rect(menu);
    // The result is a column inside the page. To show or hide the page, use its own object.
    return beside_rail(adopt(page, menu)).column(theme::margin).stretch();
}

Panel beside_rail(Panel page) {
    using namespace theme;
    return page.box().stretch(rail_width + margin, margin, margin, top_bar_height + margin);
}

void every_frame(Panel part, std::function<void()> step) { part.object().add<EveryFrame>(std::move(step)); }

Part<Text> live(Part<Text> label, std::function<std::string()> words) {
    // The words are written anew in each frame, so text assigned to this label elsewhere does not
    // last.
    label.object().add<EveryFrame>([&text = *label, words = std::move(words)] { text.text = words(); });
    return label;
}

void show_while(Panel part, std::function<bool()> condition) {
    Object& object = part.hidden().object();
    // On the parent, which goes on updating while the part is hidden.
    object.parent()->add<EveryFrame>([&object, condition = std::move(condition)] { object.set_shown(condition()); });
}

Panel list_row(Object& object, float height, Color ground) {
    Rect& rect = add_rect(object);
    rect.anchor_min = {0, 1};
    rect.anchor_max = {1, 1};
    // The width is 0 because the anchors already span the list; it counts as a difference from
    // that span.
    rect.size = {0, height};
    return Panel(rect).row().stretch().padding(10, 0).ground(ground, 8);
}

Panel loose_panel(Object& object, Vec2 size) { return Panel(add_rect(object).place(Vec2{0.5f}, Vec2{0}, size)); }

Panel PartMaker::on_layer(ScreenLayer layer) const {
    Panel panel = screen_layer(object().scene(), layer).box(object().name);
    panel.object().set_shown(object().active());
    // `LayerLink` needs its target as soon as it is enabled, so it is added and given the target
    // within one `build`.
    object().scene().build([&] { object().add<LayerLink>().linked = panel.object(); });
    return panel;
}

}  // namespace brinehold
