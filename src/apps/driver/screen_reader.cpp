#include "apps/driver/screen_reader.h"

#include <fmt/format.h>

#include <map>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {

namespace {
constexpr float faintest_visible = 0.05f;
/// Canvas units.
constexpr float smallest_control = 48;

Area on_screen(const Canvas::Item& item) { return item.placement.to_screen(item.area); }

Text* legible_text(const Canvas::Item& item) {
    Text* text = item.rect->object().find<Text>();
    const bool legible =
        text && text->enabled() && !text->text.empty() && item.opacity * text->color.a > faintest_visible;
    return legible && item.clip.contains(item.centre()) ? text : nullptr;
}

/// Lists scroll and markers follow the world, so only what is fixed has to lie wholly on the screen.
bool moves_about(const Object& object) {
    return object.is_within(screen_layer(object.scene(), ScreenLayer::markers).object()) ||
           (object.parent() && object.parent()->find_in_parents<ScrollView>());
}

bool is_target(const Control& control) {
    const auto* button = dynamic_cast<const Button*>(&control);
    return button ? button->dips
                  : !dynamic_cast<const PointerArea*>(&control) && !dynamic_cast<const ScrollView*>(&control);
}
}  // namespace

std::vector<SeenText> visible_texts(Scene& scene) {
    std::vector<SeenText> texts;
    for (const Canvas::Item& item : scene.system<Canvas>().items())
        if (Text* text = legible_text(item)) texts.push_back({text->text, on_screen(item), text});
    return texts;
}

std::vector<SeenControl> reachable_controls(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    std::vector<SeenControl> controls;
    std::map<std::string, int> seen;
    for (const Canvas::Item& item : items) {
        if (!item.own_control) continue;
        // A list is worked through whichever of its rows lies at its centre.
        const Control* hit = Canvas::control_at(items, item.centre());
        const bool scrolls =
            hit && dynamic_cast<ScrollView*>(item.own_control) && hit->object().is_within(item.rect->object());
        if (hit != item.own_control && !scrolls) continue;
        const std::string name = item.own_control->name();
        const int nth = ++seen[name];
        controls.push_back({nth == 1 ? name : fmt::format("{}#{}", name, nth), on_screen(item), item.own_control});
    }
    return controls;
}

std::vector<std::string> layout_faults(Scene& scene) {
    const Canvas& canvas = scene.system<Canvas>();
    const Area screen = Area{Vec2{0}, canvas.size() * canvas.scale()}.grown(1);
    const auto spills = [&](const Object& object, const Area& area) {
        return !moves_about(object) && !(screen.contains(area.min) && screen.contains(area.max));
    };
    std::vector<std::string> faults;
    for (const Canvas::Item& item : canvas.items()) {
        const Text* text = legible_text(item);
        if (text && text->overflows()) faults.push_back(fmt::format("text \"{}\" does not fit", text->text));
        if (text && spills(text->object(), on_screen(item)))
            faults.push_back(fmt::format("text \"{}\" is partly off the screen", text->text));
    }

    std::vector<SeenControl> controls = reachable_controls(scene);
    std::erase_if(controls, [](const SeenControl& seen) { return !is_target(*seen.control); });
    for (auto seen = controls.begin(); seen != controls.end(); ++seen) {
        const Object& object = seen->control->object();
        const Vec2 size = seen->area.size() / canvas.scale() + 2 * seen->control->rect().touch_margin;
        if (spills(object, seen->area)) faults.push_back(seen->name + " is partly off the screen");
        if (std::min(size.x, size.y) < smallest_control - 0.5f)
            faults.push_back(fmt::format("{} is only {:.0f} by {:.0f}", seen->name, size.x, size.y));
        for (auto other = controls.begin(); other != seen; ++other) {
            const Object& below = other->control->object();
            const bool apart = object.is_within(below) || moves_about(object) != moves_about(below);
            if (!apart && !seen->area.overlap(other->area).grown(-1).empty())
                faults.push_back(seen->name + " overlaps " + other->name);
        }
    }
    return faults;
}

}  // namespace brinehold
