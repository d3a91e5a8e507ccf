/*
 * Builds the rectangles that screens are made of and the holders that arrange them. Nearly every
 * part goes through `add_cell`, which gives the new child a LayoutCell and enters it in the stack
 * of the rectangle it is made in, if there is one. Sizing calls then edit that cell, while `at`
 * and `stretch` take it out of the stack's hands. A handle may have two rectangles: sizes and
 * grounds go to the outer one, new children and stack settings to the inner one.
 */
#include "stage/screens/kit/panel.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace brinehold {
namespace {

// Far more than half a pill's height, so the ends stay round when it is given another height.
constexpr float pill_radius = 1000;
// Room kept free at the right of a list's content for the scroll thumb.
constexpr float scroll_gutter = 10;

/// Fades and scales its rectangle in whenever it is shown.
class Entrance : public Widget {
public:
    float from_scale = 1;

    void on_enable() override {
        // A change of screen hides everything and shows much of it again at once, which must not flicker.
        if (scene().frame_count() != hidden_in_frame_) progress_ = 0;
        // Applied at once, so that the first frame does not show it at full opacity.
        pose();
    }
    void on_disable() override { hidden_in_frame_ = scene().frame_count(); }
    void on_animate() override {
        if (progress_ >= 1) return;
        // Unscaled time lets it finish while the game is paused or slowed. A frame of 0.018 s adds
        // 0.1, so ten such frames complete it.
        progress_ += scene().unscaled_frame_time() / seconds;
        pose();
    }

private:
    static constexpr float seconds = 0.18f;

    void pose() {
        rect().opacity = eased(Ease::out_quad, progress_);
        // `out_back` runs a little past its end before settling, which gives the pop. A scale of 1
        // leaves the object's own scale alone.
        if (from_scale != 1) object().set_local_scale(from_scale + (1 - from_scale) * eased(Ease::out_back, progress_));
    }

    float progress_ = 0;
    int hidden_in_frame_ = -1;
};

/// Keeps a scroll view's content as high as the column in it.
class ScrollHeight : public Widget {
public:
    Ref<LayoutStack> column;

    // Sets the height on showing as well, without waiting for the first update.
    void on_enable() override { on_update(); }
    void on_update() override { rect().size.y = column->wanted(1); }
};

/// Under the rectangle's contents, and over the backings that it already has.
Image& add_backing(Rect& rect, Color color, float radius) {
    const auto& children = rect.object().children();
    // Counted before the new one is added, so the count is its index: a fill gets 0 and the rim
    // laid after it gets 1, both ahead of the contents. Backings have no LayoutCell and take no
    // place in a row or column.
    const auto grounds = std::ranges::count_if(children, [](const Object* child) { return child->name == "ground"; });
    Image& image = rect.add_child("ground").object().add<Image>();
    image.color = color;
    image.corner_radius = radius;
    image.object().set_sibling_index(int(grounds));
    return image;
}

template <class T>
Part<T> piece_named(const Object& whole, const char* name) {
    Object* piece = whole.find_child(name);
    // A missing piece stops the building of the screen with the object's path in the message.
    if (!piece) throw std::logic_error(whole.path() + " has no " + name);
    return {*piece->widget(), piece->get<T>()};
}

}  // namespace

// ---- Sizing and placing

LayoutCell& PartMaker::cell() const {
    LayoutCell* found = object().find<LayoutCell>();
    return found ? *found : object().add<LayoutCell>();
}

LayoutStack& PartMaker::stack() const { return inside_->object().get<LayoutStack>(); }

Rect& PartMaker::add_cell(std::string name, Vec2 size) const {
    Rect& child = inside_->add_child(std::move(name));
    auto& added = child.object().add<LayoutCell>();
    added.size = size;
    added.place();
    // Order of creation is order of place. In a rectangle without a stack the child stays where
    // `place` put it.
    if (auto* flow = inside_->object().find<LayoutStack>()) {
        added.owner = flow;
        flow->cells.push_back(added);
    }
    return child;
}

Panel PartMaker::add_stack(std::string name, int axis, float gap) const {
    const Panel panel(add_cell(std::move(name), Vec2{0}));
    auto& added = panel.add<LayoutStack>();
    added.axis = axis;
    added.gap = gap;
    // Linked both ways: the cell asks the stack how much its contents need, and the stack has the
    // cell follow them before arranging.
    added.own_cell = panel.cell();
    added.own_cell->stack = added;
    return panel;
}

void PartMaker::resize(int axis, float length) const {
    LayoutCell& own = cell();
    own.size[axis] = length;
    // `grow` overrides a fixed size, so it is cleared for the size to count. Call `grow` after
    // `width` or `height` if both are wanted.
    if (own.owner && own.owner->axis == axis) own.grow = 0;
    own.place();
}

void PartMaker::move_to(Anchor anchor, Vec2 inset) const {
    LayoutCell& own = cell();
    // Without an owner the stack no longer moves it or keeps room for it.
    own.owner = nullptr;
    own.anchor = anchor;
    own.inset = inset;
    own.place();
}

void PartMaker::fill_parent(float left, float bottom, float right, float top) const {
    LayoutCell& own = cell();
    own.owner = nullptr;
    own.anchor.reset();
    // An earlier anchor may have left the pivot at an edge. Setting a width or height after this
    // calls `place`, which replaces the margins.
    rect_->pivot = Vec2{0.5f};
    rect_->stretch(left, bottom, right, top);
}

void PartMaker::hug_text() const {
    // Looks only at the part's own object, so on a holder that merely contains a label it does
    // nothing.
    if (Text* words = object().find<Text>()) cell().hugged = words;
}

void PartMaker::lay_ground(Color color, float radius, Color rim) const {
    // A clear ground adds nothing and leaves pointer blocking as it was; a rim alone does not
    // block either.
    if (color.a > 0) {
        add_backing(*rect_, color, radius);
        rect_->blocks_pointer = true;
    }
    if (rim.a > 0) add_backing(*rect_, rim, radius).rim = 1.5f;
}

void PartMaker::animate_entrance(float from_scale) const {
    // Reuses the component, so calling `pops_up` after `fades_in` changes the scale and does not
    // add a second animation.
    Entrance* found = object().find<Entrance>();
    (found ? *found : object().add<Entrance>()).from_scale = from_scale;
}

void PartMaker::cancel_entrance() const { object().get<Entrance>().set_enabled(false); }

Part<Text> PartMaker::its_text() const { return piece_named<Text>(object(), "its text"); }
Part<Image> PartMaker::its_icon() const { return piece_named<Image>(object(), "its icon"); }
Part<Image> PartMaker::its_highlight() const { return piece_named<Image>(object(), "its highlight"); }

// ---- Holders

Panel PartMaker::box(std::string name) const { return Panel(add_cell(std::move(name), Vec2{0})); }
Panel PartMaker::row(float gap) const { return add_stack("row", 0, gap); }
Panel PartMaker::column(float gap) const { return add_stack("column", 1, gap); }

Panel PartMaker::spacer(float length) const {
    const Panel empty(add_cell("spacer", Vec2{length}));
    // Its length is set on both axes; the flag keeps it from adding to the thickness of its stack.
    empty.cell().spacer = true;
    return empty;
}

Panel PartMaker::card(std::string title) const {
    const Panel panel = column().padding(theme::padding, theme::padding);
    panel.ground(theme::deep, theme::card_radius, theme::line.with_alpha(0.6f));
    // With an empty title there is no label, and `its_text` throws.
    if (!title.empty()) panel.title(std::move(title)).object().name = "its text";
    return panel;
}

Panel PartMaker::card(Anchor anchor, Vec2 size, std::string title) const {
    return card(std::move(title)).size(size.x, size.y).at(anchor);
}

Panel PartMaker::glass() const {
    return column(6).padding(12, 10).ground(theme::glass, theme::card_radius, theme::foam.with_alpha(0.16f));
}

Panel PartMaker::tile() const { return column(6).padding(12, 10).ground(theme::hull); }

Panel PartMaker::pill() const {
    return row(6).height(36).padding(14, 0).ground(theme::glass, pill_radius, theme::foam.with_alpha(0.16f));
}

Panel PartMaker::scrim() const {
    const Panel shade = shape(theme::abyss.with_alpha(0.66f)).stretch();
    shade->blocks_pointer = true;
    return shade;
}

Panel PartMaker::dialog(Vec2 size, std::string title, Action<> close) const {
    const Panel panel = column(theme::margin).padding(20, theme::padding).size(size.x, size.y).at(Anchor::centre);
    panel.ground(theme::deep, theme::card_radius, theme::brass.with_alpha(0.75f)).pops_up();
    const Panel header = panel.row();
    // The title has no width and takes the rest of the header, which pushes the close button to
    // the right end.
    header.title(std::move(title)).object().name = "its text";
    if (close) header.close_button(std::move(close));
    return panel;
}

Panel PartMaker::rail() const {
    const Panel strip = column().padding(theme::gap, theme::margin).stretch();
    // Turns the stretched rectangle into a strip along the left edge. Its height is the parent's
    // less the top bar, and moving the centre down by half the bar leaves the gap at the top: with
    // a bar of 60 in a height of 600 it is 540 high and 30 lower. It has no anchor, so arranging
    // its contents does not undo this.
    strip->anchor_max.x = 0;
    strip->size = {theme::rail_width, -theme::top_bar_height};
    strip->position = {theme::rail_width / 2, -theme::top_bar_height / 2};
    return strip.ground(theme::abyss.with_alpha(0.8f), 0);
}

Part<Rect> PartMaker::list() const {
    const Panel view = box("list");
    auto& scroll = view.add<ScrollView>();
    Rect& content = view->add_child("content");
    content.anchor_min = {0, 1};
    // Ten units narrower and moved left by five, so the left edges meet and the gutter is all at
    // the right.
    content.size = {-scroll_gutter, 0};
    content.position = {-scroll_gutter / 2, 0};
    scroll.content = content;

    const auto thumb = view.shape(theme::line, 2).size(4, 0).at(Anchor::right);
    scroll.thumb = thumb.rect();
    // The view is the outer rectangle and the content the inner one, so the thumb, made in the
    // view, does not scroll with the rows.
    return {view.rect(), content, content};
}

Panel PartMaker::scroll_column(float gap) const {
    const Panel scrolling = list();
    // It grows downwards, so that it opens at its top.
    scrolling.rect().object().get<ScrollView>().content->pivot.y = 1;
    const Panel contents = scrolling.column(gap).stretch();
    // `ScrollHeight` reads its column on being enabled, so both steps belong in one `build`. It
    // sits on the content, whose height it sets.
    object().scene().build([&] { scrolling->object().add<ScrollHeight>().column = contents.stack(); });
    // Sizes go to the view, new children, `gap` and `padding` to the column, and `->` to the
    // scrolled content.
    return {scrolling.rect(), contents.rect(), *scrolling};
}

}  // namespace brinehold
