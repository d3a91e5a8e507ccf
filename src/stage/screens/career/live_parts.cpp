#include "stage/screens/career/live_parts.h"

#include <utility>

#include "game/boat/touchbox.h"

namespace brinehold {
namespace {

class EveryFrame : public Component {
public:
    explicit EveryFrame(std::function<void()> step) : step_(std::move(step)) {}
    void on_update() override { step_(); }

private:
    std::function<void()> step_;
};

}  // namespace

Part<Text> live(Part<Text> label, std::function<std::string()> words) {
    label.object().add<EveryFrame>([&text = *label, words = std::move(words)] { text.text = words(); });
    return label;
}

void show_while(Panel part, std::function<bool()> condition) {
    Object& object = part.object();
    // On the parent, which goes on updating while the part is hidden.
    object.parent()->add<EveryFrame>([&object, condition = std::move(condition)] { object.set_shown(condition()); });
}

touchbox& add_orbit_area(Panel page) {
    const Panel area = page.on_layer(ScreenLayer::touch).box("orbit");
    auto& box = area.add<touchbox>();
    auto& fingers = area.add<PointerArea>();
    fingers.control_name = "touchbox";
    fingers.on_enter.add(BIND(box, pointer_enter));
    fingers.on_exit.add(BIND(box, pointer_exit));
    return box;
}

}  // namespace brinehold
