/*
 * Moves interface elements between shown and hidden, either at once or by a slide, and builds
 * named states and text commands on top of that. Entering a state shows the element, puts other
 * elements into states of their own, runs commands and shows the listed children with their
 * parents. The children must be gathered before the other CHILDREN_ loaders run, since those walk
 * ref_CHILDREN, and LOAD_METADATA_state must fill ref_STATE before a state can be found. A hide
 * that waits for its slide is tied to a later show by VAR_tween_deactivate.
 */
#include "game/core/zq_ui.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/scene/animator.h"
#include "engine/scene/tween.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_layout.h"

namespace brinehold {
namespace {

/// A state's children, each followed by its parent element if it has one.
Refs<ZQ_UI> children_and_parents(const UI_STATE& state) {
    Refs<ZQ_UI> elements;
    for (const auto& child : state.ref_CHILDREN) {
        elements.push_back(child);
        // A parent shared by two children is listed twice, and so receives the caller's SHOW or
        // HIDE twice.
        if (child->key_PARENT) elements.push_back(child->key_PARENT);
    }
    return elements;
}

void set_all_shown(const auto& list, bool shown) {
    for (const auto& item : list) item->set_shown(shown);
}

void show_only(const auto& list, size_t position) {
    // The position must be in range, which obey checks before it calls.
    set_all_shown(list, false);
    list[position]->show();
}

}  // namespace

// ---- Showing and hiding

void ZQ_UI::load_metadata() {
    if (TWEEN_active) TWEEN(TWEEN_start, 0.01f);
}

void ZQ_UI::SHOW(bool activate) {
    // Calls off the deactivation that an earlier HIDE may still have waiting.
    VAR_tween_deactivate = false;
    // Activation comes before the slide, because TWEEN makes an inactive element jump instead.
    if (activate) show();
    if (TWEEN_active) TWEEN_END();
}

void ZQ_UI::HIDE(bool deactivate) {
    if (TWEEN_active) TWEEN_START();
    if (!deactivate || CONFIG_always_on) return;
    // Goes through the virtual COMMAND, so a subclass that overrides it sees this hide too.
    if (!TWEEN_active) return COMMAND(UI_MESSAGE::OFF);
    VAR_tween_deactivate = true;
    // The delay equals the slide's length, so the element stays visible until it has slid out.
    // TWEEN_TURN_OFF looks at the flag again when the time comes.
    invoke_after(TWEEN_time, [this] { TWEEN_TURN_OFF(); });
}

void ZQ_UI::TWEEN(Vec3 position, float seconds) {
    // Two slides at once would both write the position. The new one starts from wherever the old
    // one stopped, so there is no jump.
    slide_.stop();
    const Vec2 from = ref_RT->position, to{position};
    if (!object().active()) {
        ref_RT->position = to;
        return;
    }
    slide_ = start_routine(
        tween(seconds, Ease::out_quad, [this, from, to](float t) { ref_RT->position = lerp(from, to, t); }));
}

void ZQ_UI::TWEEN(int index) {
    // An index out of range, negative ones included, throws here, before TWEEN_index changes.
    TWEEN(TWEEN_target.at(size_t(index)), TWEEN_time);
    TWEEN_index = index;
}

void ZQ_UI::TWEEN_TURN_OFF() {
    if (VAR_tween_deactivate) hide();
}

// ---- States

void ZQ_UI::LOAD_METADATA_state() {
    // Starts afresh from ref_STATE_LIST and leaves the element in no state. A state added to the
    // list later is not found until this runs again.
    ref_STATE.clear();
    for (const UI_STATE& state : ref_STATE_LIST) ref_STATE.add(state.ID, state);
    VAR_state = {};
}

void ZQ_UI::STATE_ON(const std::string& id) {
    // Showing and refreshing happen even for an unknown or empty id; only the rest needs a state.
    SHOW(true);
    UI_REFRESH();
    const UI_STATE* state = STATE(id);
    if (!state) return;
    // After A and then B, the present state is B and the previous one A.
    VAR_state_previous = std::exchange(VAR_state, *state);
    // This can cascade through further elements, so the states they refer to must not lead back
    // here, or the calls would never end.
    for (const UI_CONFIG& config : state->ref_CONFIG) config.UI->STATE_ON(config.STATE);
    for (const std::string& command : state->ref_COMMAND) COMMAND(command);
    for (const auto& element : children_and_parents(*state)) element->SHOW(true);
    // Left to the end, so that the layout is measured with the state's children already shown.
    REFRESH_FITTER();
}

void ZQ_UI::STATE_OFF(const std::string& id) {
    // Hides the element itself even when the id is unknown. VAR_state is left as it is, which lets
    // the next STATE_ON record it as the previous state. Commands that were run on entry are not
    // undone.
    HIDE(!CONFIG_always_on);
    const UI_STATE* state = STATE(id);
    if (!state) return;
    for (const UI_CONFIG& config : state->ref_CONFIG) config.UI->STATE_OFF(config.STATE);
    for (const auto& element : children_and_parents(*state)) element->HIDE(true);
}

void ZQ_UI::STATE_SWAP(const std::string& id) {
    // An unknown id leaves the present state untouched.
    if (!ref_STATE.contains(id)) return;
    // Off must come before on: an element that belongs to both states is hidden and then shown
    // again, and SHOW cancels its waiting deactivation. The other order would leave it hidden.
    if (!VAR_state.ID.empty()) STATE_OFF();
    STATE_ON(id);
}

void ZQ_UI::STATE_SHOW() {
    for (const auto& element : elements_in_state()) element->SHOW(false);
}

void ZQ_UI::STATE_HIDE(bool deactivate) {
    for (const auto& element : elements_in_state()) element->HIDE(deactivate);
}

Refs<ZQ_UI> ZQ_UI::elements_in_state() {
    if (VAR_state.ID.empty()) return {};
    // Goes one level deep: a configured element is included, but not what its own state shows.
    Refs<ZQ_UI> elements{this};
    for (const UI_CONFIG& config : VAR_state.ref_CONFIG) elements.push_back(config.UI);
    for (const auto& element : children_and_parents(VAR_state)) elements.push_back(element);
    return elements;
}

// ---- Commands and children

void ZQ_UI::COMMAND(const std::string& command) {
    // "CHILD_ON,2" splits into the verb "CHILD_ON" and position 2. Without a comma the whole text
    // is the verb.
    const size_t comma = command.find(',');
    const std::string verb = command.substr(0, comma);
    // Runs with or without a position, so "SHOW,3" still shows. Verbs that need a position match
    // nothing in this overload.
    obey(verb);
    if (comma == command.npos) return;
    // Text that is no number is dropped, and a negative one becomes a huge size_t that fails every
    // range check.
    if (const auto position = parse_int(command.substr(comma + 1))) obey(verb, size_t(*position));
}

void ZQ_UI::obey(const std::string& verb) {
    namespace is = UI_MESSAGE;
    if (verb == is::ON || verb == is::OFF) {
        set_shown(verb == is::ON);
    } else if (verb == is::PARENT_ON || verb == is::PARENT_OFF) {
        if (key_PARENT) key_PARENT->set_shown(verb == is::PARENT_ON);
    } else if (verb == is::OUTLINE_ON || verb == is::OUTLINE_OFF) {
        if (ref_OUTLINE) ref_OUTLINE->set_shown(verb == is::OUTLINE_ON);
    } else if (verb == is::CHILD_ON_ALL || verb == is::CHILD_OFF_ALL) {
        set_all_shown(ref_CHILDREN, verb == is::CHILD_ON_ALL);
    } else if (verb == is::GO_ON_ALL || verb == is::GO_OFF_ALL) {
        set_all_shown(ref_GO, verb == is::GO_ON_ALL);
    } else if (verb == is::SHOW) {
        // SHOW and HIDE only slide and leave the element's active state alone, whereas ON and OFF
        // switch it without a slide.
        SHOW(false);
    } else if (verb == is::HIDE) {
        HIDE(false);
    } else if (verb == is::SHOW_ALL) {
        for (const auto& child : ref_CHILDREN) child->SHOW(false);
    } else if (verb == is::HIDE_ALL) {
        for (const auto& child : ref_CHILDREN) child->HIDE(false);
    }
}

void ZQ_UI::obey(const std::string& verb, size_t position) {
    namespace is = UI_MESSAGE;
    // Position 2 leaves only the third child shown; CHILD_OFF hides that one and leaves the others
    // alone.
    if (verb == is::CHILD_ON && position < ref_CHILDREN.size()) show_only(ref_CHILDREN, position);
    if (verb == is::CHILD_OFF && position < ref_CHILDREN.size()) ref_CHILDREN[position]->hide();
    if (verb == is::GO_ON && position < ref_GO.size()) show_only(ref_GO, position);
    if (verb == is::GO_OFF && position < ref_GO.size()) ref_GO[position]->hide();
    if (verb == is::TWEEN && position < TWEEN_target.size()) TWEEN(int(position));
}

void ZQ_UI::COMMAND_PARENT(const std::string& command) {
    if (key_PARENT) key_PARENT->COMMAND(command);
}

void ZQ_UI::CHILDREN_load_root() {
    const auto take = [this](const Object& candidate) {
        if (ZQ_UI* element = candidate.find<ZQ_UI>()) ref_CHILDREN.emplace_back(element);
    };
    // Looks at each root and its direct children, no deeper. It appends, so a second call would
    // list the same children again.
    for (const auto& root : ref_ROOT) {
        take(*root);
        for (const Object* child : root->children()) take(*child);
    }
}

void ZQ_UI::CHILDREN_load_metadata() {
    for (const auto& child : ref_CHILDREN) child->load_metadata();
}

void ZQ_UI::CHILDREN_load_dictionary() {
    ref_DICT.clear();
    // A child without an id goes by its object's name.
    for (const auto& child : ref_CHILDREN) ref_DICT.add(child->ID.empty() ? child->object().name : child->ID, child);
}

void ZQ_UI::CHILDREN_load_state_machine() {
    for (const auto& child : ref_CHILDREN) child->LOAD_METADATA_state();
}

void ZQ_UI::CHILD_ON(int index) {
    COMMAND(UI_MESSAGE::CHILD_OFF_ALL);
    // Index 2 of five shows the first three, -1 shows none, and an index past the end shows them
    // all.
    for (int i = 0; i <= index && i < std::ssize(ref_CHILDREN); ++i) ref_CHILDREN[size_t(i)]->show();
}

Ref<ZQ_UI> ZQ_UI::CHILD_ON(const std::string& id) {
    COMMAND(UI_MESSAGE::CHILD_OFF_ALL);
    const Ref<ZQ_UI> child = ref_DICT.get(id);
    if (child) child->show();
    return child;
}

void ZQ_UI::GO_ON(int index) {
    // Switches ref_CHILDREN, unlike the GO_ON command, which switches ref_GO. An index out of
    // range hides them all.
    for (int i = 0; i < std::ssize(ref_CHILDREN); ++i) ref_CHILDREN[size_t(i)]->set_shown(i == index);
}

// ---- Its parts

void ZQ_UI::REBUILD_LAYOUT() {
    if (ref_RT) rebuild_layout(*ref_RT);
}

void ZQ_UI::REFRESH_FITTER() {
    // The fitter sits out the rebuild, and is on afterwards even if it was off before.
    if (ref_CONTENT_SIZE_FITTER) ref_CONTENT_SIZE_FITTER->set_enabled(false);
    REBUILD_LAYOUT();
    if (ref_CONTENT_SIZE_FITTER) ref_CONTENT_SIZE_FITTER->set_enabled(true);
}

// Moves one edge and keeps the opposite one in place. With position 0, pivot 0.5 and size 100 the
// edges are -50 and 50; a near inset of 10 makes them 10 and 50, so the size becomes 40 and the
// position 30.
void ZQ_UI::set_inset(int axis, bool far_edge, float inset) {
    Rect& rect = *ref_RT;
    // Each edge's offset from its anchor.
    float low = rect.position[axis] - rect.pivot[axis] * rect.size[axis];
    float high = low + rect.size[axis];
    if (far_edge) {
        // Insets point inwards, which is the negative direction from the far anchor.
        high = -inset;
    } else {
        low = inset;
    }
    rect.size[axis] = high - low;
    // Needs the new size, so it must follow the line above.
    rect.position[axis] = low + rect.pivot[axis] * rect.size[axis];
}

bool ZQ_UI::UI_IsAnimState(const std::string& name) const {
    return ref_ANIMATOR && ref_ANIMATOR->current_state() == name;
}

void ZQ_UI::UI_SCROLL_RESET() {
    if (ref_SCROLL_RECT) ref_SCROLL_RECT->scroll_to_start();
}

void ZQ_UI::UI_ACTION_TOGGLE() {
    if (ref_TOGGLE) ref_TOGGLE->set_on(true);
}

void ZQ_UI::LOOK(const Object& target, bool special_behaviour) {
    const std::string about = special_behaviour ? key_STRING : "";
    Object& self = object();
    // Kept so that the angles that are not meant to turn can be put back after look_at has changed
    // them all. Without a recognised axis the full turn stands.
    const Vec3 before = self.local_euler();
    self.look_at(target.position(), about == "Z" ? axis::forward : axis::up);
    const Vec3 turned = self.local_euler();
    if (about == "X") {
        self.set_local_euler({self.position().y >= target.position().y ? turned.x : -turned.x, before.y, before.z});
    } else if (about == "Y" || about == "Z") {
        self.set_local_euler({before.x, turned.y, before.z});
    }
}

void ZQ_UI::TEXT_set(const std::string& value) {
    const std::string shown_text = value.empty() ? "-" : value;
    // Only the first one present is written: ref_TEXT, then the legacy text, then the input field.
    if (const auto label = ref_TEXT ? ref_TEXT : ref_TEXT_LEGACY) {
        label->text = shown_text;
    } else if (ref_INPUTFIELD) {
        ref_INPUTFIELD->set_text(shown_text);
    }
}

void ZQ_UI::TEXT_set(float value, float decimal_precision) { TEXT_set(format_fixed(value, int(decimal_precision))); }

void ZQ_UI::TEXT_color(Color color) {
    if (ref_TEXT) ref_TEXT->color = color;
}

void ZQ_UI::INPUTFIELD_SET_VALUE(const std::string& value) {
    // Stored before the event, so that listeners can read the new value from key_STRING.
    key_STRING = value;
    EVENT_UI();
}

}  // namespace brinehold
