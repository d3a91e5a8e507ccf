// The kit's texts, pictures and gauges.
#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/animator.h"
#include "game/ui/guage.h"
#include "game/ui/guage_fish_size.h"
#include "stage/screens/kit/art.h"
#include "stage/screens/kit/panel.h"

namespace brinehold {
namespace {

// Sets both the height of a one-line label's cell and the spacing between the lines of a
// paragraph.
constexpr float line_spacing = 1.3f;
constexpr Color track_color = theme::line.with_alpha(0.45f);

/// The whole of `holder`, standing for the text in it.
Part<Text> wrapping(Panel holder, Part<Text> words) {
    // The name is what `its_text` searches for. The returned handle pairs the holder's rectangle
    // with the label's component, so `width`, `at` or `hidden` act on the whole holder while
    // `->text` and `color` reach the words.
    words.object().name = "its text";
    return {holder.rect(), *words};
}

// The fill has no size of its own, so it covers the track. It borrows the track's corner radius,
// so the track must carry an Image.
Part<Image> add_fill(Panel track, Color color) { return track.shape(color, track.object().get<Image>().corner_radius); }

/// A red wash that blinks twice and hides itself.
Panel add_warning_flash(Panel track) {
    // The negative margin makes it reach 2 units beyond the track on each side.
    const Panel flash = track.shape(Color::red, 8).stretch(-2).hidden();
    auto& animator = flash.add<Animator>();
    // Captures the Rect itself and not `flash`, a local handle that is gone when this function
    // returns.
    const auto opacity = animator.channel([&rect = flash.rect()](float value) { rect.opacity = value; });
    animator.state("flash", 0.7f)
        .keys(opacity, {{0, 1}, {0.3f, 0.2f}, {0.5f, 1}, {1, 0}})
        .at_end([&object = flash.object()] { object.hide(); });
    return flash;
}

template <class Gauge>
Ref<Text> add_gauge_heading(Panel whole, Gauge& gauge, std::string title) {
    // The title has no width and takes what the count leaves, while the count hugs its digits at
    // the right. The count is returned because the gauge classes keep it in different members.
    const Panel heading = whole.row(4).height(17);
    gauge.title = heading.overline(std::move(title));
    return heading.text({}, {Font::bold, theme::least_type, theme::foam}).right().fit();
}

}  // namespace

Part<Text> PartMaker::text(std::string words, const theme::TextStyle& style) const {
    // The width stays open. The height is rounded up to whole units: a style of size 15 gives 19.5
    // and so a cell 20 high.
    Rect& rect = add_cell("text", {0, std::ceil(style.size * line_spacing)});
    auto& label = rect.object().add<Text>();
    label.text = std::move(words);
    label.font = style.font;
    label.font_size = style.size;
    label.color = style.color;
    label.letter_spacing = style.letter_spacing;
    label.align = Align::left;
    return {rect, label};
}

Part<Text> PartMaker::hero(std::string words) const { return text(std::move(words), theme::hero); }
Part<Text> PartMaker::title(std::string words) const { return text(std::move(words), theme::title); }
Part<Text> PartMaker::heading(std::string words) const { return text(std::move(words), theme::heading); }
Part<Text> PartMaker::number(std::string words) const { return text(std::move(words), theme::number); }
Part<Text> PartMaker::label(std::string words) const { return text(std::move(words), theme::label); }
Part<Text> PartMaker::caption(std::string words) const { return text(std::move(words), theme::caption); }
// Only the words given here are capitalised; text assigned later through the handle shows as it is
// written.
Part<Text> PartMaker::overline(std::string words) const { return text(to_upper(words), theme::overline); }

Part<Text> PartMaker::paragraph(std::string words, const theme::TextStyle& style) const {
    // Clears the one-line height that `text` set. The open height then takes the room there is, or
    // follows the wrapped text after `fit`.
    const auto block = text(std::move(words), style).height(0);
    block->wraps = true;
    block->line_height = line_spacing;
    block->vertical_align = VerticalAlign::top;
    return block;
}

Part<Text> PartMaker::stat(Sprite symbol, std::string name, std::string value) const {
    const Panel line = row().height(26);
    // Without a symbol no icon is made, so `its_icon` throws for such a row.
    if (symbol)
        line.icon(symbol, 20).color(art::takes_tint(symbol) ? theme::lagoon : Color::white).object().name = "its icon";
    // The name hugs its text, and the value, having no width, gets the rest of the row and is
    // aligned to its far end.
    line.text(std::move(name), {Font::regular, 15, theme::mist}).fit();
    return wrapping(line, line.text(std::move(value), {Font::bold, 16, theme::foam}).right());
}

Part<Text> PartMaker::amount(Currency currency, std::string value) const {
    return amount(art::coin(currency), std::move(value));
}

Part<Text> PartMaker::amount(Sprite symbol, std::string value) const {
    // Icon and words both have a definite width, so the row has one too: with words 40 wide it
    // wants 24 + 6 + 40 = 70.
    const Panel line = row(6);
    line.icon(std::move(symbol)).object().name = "its icon";
    return wrapping(line, line.text(std::move(value), theme::button).fit());
}

Part<Text> PartMaker::badge(std::string words, Color ground) const {
    const Panel tag = row().height(22).padding(9, 0).pack(Pack::centre).ground(ground, 11);
    // Must follow `ground`, which turns pointer blocking on; a tag lying on a button would
    // otherwise take its taps.
    tag->blocks_pointer = false;
    // Green stands in for brightness here: a ground with more than half green gets dark ink, any
    // other gets light ink.
    const Color ink = ground.g > 0.5f ? theme::abyss : theme::foam;
    return wrapping(tag, tag.text(std::move(words), {Font::bold, theme::least_type, ink, 0.03f}).centred().fit());
}

Part<Text> PartMaker::key_cap(std::string words) const {
    const Panel cap = row().height(26).padding(8, 0).pack(Pack::centre).ground(theme::abyss, 6, theme::mist);
    cap->blocks_pointer = false;
    return wrapping(cap, cap.text(std::move(words), {Font::bold, theme::least_type, theme::foam}).centred().fit());
}

Part<Image> PartMaker::icon(Sprite sprite, float side) const { return picture(std::move(sprite)).size(side, side); }

Part<Image> PartMaker::picture(Sprite sprite) const {
    const auto image = shape(Color::white);
    image->sprite = std::move(sprite);
    image->shape_without_sprite = false;
    return image;
}

Part<Image> PartMaker::shape(Color color, float radius) const {
    Rect& rect = add_cell("image", Vec2{0});
    auto& image = rect.object().add<Image>();
    image.color = color;
    image.corner_radius = radius;
    return {rect, image};
}

Part<Image> PartMaker::divider() const {
    const auto rule = shape(theme::line.with_alpha(0.6f));
    // In a row the line's height is open. Without this flag that open height would make the row
    // report no height of its own and take all that there is.
    rule.cell().spacer = true;
    // One unit thick along the owner's axis: 1 high in a column, 1 wide in a row. With no owner it
    // is a horizontal line.
    rule.resize(rule.cell().owner ? rule.cell().owner->axis : 1, 1);
    return rule;
}

Part<Image> PartMaker::stars(float height) const { return picture().size(5 * height, height); }

Part<Image> PartMaker::bar(Color color, float height) const {
    const Panel track = shape(track_color, height / 2).height(height);
    // Sizes set on the result change the track, while `color` and `->` act on the fill.
    return {track.rect(), *add_fill(track, color)};
}

Part<guage> PartMaker::gauge(std::string title, Color color) const {
    // The heading and track want 17 + 3 + 10 = 30 in height; in a taller cell `pack` keeps them
    // together in the middle.
    const Panel whole = column(3).pack(Pack::centre);
    auto& meter = whole.add<guage>();
    meter.guage_ratio = add_gauge_heading(whole, meter, std::move(title));
    const Panel track = whole.shape(track_color, 5).height(10);
    // Later siblings are drawn over earlier ones, so the order of creation puts the secondary fill
    // under the main one and the flash over both.
    meter.bar_secondary = add_fill(track, Color::green).hidden();
    meter.bar = add_fill(track, color);
    meter.bar->set_fill(0);
    meter.flash_red = add_warning_flash(track);
    return {whole.rect(), meter};
}

Part<guage> PartMaker::wide_gauge(std::string title, Color color) const {
    const Panel whole = column(3).pack(Pack::centre);
    auto& meter = whole.add<guage>();
    meter.title = whole.overline(std::move(title)).height(17);
    const Panel beside = whole.row(8).height(17);
    // `grow` gives the track whatever width the hugging count leaves, so the track shortens as the
    // count gets longer.
    const Panel track = beside.shape(track_color, 5).height(10).grow();
    meter.guage_ratio = beside.text({}, {Font::bold, theme::least_type, theme::foam}).right().fit();
    meter.bar_secondary = add_fill(track, Color::green).hidden();
    meter.bar = add_fill(track, color);
    meter.bar->set_fill(0);
    meter.flash_red = add_warning_flash(track);
    return {whole.rect(), meter};
}

Part<guage_fish_size> PartMaker::size_gauge(std::string title) const {
    const Panel whole = column(3).pack(Pack::centre);
    auto& meter = whole.add<guage_fish_size>();
    meter.value = add_gauge_heading(whole, meter, std::move(title));
    const Panel bars = whole.row(3).height(10);
    // Fills in the gauge's own references, one new piece for each. The pieces have no width and
    // share the row equally: four of them in a row 109 wide get (109 - 3 * 3) / 4 = 25 each.
    for (Ref<Image>* lit : meter.bars()) *lit = bars.shape(Color::white, 3);
    return {whole.rect(), meter};
}

}  // namespace brinehold
