// The kit's buttons, toggles, sliders and inputs.
#include "engine/widgets/icons.h"
#include "game/core/audio_manager.h"
#include "stage/screens/kit/art.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/kit/panel.h"

namespace brinehold {
namespace {

// A corner radius far above half the size of the controls here, to give discs and pills whatever
// their size.
constexpr float round = 1000;

// The face shades from `top` to `bottom`, `rim` is its outline, and `ink` colours the symbol and
// words on it.
struct Paint {
    Color top, bottom, rim, ink;
};

Paint paint_of(Tone tone) {
    switch (tone) {
        case Tone::primary: return {Color::hex(0xffd272), Color::hex(0xeea32c), Color::hex(0xffe7b0), theme::abyss};
        case Tone::secondary: return {theme::steel, Color::hex(0x1b4463), Color::hex(0x4c83a8), theme::foam};
        case Tone::danger: return {Color::hex(0xb8433a), Color::hex(0x922e2a), Color::hex(0xdc7266), theme::foam};
        // Quiet leaves the switch for the return below, which also gives a value that is none of
        // the tones a usable paint.
        case Tone::quiet: break;
    }
    return {theme::glass, theme::glass, theme::line, theme::foam};
}

void click() {
    // Without an audio manager the press is silent, and the control still works.
    if (AudioManager::instance) AudioManager::instance->Play("fx_click", 1);
}

// Lays two shapes over the control, the shaded face and then an outline 1.5 wide, so that the
// outline is not covered. Whatever is added afterwards lies on top, so callers add the face before
// symbols and words. `ink` is not used here.
void add_face(Panel control, const Paint& paint, float radius) {
    control.shape(paint.top, radius).stretch()->bottom_color = paint.bottom;
    control.shape(paint.rim, radius).stretch()->rim = 1.5f;
}

/// Coins and other coloured pictures keep their colours.
Part<Image> add_symbol(Panel control, const Sprite& symbol, Color ink, float side = 24) {
    // A tint of white leaves a picture as it was drawn. With the ink instead, a coin would be dyed
    // in the colour of the words.
    const auto image = control.icon(symbol, side).color(art::takes_tint(symbol) ? ink : Color::white);
    image.object().name = "its icon";
    return image;
}

Part<Text> add_words(Panel control, std::string words, Color ink, float size = theme::button.size) {
    const auto label = control.text(std::move(words), {theme::button.font, size, ink}).centred().fit();
    label.object().name = "its text";
    return label;
}

// Starts hidden, with the brass outline as its child, so that showing or hiding the glow takes the
// outline along. Callers add it before the symbol and words, to lie behind them. Toggles use it as
// their on mark.
Part<Image> add_highlight(Panel control, float radius) {
    const auto glow = control.shape(theme::steel.with_alpha(0.75f), radius).stretch().hidden();
    glow.shape(theme::brass, radius)->rim = 2;
    glow.object().name = "its highlight";
    return glow;
}

/// A row for a control's symbol and words.
Panel add_body(const PartMaker& parent, const Paint& paint) {
    const Panel body = parent.row().height(theme::touch).padding(theme::padding, 0).pack(Pack::centre);
    add_face(body, paint, theme::control_radius);
    return body;
}

void add_symbol_and_words(Panel body, const Sprite& symbol, std::string words, Color ink) {
    if (symbol) add_symbol(body, symbol, ink);
    // A symbol alone makes a square as wide as a control is high. This replaces the padding set
    // before, so callers must set theirs first. With neither symbol nor words the label is still
    // added, empty, and can be given its text later.
    if (symbol && words.empty())
        body.width(theme::touch).padding(0, 0);
    else
        add_words(body, std::move(words), ink);
}

// Makes a disc with the symbol on it and, if there are words, a small tag across its lower edge.
// Returns the outer body, which takes the press, so disc and tag work as one control.
Panel add_hud_body(const PartMaker& parent, const Sprite& symbol, std::string words, Tone tone) {
    Paint paint = paint_of(tone);
    // On the HUD the secondary tone has a see-through face of its own instead of the steel one
    // that ordinary buttons get.
    if (tone == Tone::secondary) paint = {theme::hull.with_alpha(0.92f), theme::glass, theme::mist, theme::foam};
    const Panel body = parent.box("hud button").size(64, 64);
    // The disc stands clear of the bottom, so that the tag stays inside the control.
    const Panel disc = words.empty() ? body.box() : body.box().stretch(3, 6, 3, 0);
    add_face(disc, paint, round);
    add_highlight(disc, round);
    Rect& picture = add_symbol(disc, symbol, paint.ink).stretch().rect();
    // The anchors are fractions of the disc, so the symbol fills 52 hundredths of it at any size:
    // from 0.24 to 0.76 without a tag. With one, it moves by 0.04 along the height.
    picture.anchor_min = {0.24f, words.empty() ? 0.24f : 0.28f};
    picture.anchor_max = picture.anchor_min + 0.52f;
    if (words.empty()) return body;

    constexpr float tag_padding = 6;
    const Panel tag = body.row().height(20).padding(tag_padding, 0).at(Anchor::bottom);
    // Lets a press on the tag through to the button behind it.
    tag.ground(theme::abyss, round, paint.rim.with_alpha(0.5f))->blocks_pointer = false;
    // The words are moved away here, so their emptiness has to be tested before this point. Text
    // 52 wide gives 52 + 12 = 64 and fits the body as it is, while text 78 wide gives 90 and goes
    // on to the widening below.
    const float tag_width =
        add_words(tag, std::move(words), theme::foam, theme::tag.size)->preferred_width() + 2 * tag_padding;
    if (tag_width <= body.rect().size.x) return body;

    // A long name widens the button, so that its tag keeps off its neighbours, and the disc stays round.
    body.width(tag_width);
    every_frame(body, [&button = body.rect(), &face = disc.rect()] {
        const Vec2 room = button.extent();
        // The disc is stretched over the button, so its size is the difference from the button's
        // width. In a button of 90 by 64 that is min(58, 84) - 90 = -32, which leaves a disc 58
        // wide. It is worked out again each frame, as the layout may change the button's size.
        face.size.x = std::min(room.y - 6, room.x - 6) - room.x;
    });
    return body;
}

// Puts the Toggle on the body, so that the whole control takes the press, and gives it the part
// that marks it as on. `toggle` adds an off mark as well, for its switch.
Part<Toggle> make_toggle(Panel body, Ref<Object> on_mark, Action<bool> action) {
    auto& toggle = body.add<Toggle>();
    toggle.on_mark = on_mark;
    // The game also sets toggles from code, which is silent.
    toggle.on_press.add(click);
    toggle.on_change.add(std::move(action));
    return {body.rect(), toggle};
}

Part<Slider> make_slider(Panel body, bool vertical, Action<float> action, Color color) {
    constexpr float grip = 28, groove = 10;
    auto& slider = body.add<Slider>();
    slider.vertical = vertical;
    const Panel track = body.shape(theme::abyss, round)
                            .size(vertical ? groove : 0, vertical ? 0 : groove)
                            .at(Anchor::centre, vertical ? Vec2{0, grip / 2} : Vec2{grip / 2, 0});
    track.shape(theme::line, round)->rim = 1;
    slider.track = track;
    // The fill is made before the handle, so the handle covers its end.
    slider.fill = track.shape(color, round).rect();
    const Panel handle = track.box("handle").size(grip, grip);
    add_face(handle, {theme::foam, theme::mist, theme::abyss, {}}, round);
    slider.handle = handle;
    slider.on_change.add(std::move(action));
    return {body.rect(), slider};
}

}  // namespace

Part<Button> PartMaker::tappable(Action<> action) const {
    auto& control = object().add<Button>();
    // The sound comes before the action, so it is heard even if the action closes the screen that
    // holds this button.
    control.on_click.add(click);
    control.on_click.add(std::move(action));
    return {*rect_, control};
}

// Draws the body first and then makes that same body tappable, so the returned Part refers to the
// whole button and not to its symbol or words.
Part<Button> PartMaker::button(Sprite symbol, std::string words, Action<> action, Tone tone) const {
    const Paint paint = paint_of(tone);
    const Panel body = add_body(*this, paint);
    add_symbol_and_words(body, symbol, std::move(words), paint.ink);
    return body.tappable(std::move(action));
}

Part<Button> PartMaker::primary_button(Sprite symbol, std::string words, Action<> action) const {
    return button(std::move(symbol), std::move(words), std::move(action), Tone::primary);
}

Part<Button> PartMaker::icon_button(Sprite symbol, Action<> action, Tone tone) const {
    // Having no words makes the button square, by way of add_symbol_and_words.
    return button(std::move(symbol), {}, std::move(action), tone);
}

Part<Button> PartMaker::price_button(std::string words, Currency currency, std::string price, Action<> action,
                                     Tone tone) const {
    const Paint paint = paint_of(tone);
    const Panel body = add_body(*this, paint).gap(6);
    // The verb gets a name of its own, so that "its text" is left to the price alone and a search
    // by that name cannot find the wrong label.
    if (!words.empty()) add_words(body, std::move(words), paint.ink).object().name = "verb";
    add_symbol(body, art::coin(currency), paint.ink);
    add_words(body, std::move(price), paint.ink);
    return body.tappable(std::move(action));
}

Part<Button> PartMaker::hud_button(Sprite symbol, std::string words, Action<> action, Tone tone) const {
    return add_hud_body(*this, symbol, std::move(words), tone).tappable(std::move(action));
}

Part<Button> PartMaker::back_button(Action<> action) const {
    // The Back key presses this button too. close_button binds the same key.
    return icon_button(icon::arrow_left, std::move(action)).keys({Key::back});
}

Part<Button> PartMaker::close_button(Action<> action) const {
    return icon_button(icon::close, std::move(action), Tone::quiet).keys({Key::back});
}

// The highlight starts hidden and is not shown here. A tab is a plain Button that keeps no state,
// so marking the chosen one is left to whoever owns the tabs.
Part<Button> PartMaker::tab(Sprite symbol, std::string words, Action<> action) const {
    const Panel body = add_body(*this, paint_of(Tone::quiet)).padding(theme::margin, 0);
    add_highlight(body, theme::control_radius);
    add_symbol_and_words(body, symbol, std::move(words), theme::foam);
    return body.tappable(std::move(action));
}

Part<Button> PartMaker::rail_tab(Sprite symbol, std::string words, Action<> action) const {
    // Built without add_body, so it has no face of its own, and the symbol stands above the words.
    const Panel body = column(2).height(62).padding(4, 0).pack(Pack::centre);
    add_highlight(body, theme::control_radius);
    add_symbol(body, symbol, theme::foam, 26);
    add_words(body, std::move(words), theme::foam, theme::tag.size);
    return body.tappable(std::move(action));
}

Part<Toggle> PartMaker::toggle(std::string words, Action<bool> action) const {
    const Panel body = row().height(theme::touch);
    body.label(std::move(words)).object().name = "its text";
    const Panel track = body.box("switch").size(50, 28);
    // Draws the whole switch in one position, ground and knob together. The knob of 22 in a track
    // of 28 leaves (28 - 22) / 2 = 3 on each side, the same as its distance from the end.
    const auto add_position = [&](Color ground, Color knob, Anchor side) {
        const Panel position = track.shape(ground, round);
        position.shape(theme::line, round)->rim = 1;
        position.shape(knob, round).size(22, 22).at(side, {3, 0});
        return position;
    };
    const Panel off = add_position(theme::abyss, theme::mist, Anchor::left);
    // Both positions lie in the same place on the track, and the Toggle is given them as its
    // marks. The off mark has to be set as well, as make_toggle takes just the on mark.
    const auto control = make_toggle(body, add_position(theme::brass, theme::abyss, Anchor::right), std::move(action));
    control->off_mark = off;
    return control;
}

Part<Toggle> PartMaker::toggle_button(Sprite symbol, std::string words, Action<bool> action) const {
    // The narrower padding is set before the symbol and words are added, because a symbol alone
    // resets it to none.
    const Panel body = add_body(*this, paint_of(Tone::quiet)).padding(theme::margin, 0);
    const auto lit = add_highlight(body, theme::control_radius);
    add_symbol_and_words(body, symbol, std::move(words), theme::foam);
    return make_toggle(body, lit, std::move(action));
}

Part<Toggle> PartMaker::hud_toggle(Sprite symbol, std::string words, Action<bool> action) const {
    const Panel body = add_hud_body(*this, symbol, std::move(words), Tone::secondary);
    // Uses the highlight that add_hud_body laid over the disc as the on mark, in a stronger blue
    // than its usual steel.
    return make_toggle(body, body.its_highlight().color(Color::hex(0x1d7396)), std::move(action));
}

Part<Slider> PartMaker::slider(Action<float> action, Color color) const {
    // Fixes the size across the groove alone. The caller or the layout around it has to give the
    // length, and the same goes for the height of vertical_slider.
    return make_slider(box("slider").height(theme::touch), false, std::move(action), color);
}

Part<Slider> PartMaker::vertical_slider(Action<float> action, Color color) const {
    return make_slider(box("slider").width(theme::touch), true, std::move(action), color);
}

Part<Joystick> PartMaker::joystick(float diameter) const {
    const Panel body = box("joystick").size(diameter, diameter);
    const Color well = theme::glass.with_alpha(0.55f);
    // The same colour at top and bottom makes a flat face, and the empty ink is fine because
    // add_face does not read it.
    add_face(body, {well, well, theme::mist.with_alpha(0.7f), {}}, round);
    const Panel handle = body.box("handle").size(diameter * 0.42f, diameter * 0.42f);
    add_face(handle, paint_of(Tone::primary), round);
    auto& stick = body.add<Joystick>();
    stick.handle = handle;
    // For a diameter of 100 the handle is 42 across and the radius 36. With its centre 36 out, the
    // handle reaches 36 + 21 = 57, a little over the edge at 50, so leave some room around the
    // stick.
    stick.radius = diameter * 0.36f;
    return {body.rect(), stick};
}

Part<TextInput> PartMaker::text_input(std::string placeholder, Action<const std::string&> action) const {
    const Panel body = box("text input").height(theme::touch).ground(theme::abyss, theme::control_radius, theme::line);
    auto& input = body.add<TextInput>();
    // The placeholder and the typed text have the same margins, so the text starts exactly where
    // the placeholder stood. The 40 on the right keeps both clear of the pencil.
    input.placeholder = body.label(std::move(placeholder)).color(theme::mist).stretch(theme::margin, 0, 40, 0);
    input.label = body.label().stretch(theme::margin, 0, 40, 0);
    body.icon(icon::pencil, 20).color(theme::mist).at(Anchor::right, {theme::margin, 0});
    input.on_change.add(std::move(action));
    return {body.rect(), input};
}

}  // namespace brinehold
