/*
 * Gives every control in reach a weight and draws one at random by those weights. Each choice
 * first settles the previous one: whatever has newly come into reach is credited to the control
 * last chosen, so appeal travels backwards along the path to little-used controls. Names are made
 * of screen and control, and the memories behind them last as long as the object does.
 */
#include "apps/driver/monkey/curiosity.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/widgets/canvas.h"

namespace brinehold {

namespace {
/// The share of a control's appeal that passes to the control that leads to it.
constexpr float promise_share = 0.7f;

// Climbs until only two ancestors are left above. A control "buy" in a row of a list on the screen
// "shop" becomes "shop/buy", whichever row it is in.
std::string identity(const Control& control) {
    // The canvas holds the layers, and they hold the screens.
    const Object* screen = &control.object();
    while (screen->parent() && screen->parent()->parent() && screen->parent()->parent()->parent())
        screen = screen->parent();
    return screen->name + "/" + control.name();
}
}  // namespace

// Unused gives 1 and three uses give 0.125, but a promise of 0.7 would lift the latter to 0.7.
float Curiosity::Memory::appeal() const { return std::max(std::pow(float(1 + uses), -1.5f), promise); }

void Curiosity::learn_from(const std::multiset<std::string>& in_reach) {
    float best = 0;
    for (const std::string& control : in_reach)
        if (!last_in_reach_.contains(control)) best = std::max(best, memories_[control].appeal());
    // Replaced rather than added to, so a choice that brought nothing new falls to 0. An unused
    // control passes 0.7 to the one that revealed it, and that passes on 0.49.
    if (!last_choice_.empty()) memories_[last_choice_].promise = promise_share * best;
    last_in_reach_ = in_reach;
}

// The list must not be empty, and must outlive the reference returned into it.
const SeenControl& Curiosity::choose(const std::vector<SeenControl>& in_reach, RandomSource& random) {
    std::vector<std::string> names;
    for (const SeenControl& seen : in_reach) names.push_back(identity(*seen.control));
    learn_from({names.begin(), names.end()});

    // Four rows with one name each get half their appeal, so together they weigh twice as much as
    // a single control, not four times.
    std::vector<float> weights;
    for (const std::string& name : names)
        weights.push_back(memories_[name].appeal() / std::sqrt(float(last_in_reach_.count(name))));
    // Running totals turn the draw into a search: weights 1, 0.5 and 0.5 become 1, 1.5 and 2, and
    // a draw of 0.6 looks for 1.2 and finds the second.
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
    const auto chosen =
        std::size_t(std::ranges::lower_bound(weights, random.value() * weights.back()) - weights.begin());
    last_choice_ = names[chosen];
    ++memories_[last_choice_].uses;
    return in_reach[chosen];
}

void Curiosity::note_use(const Control& control) {
    ++memories_[identity(control)].uses;
    // Otherwise the next choice would credit an older control with what this one opened.
    last_choice_.clear();
}

std::map<std::string, int> Curiosity::coverage(Scene& scene) const {
    std::map<std::string, int> uses;
    // Starting from zero makes controls that were never chosen show up too.
    for (const Control* control : scene.system<Canvas>().root().object().find_all<Control>(true))
        uses[identity(*control)] = 0;
    for (const auto& [name, memory] : memories_) uses[name] = memory.uses;
    return uses;
}

}  // namespace brinehold
