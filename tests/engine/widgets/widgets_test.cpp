/*
 * Plays fingers, keys, wheel and typed text into a test scene and checks how the widgets answer.
 * Handlers append words to one log, so a single comparison covers what fired, in which order and
 * how often. Input takes effect when frames run, so the tests run some between sending it and
 * reading the log. Screen coordinates start at the bottom left, with y going up.
 */
#include "engine/widgets/widgets.h"

#include <SDL.h>

#include <utility>

#include "engine/backend/system_device.h"
#include "engine/widgets/canvas.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct Widgets : SceneTest {
    Canvas& canvas = scene.system<Canvas>();
    std::string events;

    /// Centred on a pixel.
    template <class T>
    T& add(Vec2 centre, Vec2 size = {100, 100}) {
        Rect& rect = canvas.root().add_child().place(Vec2{0}, centre, size);
        // place leaves the pivot at the anchor, here the bottom left corner. Moved to the middle,
        // a widget 100 wide at x 100 covers 50 to 150.
        rect.pivot = Vec2{0.5f};
        return rect.object().add<T>();
    }
    Button& noted(Button& button) {
        button.on_press.add([this] { events += "press "; });
        button.on_click.add([this] { events += "click "; });
        return button;
    }
    void stroke(std::initializer_list<Vec2> path) {
        player.finger_down(0, *path.begin());
        // The first point is visited again here, so a path of one point is a tap held for two
        // frames. The comma makes run_frames part of the loop body.
        for (const Vec2 point : path) player.finger_move(0, point), run_frames(2);
        player.finger_up(0, *(path.end() - 1));
        run_frames(1);
    }
    // Empties the log, so the next read reports only what came after.
    std::string read() { return std::exchange(events, ""); }
};

TEST_F(Widgets, RectanglesKeepTheirAnchorsOnEveryScreen) {
    Rect& corner = canvas.root().add_child().stretch(10).add_child().place({1, 1}, {-10, 0}, {100, 50});
    // The canvas scales by the smaller of width / 960 and height / 540. At 2400 x 1080 that is 2,
    // not 2.5: the canvas is 1200 wide, the corner ends at 1200 - 10 - 10 = 1180, and 1180 * 2 is
    // 2360.
    const std::pair<Vec2, Area> cases[] = {{{960, 540}, {{840, 480}, {940, 530}}},
                                           {{3840, 2160}, {{3360, 1920}, {3760, 2120}}},
                                           {{960, 720}, {{840, 660}, {940, 710}}},
                                           {{2400, 1080}, {{2160, 960}, {2360, 1060}}}};
    for (const auto& [screen, expected] : cases) {
        player.resize(screen);
        EXPECT_EQ(corner.screen_area(), expected);
    }
    corner.set_screen_position({300, 200});
    EXPECT_EQ(corner.screen_position(), Vec2(300, 200));
}

TEST_F(Widgets, AButtonClicksOnlyForAFingerThatCanReachItAndLiftsOnIt) {
    Button& button = noted(add<Button>({100, 100}));
    stroke({{100, 100}});
    EXPECT_EQ(read(), "press click ");
    stroke({{100, 100}, {400, 100}});
    EXPECT_EQ(read(), "press ");

    button.interactable = false;
    stroke({{100, 100}});
    button.interactable = true;
    // Added after the button, this child lies over it and takes the finger.
    canvas.root().add_child().blocks_pointer = true;
    stroke({{100, 100}});
    EXPECT_EQ(read(), "");
}

TEST_F(Widgets, AHeldButtonGetsItsReleaseThoughItIsHiddenMeanwhile) {
    Button& button = noted(add<Button>({100, 100}));
    button.keys = {Key::space};
    button.on_release.add([this] { events += "release "; });
    player.set_key(Key::space, true);
    run_frames(3);
    // Hidden while the key is down, the button still has to send its release, but no click.
    button.hide();
    player.set_key(Key::space, false);
    run_frames(1);
    EXPECT_EQ(read(), "press release ");
}

TEST_F(Widgets, TogglesAndSlidersFireOnlyOnChangeEvenFromCodeWhileHidden) {
    auto& toggle = add<Toggle>({100, 100});
    auto& slider = add<Slider>({300, 100});
    auto& picker = add<ColorPicker>({500, 100});
    auto& field = add<TextInput>({700, 100});
    toggle.on_change.add([this](bool on) { events += on ? "on " : "off "; });
    slider.on_change.add([this](float value) { events += std::to_string(int(value * 100)) + " "; });
    picker.on_change.add([this](Color) { events += "picked "; });
    field.on_change.add([this](const std::string& text) { events += text + " "; });

    // The slider covers 250 to 350, so 275 sets it to a quarter.
    stroke({{275, 100}});
    stroke({{480, 120}});
    stroke({{700, 100}});
    // The first backspace meets an empty field and fires nothing; the second removes the ø as one
    // letter though it is two bytes. It all lands in one frame, hence one event.
    player.type("\bÅsø\be");
    run_frames(1);
    EXPECT_EQ(read(), "25 picked Åse ");

    canvas.root().hide();
    // The second round changes nothing and stays silent. 7 is cut to the maximum of 1, which is
    // logged as 100.
    for (int twice = 0; twice < 2; ++twice) toggle.set_on(true), slider.set_value(7);
    slider.set_value_silently(0);
    picker.set_color(Color::red);
    field.set_text("Tern");
    EXPECT_EQ(read(), "on 100 ");
}

TEST_F(Widgets, KeysStopALeverAtNeutral) {
    auto& lever = add<Slider>({100, 100});
    lever.min_value = -1;
    lever.less_keys = {Key::s};
    lever.set_value(0.5f);
    // Falling from 0.5, the lever waits at 0 for as long as the key is held; a new press takes it
    // on to -1.
    for (const float expected : {0.0f, -1.0f}) {
        player.set_key(Key::s, true);
        run_seconds(2);
        player.set_key(Key::s, false);
        run_frames(1);
        EXPECT_EQ(lever.value(), expected);
    }
}

TEST_F(Widgets, DraggingARowScrollsItsListInsteadOfClickingAndContentIsClampedBack) {
    auto& list = add<ScrollView>({100, 100}, {200, 200});
    list.content = list.rect().add_child().place({0.5f, 1}, Vec2{0}, {200, 500});
    noted(list.content->add_child().object().add<Button>());
    stroke({{100, 50}, {100, 150}});
    EXPECT_EQ(read(), "press ");
    run_seconds(3);
    EXPECT_GT(list.content->position.y, 110) << "a fling carries on";

    list.content->position.y = -500;
    run_frames(1);
    EXPECT_EQ(list.content->position.y, 0);
    player.hover({100, 100});
    player.turn_wheel(-20);
    run_frames(1);
    // 500 of content in a view of 200 can move by 300 at most.
    EXPECT_EQ(list.content->position.y, 300);
    EXPECT_EQ(player.wheel_pinch(), 0);
    // The content now reaches up to y 500, but the view ends at 200.
    EXPECT_EQ(canvas.control_at({100, 250}), nullptr) << "what is clipped cannot be hit";
}

TEST_F(Widgets, AnAreaKnowsOfAFingerInItsFirstFrameUnlessAButtonIsOnTop) {
    auto& area = add<PointerArea>({200, 200}, {400, 400});
    add<Button>({100, 100});
    area.on_enter.add([this] { events += "enter "; });
    area.on_exit.add([this] { events += "exit "; });
    stroke({{100, 100}});
    player.finger_down(0, {300, 300});
    run_frames(1);
    EXPECT_EQ(read(), "enter ");
    player.finger_up(0, {300, 300});
    run_frames(1);
    EXPECT_EQ(read(), "exit ");
}

TEST_F(Widgets, AStickIsReleasedBeforeItSpringsBackAndAKnobCountsTurns) {
    auto& stick = add<Joystick>({100, 100});
    stick.handle = stick.rect().add_child().place(Vec2{0.5f}, Vec2{0}, {20, 20});
    Vec2 at_release;
    // Read inside the handler, since the stick springs back to zero afterwards.
    stick.on_release.add([&] { at_release = stick.value(); });
    stroke({{100, 100}, {100, 0}});
    EXPECT_EQ(at_release, Vec2(0, -1));
    run_seconds(1);
    EXPECT_EQ(stick.value(), Vec2(0));

    auto& knob = add<Knob>({400, 100});
    knob.set_value(2);
    // Five quarter turns clockwise from the top add 1.25 to the 2 already set; the angle alone
    // would not show the full turn.
    stroke({{400, 140}, {440, 100}, {400, 60}, {360, 100}, {400, 140}, {440, 100}});
    EXPECT_NEAR(knob.value(), 3.25f, 1e-4f);
}

TEST_F(Widgets, TextWrapsThenShrinksAndOnlyThenOverflows) {
    auto& label = add<Text>({200, 200}, {200, 20});
    label.text = "Gulls follow the boats that carry the most fish home";
    label.wraps = true;
    EXPECT_EQ(label.preferred_height(), 3 * 18 * label.line_height);
    EXPECT_TRUE(label.overflows());
    label.rect().size.y = 36;
    EXPECT_FALSE(label.overflows());
    for (const DrawList::Vertex& vertex : canvas.paint().vertices)
        EXPECT_TRUE(label.rect().screen_area().grown(2).contains(vertex.position));
}

TEST_F(Widgets, TheSystemsFingersAndSensorReachTheGame) {
    SystemDevice system;
    noted(add<Button>({96, 54}));
    auto& lever = add<Slider>({480, 270});
    // SDL gives finger positions from 0 to 1 with y going down, so 0.1, 0.9 on a 960 x 540 screen
    // is 96, 54. The two fingers below overlap in time and must be kept apart by id.
    const auto push_finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y};
        SDL_PushEvent(&event);
    };
    push_finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f);
    push_finger(SDL_FINGERDOWN, 77, 0.1f, 0.9f);
    push_finger(SDL_FINGERMOTION, 900, 0.9f, 0.5f);
    push_finger(SDL_FINGERUP, 77, 0.1f, 0.9f);
    SDL_Event tilt{};
    // Minus half of gravity arrives as plus 0.5: the reading is negated and counted in units of
    // gravity.
    tilt.sensor = {.type = SDL_SENSORUPDATE, .data = {-SDL_STANDARD_GRAVITY / 2, 0, 0}};
    SDL_PushEvent(&tilt);

    EXPECT_FALSE(player.has_tilt_sensor());
    ASSERT_TRUE(system.poll(player));
    run_frames(2);
    EXPECT_EQ(read(), "press click ");
    EXPECT_EQ(lever.value(), 1);
    EXPECT_EQ(player.acceleration().x, 0.5f);
}

}  // namespace
}  // namespace brinehold
