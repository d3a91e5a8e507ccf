/*
 * Sets text into lines and paints it letter by letter. Lines are measured in ems, independent of
 * the size, and `layout` tries smaller and smaller sizes until they fit the room or the smallest
 * size is reached. Painting and the inked area both start from that cached layout, so they agree
 * on size and breaks. `Typewriter` leaves the layout alone and merely raises the number of
 * characters that `paint` draws.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/widgets/painter.h"

namespace brinehold {

namespace {
constexpr float unlimited = 1e9f;
constexpr float shrink_step = 0.95f;
/// Canvas units by which text may exceed its room and still count as fitting.
constexpr float tolerance = 0.5f;
}  // namespace

Text::Line Text::measure(std::u32string_view characters) const {
    Typesetter& typesetter = *scene().platform().typesetter;
    Line line{std::u32string(characters), {0}};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        // Each pen is the sum of the advances before it, so the last one is the line's width.
        // Spacing goes between letters, not after the last: advances 0.5 and 0.6 with spacing 0.1
        // give pens 0, 0.6 and 1.2.
        line.pens.push_back(line.pens.back() + typesetter.advance(font, characters[i], next) +
                            (next ? letter_spacing : 0));
    }
    return line;
}

std::vector<Text::Line> Text::break_lines(float ems_wide) const {
    const std::u32string characters = decode_utf8(text);
    std::vector<Line> lines;
    // The `<=` yields one empty line for empty text and another after a final "\n". `layout`
    // relies on there being at least one line when it subtracts 1 from the count.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t paragraph_end = std::min(characters.find(U'\n', start), characters.size());
        Line line = measure(std::u32string_view(characters).substr(start, paragraph_end - start));
        if (line.pens.back() > ems_wide) {
            // Break at the last blank that fits; a word that is wider than the line stays whole.
            const std::size_t fitting = std::ranges::upper_bound(line.pens, ems_wide) - line.pens.begin();
            // `fitting` counts pens, one more than the letters that fit, so the blank itself may
            // stand just past the edge. With letters 1 em wide, "ab cd" in 2.5 ems has three
            // fitting pens; the search starts at index 2, finds the blank there and keeps "ab".
            std::size_t blank = line.characters.rfind(U' ', fitting ? fitting - 1 : 0);
            if (blank == line.characters.npos) blank = line.characters.find(U' ');
            // Measured again because the new last letter has no successor, which changes its
            // advance and drops its spacing.
            line = measure(std::u32string_view(line.characters).substr(0, blank));
        }
        // Steps over the blank or "\n" that ended the line, so the loop advances even when the
        // line is empty.
        start += line.characters.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

const Text::Layout& Text::layout(Vec2 room) const {
    const Style style{font, font_size, smallest_scale, line_height, letter_spacing, wraps, room};
    // Whatever affects breaking or size must be in `Style`, or a stale layout would be returned.
    // Alignment is absent because it is applied afterwards. The returned reference points at the
    // one cache, which a call with another room overwrites.
    if (layout_.style == style && layout_.text == text) return layout_;
    layout_ = {.text = text, .style = style};
    const float smallest = font_size * smallest_scale;
    // Sizes run 18, 17.1, 16.2 and so on; the `max` makes the last try land exactly on the
    // smallest size, which ends the loop.
    for (float em = font_size;; em = std::max(smallest, em * shrink_step)) {
        layout_.em = em;
        // Lines are broken anew for each size, since a smaller em leaves room for more ems in a
        // line.
        layout_.lines = break_lines(wraps ? (room.x + tolerance) / em : unlimited);
        // One line needs room only for its letters, not for the space between lines.
        const float height = em * (1 + line_height * float(layout_.lines.size() - 1));
        const auto fits = [&](const Line& line) { return line.pens.back() * em <= room.x + tolerance; };
        // Widths are checked even when wrapping, because a single long word is never split.
        layout_.fits = text.empty() || (height <= room.y + tolerance && std::ranges::all_of(layout_.lines, fits));
        if (layout_.fits || em <= smallest) return layout_;
    }
}

float Text::preferred_width() const {
    float widest = 0;
    for (const Line& line : break_lines(unlimited)) widest = std::max(widest, line.pens.back());
    return widest * font_size;
}

float Text::preferred_height() const {
    // Uses the same tolerance as `layout`, so both break the lines alike at full size.
    const float ems_wide = wraps ? (rect().extent().x + tolerance) / font_size : unlimited;
    return float(break_lines(ems_wide).size()) * line_height * font_size;
}

float Text::cap_height(float em) const { return scene().platform().typesetter->cap_height(font) * em; }

float Text::first_baseline(const Layout& laid_out, const Area& area) const {
    // Each line's capitals are centred in its share of the height.
    const float pitch = laid_out.em * line_height;
    const float spare = area.size().y - pitch * float(laid_out.lines.size());
    // The alignment's value 0, 1 or 2 puts none, half or all of the spare height above. Text that
    // is too tall spills equally at top and bottom, whatever its alignment.
    const float above = spare < 0 ? spare / 2 : spare * float(vertical_align) / 2;
    // With a pitch of 25 and capitals 14 tall, the first baseline lies 19.5 below the top of the
    // lines.
    return area.max.y - above - (pitch + cap_height(laid_out.em)) / 2;
}

Area Text::inked_area(const Area& area) const {
    constexpr float descender = 0.22f;
    const Layout& laid_out = layout(area.size());
    const float em = laid_out.em, lines = float(laid_out.lines.size());
    float widest = 0;
    for (const Line& line : laid_out.lines) widest = std::max(widest, line.pens.back() * em);
    const float baseline = first_baseline(laid_out, area);
    const float left = area.min.x + (area.size().x - widest) * float(align) / 2;
    return {{left, baseline - em * line_height * (lines - 1) - descender * em},
            {left + widest, baseline + cap_height(em)}};
}

void Text::paint(Painter& painter, const Area& area) const {
    if (text.empty() || color.a <= 0) return;
    const Layout& laid_out = layout(area.size());
    const float em = laid_out.em, pitch = em * line_height;
    const float wanted = std::max(1.0f, em * painter.pixels_per_unit());
    const float pixels = std::min(wanted, Atlas::largest_pixels);
    // Turns atlas pixels into canvas units and makes up for the cap on glyph size. If 400 pixels
    // are wanted and the cap were 200, at 4 pixels per unit, each atlas pixel would cover 0.5
    // units.
    const float glyph_scale = wanted / pixels / painter.pixels_per_unit();

    const Vec2 first_pen{area.min.x, first_baseline(laid_out, area)};

    const auto paint_lines = [&](Vec2 pen, Color ink) {
        int left = visible_characters;
        for (const Line& line : laid_out.lines) {
            const float indent = (area.size().x - line.pens.back() * em) * float(align) / 2;
            // The line's start is snapped rather than each letter, which would make the gaps
            // uneven.
            const Vec2 start = painter.snapped(pen + Vec2{indent, 0});
            for (std::size_t i = 0; i < line.characters.size(); ++i) {
                // The count runs on across lines and starts afresh for the shadow, so both passes
                // stop at the same letter. A start of -1 moves away from 0 and never stops the
                // drawing.
                if (left-- == 0) return;
                const auto& piece = painter.atlas().letter(font, pixels, line.characters[i]);
                const Vec2 at = start + Vec2{line.pens[i] * em, 0};
                painter.quad(piece.page, {at + piece.box.min * glyph_scale, at + piece.box.max * glyph_scale}, piece.uv,
                             ink, ink);
            }
            pen.y -= pitch;
        }
    };
    // The shadow is painted first so that the letters cover it, and it fades with their alpha.
    if (shadow.a > 0)
        paint_lines(first_pen - Vec2{0, std::max(1.0f, em * 0.06f)}, shadow.with_alpha(shadow.a * color.a));
    paint_lines(first_pen, color);
}

void Typewriter::show_text(std::string text) {
    Text& label = object().get<Text>();
    // The whole text is laid out from the start, so words do not jump between lines as they
    // appear.
    label.text = std::move(text);
    label.visible_characters = 0;
    revealed_ = 0;
}

void Typewriter::on_update() {
    if (revealed_ < 0) return;
    Text& label = object().get<Text>();
    revealed_ += characters_per_second * scene().unscaled_frame_time();
    // Counts bytes, which are at least as many as the characters, so typing does not end before
    // the last letter. The -1 both stops the updates and makes the label show everything.
    if (revealed_ >= float(label.text.size())) revealed_ = -1;
    label.visible_characters = int(revealed_);
}

}  // namespace brinehold
