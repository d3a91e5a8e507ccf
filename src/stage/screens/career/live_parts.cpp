#include "stage/screens/career/live_parts.h"

#include <utility>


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

}  // namespace brinehold
