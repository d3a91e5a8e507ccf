/*
 * Drives interface panels through commands, slides, state swaps, insets and a loading screen.
 * add_panel() builds an element with four children, a to d, and loads the child list before the
 * dictionary. Tests then change the panel and read the outcome from shown_children(), which joins
 * the names of the visible children, or from its rectangle and texts.
 */
#include "game/core/zq_ui.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "game/core/loading_spinner.h"
#include "game/core/zq_ui_loading.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

class InterfaceElement : public SceneTest {
protected:
    /// An element with a text, and four children like it.
    template <class T>
    T& add_panel() {
        T& panel = add_element<T>(scene.system<Canvas>().root(), "panel");
        Rect& holder = panel.ref_RT->add_child();
        for (const char* name : {"a", "b", "c", "d"}) add_element<ZQ_UI>(holder, name);
        panel.ref_ROOT = {holder.object()};
        panel.CHILDREN_load_root();
        panel.CHILDREN_load_dictionary();
        return panel;
    }

    static std::string shown_children(const ZQ_UI& panel) {
        std::string names;
        for (const auto& child : panel.ref_CHILDREN) names += child->shown() ? child->object().name : "";
        return names;
    }

private:
    template <class T>
    static T& add_element(Rect& parent, const char* name) {
        Rect& rect = parent.add_child(name);
        T& element = rect.object().add<T>();
        element.ref_RT = rect;
        element.ref_TEXT = rect.object().add<Text>();
        return element;
    }
};

TEST_F(InterfaceElement, CommandsSwitchChildrenAndBadOnesDoNothing) {
    ZQ_UI& panel = add_panel<ZQ_UI>();
    const std::pair<std::string, std::string> steps[] = {
        {"CHILD_OFF,2", "abd"}, {"CHILD_ON,5", "abd"},    {"CHILD_ON,-1", "abd"},
        {"CHILD_ON,x", "abd"},  {"CHILD_ON", "abd"},      {"JUMP,1", "abd"},
        {"CHILD_ON,1", "b"},    {"CHILD_ON_ALL", "abcd"}, {"CHILD_OFF_ALL", ""},
    };
    // The steps build on each other: once c is off, the five bad commands must leave abd as it is.
    // CHILD_ON,1 then shows b alone.
    for (const auto& [command, shown] : steps) {
        panel.COMMAND(command);
        EXPECT_EQ(shown_children(panel), shown) << command;
    }
    // Starting from none shown, the direct call with 1 shows both a and b, unlike the command with
    // the same number.
    panel.CHILD_ON(1);
    EXPECT_EQ(shown_children(panel), "ab");
    EXPECT_EQ(panel.CHILD_ON("d"), panel.ref_CHILDREN[3]);
    EXPECT_EQ(shown_children(panel), "d");
}

TEST_F(InterfaceElement, SlidingOutDeactivatesUnlessShownAgainInTime) {
    ZQ_UI& panel = add_panel<ZQ_UI>();
    panel.TWEEN_active = true;
    panel.TWEEN_start = {-300, 0, 0};
    panel.HIDE(true);
    // Four frames leave the slide unfinished. The SHOW that follows must also cancel the
    // deactivation due at its end, or the panel would vanish during the next half second.
    run_frames(4);
    EXPECT_LT(panel.ref_RT->position.x, 0);
    panel.SHOW(false);
    run_seconds(0.5f);
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.ref_RT->position.x, 0);

    panel.HIDE(true);
    run_seconds(0.5f);
    EXPECT_FALSE(panel.shown());
    // The slide may stop a little short of its start point, hence the tolerance of 5.
    EXPECT_NEAR(panel.ref_RT->position.x, -300, 5);
}

TEST_F(InterfaceElement, SwappingStatesUndoesTheOldAndSetsUpTheNew) {
    ZQ_UI &panel = add_panel<ZQ_UI>(), &side = add_panel<ZQ_UI>();
    side.ref_STATE_LIST = {{.ID = "last", .ref_COMMAND = {"CHILD_ON,3"}}};
    panel.ref_STATE_LIST = {{.ID = "one", .ref_CONFIG = {{side, "last"}}, .ref_CHILDREN = {panel.ref_CHILDREN[0]}},
                            {.ID = "two", .ref_CHILDREN = {panel.ref_CHILDREN[1]}}};
    panel.LOAD_METADATA_state();
    side.LOAD_METADATA_state();
    // Clears the children first, so that those seen later come from the states.
    panel.COMMAND("CHILD_OFF_ALL");

    panel.STATE_SWAP("one");
    // An unknown name leaves the current state in force, including what it set up in side.
    panel.STATE_SWAP("unknown");
    EXPECT_EQ(shown_children(panel), "a");
    EXPECT_EQ(shown_children(side), "d");

    panel.STATE_SWAP("two");
    EXPECT_EQ(shown_children(panel), "b");
    EXPECT_TRUE(panel.shown());
    // State one brought side in through its config, so leaving that state hides side as a whole.
    EXPECT_FALSE(side.shown());
    EXPECT_EQ(panel.VAR_state_previous.ID, "one");
}

TEST_F(InterfaceElement, AnInsetMovesOnlyItsOwnEdge) {
    ZQ_UI& panel = add_panel<ZQ_UI>();
    panel.RT_setLeft(100);
    panel.RT_setRight(60);
    panel.RT_setTop(40);
    // The corners fit a canvas of 960 by 540: the right edge stands at 960 - 60 = 900 and the top
    // at 540 - 40 = 500. The bottom was given no inset and stays at 0.
    EXPECT_EQ(panel.ref_RT->screen_area(), (Area{{100, 0}, {900, 500}}));
}

TEST_F(InterfaceElement, TheProgressScreenHoldsItsSceneBackUntilTheBarIsFull) {
    bool built = false;
    scene.register_scene("harbour", [&](Scene&) { built = true; });
    auto& screen = scene.build([&]() -> ZQ_UI_LOADING& {
        auto& panel = add_panel<ZQ_UI_LOADING>();
        panel.ref_CHILDREN[0]->ref_SLIDER = panel.ref_CHILDREN[0]->object().add<Slider>();
        panel.ref_LOADING_WIDGET = scene.add_object().add<LoadingSpinner>();
        // A single tip makes the text checked below certain.
        panel.ref_TIPS = {"Mind the rocks"};
        panel.CONFIG_app_key = "harbour";
        return panel;
    });
    const auto text = [&](size_t child) { return screen.ref_CHILDREN[child]->ref_TEXT->text; };

    // The waits add up to 7.1, 9.6 and 10.6 seconds. The count stands at 99, then at 100 with the
    // scene still not built; the last second builds it and hides the screen.
    run_seconds(7.1f);
    EXPECT_EQ(text(1), "Mind the rocks");
    EXPECT_EQ(text(2), "Loading data..");
    EXPECT_EQ(text(3), "99");
    EXPECT_TRUE(screen.ref_LOADING_WIDGET->is_loading);

    run_seconds(2.5f);
    EXPECT_EQ(text(2), "Starting game..");
    EXPECT_EQ(text(3), "100");
    EXPECT_FALSE(built);

    run_seconds(1);
    EXPECT_TRUE(built);
    EXPECT_FALSE(screen.shown());
}

}  // namespace
}  // namespace brinehold
