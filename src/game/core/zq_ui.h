#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ordered_map.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace brinehold {

class WidgetLayout;
class ZQ_UI;

/// The verbs of `ZQ_UI::COMMAND`. CHILD_ON, CHILD_OFF, GO_ON, GO_OFF and TWEEN take a position: "CHILD_ON,2".
namespace UI_MESSAGE {
inline const std::string ON = "ON", OFF = "OFF", PARENT_ON = "PARENT_ON", PARENT_OFF = "PARENT_OFF";
inline const std::string CHILD_ON = "CHILD_ON", CHILD_ON_ALL = "CHILD_ON_ALL";
inline const std::string CHILD_OFF = "CHILD_OFF", CHILD_OFF_ALL = "CHILD_OFF_ALL";
inline const std::string GO_ON = "GO_ON", GO_ON_ALL = "GO_ON_ALL", GO_OFF = "GO_OFF", GO_OFF_ALL = "GO_OFF_ALL";
inline const std::string SHOW = "SHOW", HIDE = "HIDE", SHOW_ALL = "SHOW_ALL", HIDE_ALL = "HIDE_ALL";
inline const std::string FADE_IN = "FADE_IN", FADE_OUT = "FADE_OUT";  ///< For subclasses.
inline const std::string OUTLINE_ON = "OUTLINE_ON", OUTLINE_OFF = "OUTLINE_OFF", TWEEN = "TWEEN";
}  // namespace UI_MESSAGE

/// Another element, and the state that it takes.
struct UI_CONFIG {
    Ref<ZQ_UI> UI;
    std::string STATE;
};

struct UI_STATE {
    std::string ID;
    std::vector<UI_CONFIG> ref_CONFIG;
    Refs<ZQ_UI> ref_CHILDREN;              ///< Shown in this state.
    std::vector<std::string> ref_COMMAND;  ///< Run on entering it.
    std::string BACK_STATE;                ///< For subclasses.
};

/// An interface element that knows its children, slides in and out, has named states and obeys text commands.
class ZQ_UI : public Component {
public:
    std::string ID;
    Ref<ZQ_UI> key_PARENT;

    // Free for a scene or a subclass to use
    Ref<Object> key_OBJ;
    Ref<ZQ_UI> key_UI;
    std::string key_STRING;  ///< Also the axis of `LOOK`, and the last value of the input field.
    int key_INDEX = 0;
    Color key_COLOR;

    // Its parts, any of which may be none
    Ref<Rect> ref_RT;
    Ref<Animator> ref_ANIMATOR;
    Ref<Slider> ref_SLIDER;
    Ref<Text> ref_TEXT, ref_TEXT_LEGACY;
    Ref<Image> ref_IMAGE, ref_IMAGE_TARGET, ref_OUTLINE, ref_RAW_IMAGE;
    Ref<Toggle> ref_TOGGLE;
    Ref<TextInput> ref_INPUTFIELD;
    Ref<ScrollView> ref_SCROLL_RECT;
    Ref<WidgetLayout> ref_CONTENT_SIZE_FITTER;
    Ref<Knob> ref_RADIAL_SLIDER;

    Refs<Object> ref_ROOT;  ///< Where `CHILDREN_load_root` looks.
    Refs<ZQ_UI> ref_CHILDREN;
    OrderedMap<Ref<ZQ_UI>> ref_DICT;  ///< The children by id.
    Refs<Object> ref_GO;              ///< What the GO commands switch.

    bool TWEEN_active = false;          ///< Showing and hiding slide it.
    Vec3 TWEEN_start{0}, TWEEN_end{0};  ///< Its hidden and shown positions.
    std::vector<Vec3> TWEEN_target;
    int TWEEN_index = 0;
    float TWEEN_time = 0.1618f;  ///< Seconds.

    std::vector<UI_STATE> ref_STATE_LIST;
    OrderedMap<UI_STATE> ref_STATE;
    bool CONFIG_always_on = false;           ///< Hiding never deactivates it.
    UI_STATE VAR_state, VAR_state_previous;  ///< An empty id is no state.
    bool VAR_tween_deactivate = false;       ///< The slide out is to end by deactivating it.
    Event<> EVENT_UI;                        ///< Raised by `INPUTFIELD_SET_VALUE`.

    // ---- Showing and hiding

    /// Snaps a sliding element to its hidden position.
    virtual void load_metadata();
    virtual void SHOW(bool activate);
    virtual void HIDE(bool deactivate);
    void TRIGGER_turn_off() { hide(); }
    void TWEEN(Vec3 position, float seconds);
    void TWEEN(int index);
    void TWEEN_START() { TWEEN(TWEEN_start, TWEEN_time); }
    void TWEEN_END() { TWEEN(TWEEN_end, TWEEN_time); }
    void TWEEN_TURN_OFF();

    // ---- States

    virtual void LOAD_METADATA_state();
    const UI_STATE* STATE(const std::string& id) const { return id.empty() ? nullptr : ref_STATE.find(id); }
    virtual void STATE_ON(const std::string& id);
    virtual void STATE_OFF(const std::string& id);
    virtual void STATE_OFF() { STATE_OFF(VAR_state.ID); }
    virtual void STATE_SWAP(const std::string& id);
    /// These two move all that the present state shows, and stay in it.
    virtual void STATE_SHOW();
    virtual void STATE_HIDE(bool deactivate);

    // ---- Commands and children

    /// One that is not understood does nothing.
    virtual void COMMAND(const std::string& command);
    void COMMAND_PARENT(const std::string& command);
    void CHILDREN_load_root();
    void CHILDREN_load_metadata();
    void CHILDREN_load_dictionary();
    void CHILDREN_load_state_machine();
    /// Shows the children up to this one, like the stars of a rating.
    void CHILD_ON(int index);
    /// Shows only that child, and returns it.
    Ref<ZQ_UI> CHILD_ON(const std::string& id);
    /// Shows only the child at that position.
    void GO_ON(int index);

    // ---- Its parts

    virtual void REBUILD_LAYOUT();
    void REFRESH_FITTER();
    void RT_setLeft(float left) { set_inset(0, false, left); }
    void RT_setRight(float right) { set_inset(0, true, right); }
    void RT_setBottom(float bottom) { set_inset(1, false, bottom); }
    void RT_setTop(float top) { set_inset(1, true, top); }
    bool UI_IsAnimState(const std::string& name) const;
    void UI_SCROLL_RESET();
    virtual void UI_ACTION_TOGGLE();
    /// With `special_behaviour` it turns only about the axis that `key_STRING` names: "X", "Y" or "Z".
    void LOOK(const Object& target, bool special_behaviour);
    /// An empty text shows as "-".
    void TEXT_set(const std::string& value);
    void TEXT_set(float value, float decimal_precision);
    void TEXT_color(Color color);
    void INPUTFIELD_SET_VALUE(const std::string& value);
    void URL() {}

    // ---- For subclasses

    virtual void RESET() {}
    virtual void load_assets() {}
    virtual void TAP() {}
    virtual void ON_push() {}
    virtual void ON_pop() {}
    virtual void LOGIC_command(const std::string& /*command*/) {}
    virtual void UI_REFRESH() {}
    virtual std::any UI_GET_VALUE() { return {}; }
    virtual void SEND_MESSAGE(const std::string& /*message*/) {}

private:
    Refs<ZQ_UI> elements_in_state();
    void obey(const std::string& verb);
    void obey(const std::string& verb, size_t position);
    void set_inset(int axis, bool far_edge, float inset);

    RoutineHandle slide_;
};

}  // namespace brinehold
