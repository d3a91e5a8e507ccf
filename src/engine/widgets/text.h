#pragma once

#include <string>
#include <vector>

#include "engine/graphics/typesetter.h"
#include "engine/widgets/rect.h"

namespace brinehold {

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

/// Plain UTF-8; nothing in it is markup, and "\n" breaks the line.
class Text : public Graphic {
public:
    std::string text;
    Font font = Font::regular;
    /// The em, in canvas units.
    float font_size = 18;
    /// Text that would not fit the rectangle shrinks, down to this fraction of its size.
    float smallest_scale = 0.6f;
    Align align = Align::centre;
    VerticalAlign vertical_align = VerticalAlign::middle;
    bool wraps = false;
    /// In ems.
    float line_height = 1.25f, letter_spacing = 0;
    /// Drawn a little below the letters, to lift them off the sea.
    Color shadow = Color::clear;
    /// Only so many characters are drawn; below 0, all.
    int visible_characters = -1;

    /// At full size on one line (or its longest).
    float preferred_width() const;
    /// At full size in the rectangle's present width.
    float preferred_height() const;
    /// The em at which it is set in its rectangle, shrunk if it had to be; canvas units.
    float set_size() const { return layout(rect().extent()).em; }
    /// Where its letters lie when it is set in `area`: from the top of the capitals of its first line to below the
    /// descenders of its last, and as wide as its widest line.
    Area inked_area(const Area& area) const;
    /// Even shrunk it spills out of its rectangle.
    bool overflows() const { return !layout(rect().extent()).fits; }

    void paint(Painter& painter, const Area& area) const override;

private:
    struct Line {
        std::u32string characters;
        /// In ems, from the line's start; one more than there are characters.
        std::vector<float> pens;
    };
    struct Style {
        Font font;
        float font_size, smallest_scale, line_height, letter_spacing;
        bool wraps;
        Vec2 room;
        bool operator==(const Style&) const = default;
    };
    struct Layout {
        std::string text;
        Style style{};
        std::vector<Line> lines;
        float em = 0;
        bool fits = true;
    };

    Line measure(std::u32string_view characters) const;
    std::vector<Line> break_lines(float ems_wide) const;
    const Layout& layout(Vec2 room) const;
    float cap_height(float em) const;
    float first_baseline(const Layout& laid_out, const Area& area) const;

    mutable Layout layout_;
};

/// Types texts into the `Text` on its object.
class Typewriter : public Widget {
public:
    float characters_per_second = 40;

    /// The label holds all of it at once and reveals it from the start.
    void show_text(std::string text);
    void on_update() override;

private:
    float revealed_ = -1;
};

}  // namespace brinehold
