#pragma once

#include <initializer_list>
#include <string>

#include "engine/widgets/widgets.h"
#include "game/ui/payment.h"
#include "stage/screens/kit/layout.h"
#include "stage/screens/kit/theme.h"

namespace brinehold {

class guage;
class guage_fish_size;
template <class T>
class Part;
/// A handle on one rectangle of a screen. It is cheap to copy, and good only while the screen is being built.
using Panel = Part<Rect>;

/// How loud a button is. A screen has one `primary`.
enum class Tone { primary, secondary, quiet, danger };

/// The canvas from back to front.
enum class ScreenLayer {
    backdrop,
    /// Areas for dragging the camera.
    touch,
    /// What is pinned to places in the world.
    markers,
    /// Screens over the sea and the map.
    hud,
    /// The main menu and the store.
    menu,
    /// What opens over a screen.
    window,
    top_bar,
    notices,
    strip,
    /// Advertisements and loading screens.
    cover,
};

/// What can be made inside a rectangle. In a row, column or card each new child takes the next place; in any other
/// rectangle it is centred, or fills it, until `at` says otherwise.
class PartMaker {
public:
    explicit PartMaker(Rect& rect) : rect_(&rect) {}

    Rect& rect() const { return *rect_; }
    Object& object() const { return rect_->object(); }

    // ---- Holders. A row or column is as large as its shown children if they all have a size, and otherwise takes
    // ---- the room that there is; children without a size share what is left. Hidden children give up their place.

    /// Empty, for placing things freely.
    Panel box(std::string name = {}) const;
    Panel row(float gap = theme::gap) const;
    Panel column(float gap = theme::gap) const;
    /// Takes up the slack, or so many units.
    Panel spacer(float length = 0) const;
    /// A padded column on a solid ground. `its_text` is the title.
    Panel card(std::string title = {}) const;
    Panel card(Anchor anchor, Vec2 size, std::string title = {}) const;
    /// A card for over the sea: see-through and more tightly padded.
    Panel glass() const;
    /// A padded column, a shade lighter than the card that it lies on.
    Panel tile() const;
    /// A rounded row for a read-out over the sea.
    Panel pill() const;
    /// Fills this rectangle with a shade that blocks fingers.
    Panel scrim() const;
    /// A centred card that pops up, with a close button that Escape presses. A height of 0 fits the contents.
    Panel dialog(Vec2 size, std::string title, Action<> close) const;
    /// The strip down the left of a menu, for `rail_tab`s.
    Panel rail() const;
    /// Fills another layer, and shows exactly while this does.
    Panel on_layer(ScreenLayer layer) const;
    /// Scrolls pooled rows (see `list_row`). This is the content, whose height the game sets; sizes go to the view.
    Part<Rect> list() const;
    /// Scrolls whatever is made in it, which must all have a height.
    Panel scroll_column(float gap = theme::gap) const;

    // ---- Text: one line, from the left, as wide as there is room

    Part<Text> text(std::string words, const theme::TextStyle& style) const;
    Part<Text> hero(std::string words = {}) const;
    Part<Text> title(std::string words = {}) const;
    Part<Text> heading(std::string words = {}) const;
    Part<Text> number(std::string words = {}) const;
    Part<Text> label(std::string words = {}) const;
    Part<Text> caption(std::string words = {}) const;
    /// Small capitals that name what follows.
    Part<Text> overline(std::string words = {}) const;
    /// Wraps, and takes the height that there is unless it is told to `fit`.
    Part<Text> paragraph(std::string words = {}, const theme::TextStyle& style = theme::body) const;
    /// A row with a name at the left and this, its value, at the right.
    Part<Text> stat(Sprite symbol, std::string name, std::string value = {}) const;
    /// A row of a coin and this, its amount.
    Part<Text> amount(Currency currency, std::string value = {}) const;
    Part<Text> amount(Sprite symbol, std::string value = {}) const;
    /// A word or a count on a coloured pill.
    Part<Text> badge(std::string words, Color ground = theme::brass) const;
    /// A key of the keyboard.
    Part<Text> key_cap(std::string words) const;

    // ---- Pictures

    /// Square. White unless tinted, so that a coloured picture keeps its colours.
    Part<Image> icon(Sprite sprite = {}, float side = 24) const;
    /// As large as there is room, keeping its shape.
    Part<Image> picture(Sprite sprite = {}) const;
    /// A plain rounded rectangle; a large radius makes a disc.
    Part<Image> shape(Color color, float radius = 0) const;
    /// A thin line across its row or column.
    Part<Image> divider() const;
    /// For the sprites of `ui_hud::get_star`.
    Part<Image> stars(float height = 18) const;
    /// A track with this as its fill.
    Part<Image> bar(Color color = theme::lagoon, float height = 10) const;
    Part<guage> gauge(std::string title = {}, Color color = theme::lagoon) const;
    /// A gauge whose name has the whole width and whose count stands beside its track, for a long name and count.
    Part<guage> wide_gauge(std::string title, Color color) const;
    Part<guage_fish_size> size_gauge(std::string title = {}) const;

    // ---- Controls. Each clicks, and is named after the last `BIND` that it is given. A sprite may be `{}`.

    Part<Button> button(Sprite symbol, std::string words, Action<> action, Tone tone = Tone::secondary) const;
    Part<Button> primary_button(Sprite symbol, std::string words, Action<> action) const;
    Part<Button> icon_button(Sprite symbol, Action<> action, Tone tone = Tone::secondary) const;
    /// "Refuel (coin) 25". `its_text` is the price.
    Part<Button> price_button(std::string words, Currency currency, std::string price, Action<> action,
                              Tone tone = Tone::primary) const;
    /// Round, for over the sea, with its name on a tag below. Give it another `size` for a main control.
    Part<Button> hud_button(Sprite symbol, std::string words, Action<> action, Tone tone = Tone::secondary) const;
    /// Escape presses these two.
    Part<Button> back_button(Action<> action) const;
    Part<Button> close_button(Action<> action) const;
    /// Makes this whole rectangle a button.
    Part<Button> tappable(Action<> action) const;
    /// `its_highlight` starts hidden.
    Part<Button> tab(Sprite symbol, std::string words, Action<> action) const;
    Part<Button> rail_tab(Sprite symbol, std::string words, Action<> action) const;

    /// A row with a switch at its right.
    Part<Toggle> toggle(std::string words, Action<bool> action) const;
    /// A button that stays lit while it is on.
    Part<Toggle> toggle_button(Sprite symbol, std::string words, Action<bool> action) const;
    Part<Toggle> hud_toggle(Sprite symbol, std::string words, Action<bool> action) const;
    Part<Slider> slider(Action<float> action, Color color = theme::lagoon) const;
    Part<Slider> vertical_slider(Action<float> action, Color color = theme::lagoon) const;
    Part<Joystick> joystick(float diameter = 140) const;
    Part<TextInput> text_input(std::string placeholder, Action<const std::string&> action) const;

    // ---- The pieces of what was made

    Part<Text> its_text() const;
    Part<Image> its_icon() const;
    Part<Image> its_highlight() const;

protected:
    PartMaker(Rect& rect, Rect& inside) : rect_(&rect), inside_(&inside) {}
    LayoutCell& cell() const;
    LayoutStack& stack() const;
    void resize(int axis, float length) const;
    void move_to(Anchor anchor, Vec2 inset) const;
    void fill_parent(float left, float bottom, float right, float top) const;
    void hug_text() const;
    void lay_ground(Color color, float radius, Color rim) const;
    void animate_entrance(float from_scale) const;
    void cancel_entrance() const;

private:
    Rect& add_cell(std::string name, Vec2 size) const;
    Panel add_stack(std::string name, int axis, float gap) const;

    Rect* rect_;
    /// Where children go, if not in `rect_`.
    Rect* inside_ = rect_;
};

/// A rectangle and the component that it is there for. It converts to a Ref to either, and to the rectangle's object.
template <class T>
class Part : public PartMaker {
public:
    Part(Rect& rect, T& component) : PartMaker(rect), component_(&component) {}
    Part(Rect& rect, Rect& inside, T& component) : PartMaker(rect, inside), component_(&component) {}
    explicit Part(Rect& rect)
        requires std::same_as<T, Rect>
        : Part(rect, rect) {}
    template <class Other>
        requires(std::same_as<T, Rect> && !std::same_as<Other, Rect>)
    Part(const Part<Other>& other) : Part(other.rect()) {}

    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    operator Ref<T>() const { return component_; }
    operator Ref<Object>() const { return object(); }
    /// Adds a component to the rectangle's object.
    template <class Added>
    Added& add() const {
        return object().template add<Added>();
    }

    // ---- Size and place

    Part width(float length) const { return resize(0, length), *this; }
    Part height(float length) const { return resize(1, length), *this; }
    Part size(float wide, float high) const { return width(wide).height(high); }
    /// Takes a share of the spare length of its row or column.
    Part grow(float share = 1) const { return cell().grow = share, *this; }
    /// A label becomes as wide as its text, a paragraph as high.
    Part fit() const { return hug_text(), *this; }
    /// Pins it to its parent, outside any row or column. The inset is inwards from the anchor's edges.
    Part at(Anchor anchor, Vec2 inset = Vec2{0}) const { return move_to(anchor, inset), *this; }
    /// Fills its parent less a margin, outside any row or column.
    Part stretch(float margin = 0) const { return stretch(margin, margin, margin, margin); }
    Part stretch(float left, float bottom, float right, float top) const {
        return fill_parent(left, bottom, right, top), *this;
    }
    /// Fills the screen below the top bar, less the margin.
    Part below_top_bar() const {
        return stretch(theme::margin, theme::margin, theme::margin, theme::top_bar_height + theme::margin);
    }

    // ---- Rows and columns

    Part padding(float sides, float ends) const { return stack().padding = {sides, ends}, *this; }
    Part gap(float length) const { return stack().gap = length, *this; }
    Part pack(Pack where) const { return stack().pack = where, *this; }
    Part keep_places() const { return stack().keeps_places = true, *this; }

    // ---- Looks

    /// Lays a rounded ground under everything in it, which blocks fingers.
    Part ground(Color color, float radius = theme::control_radius, Color rim = Color::clear) const {
        return lay_ground(color, radius, rim), *this;
    }
    Part color(Color tint) const { return component_->color = tint, *this; }
    Part centred() const { return component_->align = Align::centre, *this; }
    Part right() const { return component_->align = Align::right, *this; }
    /// Text: halfway down its rectangle.
    Part middle() const { return component_->vertical_align = VerticalAlign::middle, *this; }
    /// Text: for straight over the sea.
    Part shadowed() const { return component_->shadow = theme::abyss.with_alpha(0.85f), *this; }
    Part hidden() const { return object().hide(), *this; }
    /// Each time that it is shown it fades in, or pops up.
    Part fades_in() const { return animate_entrance(1), *this; }
    Part pops_up() const { return animate_entrance(0.92f), *this; }
    Part appears_at_once() const { return cancel_entrance(), *this; }

    // ---- Controls

    /// Another handler for a button, after those that it has.
    Part then(Action<> action) const { return component_->on_click.add(std::move(action)), *this; }
    Part keys(std::initializer_list<Key> pressed_by) const { return component_->keys = pressed_by, *this; }
    /// For a control that no `BIND` names.
    Part named(std::string name) const { return component_->control_name = std::move(name), *this; }

private:
    T* component_;
};

}  // namespace brinehold
