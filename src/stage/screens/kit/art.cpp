/*
 * Draws the game's pictures as SVG documents and turns them into textures. Small helpers write
 * path data, `solid` and `stroke` wrap it into coloured elements, and `drawing` puts the elements
 * on a grid 48 high. Coloured pictures are kept in static variables within their functions, while
 * white ones go through `white`, which keeps them in one map. That map also serves takes_tint, so
 * a picture made to be tinted has to come from `white`. Nothing here locks the map or the rows of
 * stars.
 */
#include "stage/screens/kit/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace brinehold::art {
namespace {

/// The white pictures that have been asked for, by their elements.
std::map<std::string, Sprite>& white_pictures() {
    // Being local, the map exists by the first call, even if that comes from another static's
    // initialiser.
    static std::map<std::string, Sprite> pictures;
    return pictures;
}

/// One path of strokes and one of solid shapes.
Sprite white(const std::string& strokes, const std::string& solids = {}, float stroke_width = 3.4f) {
    // The stroke width is part of the text, and so part of the key: the same path at two widths
    // makes two pictures. The even-odd rule turns a shape inside another into a hole, as with the
    // boat's window and the lure's eye.
    std::string elements = fmt::format(R"(<path d="{}" fill="none" stroke="#fff" stroke-width="{}" )"
                                       R"(stroke-linecap="round" stroke-linejoin="round"/>)"
                                       R"(<path d="{}" fill="#fff" fill-rule="evenodd"/>)",
                                       strokes, stroke_width, solids);
    // The lookup adds an empty sprite under a new key and copies the text into that key, so
    // `elements` may be moved away on the next line. The reference stays valid, as a std::map does
    // not move its entries.
    Sprite& picture = white_pictures()[elements];
    if (!picture) picture = drawing(std::move(elements), 48, 192);
    return picture;
}

std::string circle(float x, float y, float radius) {
    // Two half circles, because an SVG arc that ends where it began draws nothing. For 24, 24 and
    // 20 it starts at the left, 4 24, goes 40 across and comes 40 back. The radius must be
    // positive, or the minus sign written before the last width would be doubled.
    return fmt::format("M{0} {1}a{2} {2} 0 1 0 {3} 0a{2} {2} 0 1 0 -{3} 0z", x - radius, y, radius, 2 * radius);
}

// Gives the point so many turns clockwise from the top, with y growing downwards. From a centre of
// 24, 24 with radius 10, no turn gives 24, 14 and a quarter turn gives 34, 24.
Vec2 around(Vec2 centre, float radius, float turns) {
    return centre + radius * Vec2{std::sin(2 * pi * turns), -std::cos(2 * pi * turns)};
}

std::string star_path(Vec2 centre, float outer, float inner, int points = 5) {
    std::string path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Even corners are the tips and odd ones the notches. Five points make ten corners a tenth
        // of a turn apart, with the first tip straight up.
        const Vec2 at = around(centre, corner % 2 ? inner : outer, float(corner) / float(2 * points));
        path += fmt::format("{}{:.2f} {:.2f}", corner ? 'L' : 'M', at.x, at.y);
    }
    return path + "z";
}

// Draws separate lines from radius `from` to radius `to` around the middle of a 48 by 48 picture.
// `lean` is in turns and shifts the outer ends alone, which slants the lines.
std::string spokes(int count, float from, float to, float lean = 0) {
    std::string path;
    for (int spoke = 0; spoke < count; ++spoke) {
        const float turns = float(spoke) / float(count);
        const Vec2 inner = around(Vec2{24}, from, turns), outer = around(Vec2{24}, to, turns + lean);
        path += fmt::format("M{:.2f} {:.2f}L{:.2f} {:.2f}", inner.x, inner.y, outer.x, outer.y);
    }
    return path;
}

std::string solid(const std::string& path, const char* color) {
    return fmt::format(R"(<path d="{}" fill="{}"/>)", path, color);
}

/// With a dark edge, so that it stands out on a brass button too.
std::string disc(const char* edge, const char* face) {
    return solid(circle(24, 24, 22.5f), edge) + solid(circle(24, 24, 19.5f), face);
}

// Holds an open path, meant for `stroke` and not for `solid`. It is set while the program starts,
// so coin() and crest(), which read it, must not be called from the initialiser of a static in
// another source file.
const std::string anchor_path = circle(24, 13, 2.8f) + "M24 16V36M18.5 20.5h11M13.5 27.5Q15 36 24 36T34.5 27.5";

}  // namespace

Sprite drawing(std::string elements, int columns, int pixels_high) {
    // The texture is as wide as the grid asks: 240 columns at 48 pixels high give 48 * 240 / 48 =
    // 240 pixels. Multiplying before dividing keeps the whole-number result from losing width. The
    // closure owns its copy of the elements, so it can be run after the caller's strings are gone.
    return svg_texture(pixels_high * columns / 48, pixels_high, [elements = std::move(elements), columns] {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="48" viewBox="0 0 {0} 48">)"
                           "{1}</svg>",
                           columns, elements);
    });
}

bool takes_tint(const Sprite& sprite) {
    // A sprite without a texture counts as an icon of the font, and so does an empty one. The
    // others are compared with the white pictures one by one, so anything made straight with
    // `drawing` gives false.
    return !sprite.texture ||
           std::ranges::any_of(white_pictures(), [&](const auto& entry) { return entry.second == sprite; });
}

Sprite coin(Currency currency) {
    // The pictures show a dollar sign, a fish, an anchor and a chip, and must stand in the order
    // of Currency's values, since the value is the index. The first call makes all four. A value
    // past the end makes `at` throw.
    static const std::array<Sprite, 4> coins{
        drawing(disc("#14532d", "#5fcf86") +
                stroke("M30 17.5c-2-4-12-4-12 1.5s12 4 12 10s-10.5 5.5-12.5 1M24 11v26", "#14532d", 3.2f)),
        drawing(disc("#7c2d12", "#ff9a5c") + solid("M9 24q11-14 23-2.5l7-6v17l-7-6Q20 38 9 24z", "#7c2d12") +
                solid(circle(16, 23, 1.7f), "#ff9a5c")),
        drawing(disc("#6b4203", "#ffd84d") + stroke(anchor_path, "#8a5706", 3)),
        drawing(disc("#10295e", "#3f86f5") + stroke(spokes(8, 15.5f, 17.5f), "#fff", 4) +
                solid(circle(24, 24, 10.5f), "#dcebff") + solid(circle(24, 24, 7.5f), "#2a66d0")),
    };
    return coins.at(std::size_t(currency));
}

Sprite stars(int rating) {
    static std::array<Sprite, 6> rows;
    // Ratings run from 0 to 5. Anything else throws, a negative one too, because it turns into a
    // huge index.
    Sprite& row = rows.at(std::size_t(rating));
    if (row) return row;
    std::string elements;
    // Centres lie at 24, 72, 120, 168 and 216, and a rating of 3 lights the first three. The
    // height of 26 balances the star: its tip reaches 3, and its feet about 44.6, which leaves
    // much the same space above and below.
    for (int place = 0; place < 5; ++place)
        elements += solid(star_path({24 + 48 * float(place), 26}, 23, 10.5f), place < rating ? "#f7bf4f" : "#3b6d8e");
    return row = drawing(elements, 240, 48);
}

Sprite star() {
    static const Sprite picture = drawing(solid(star_path({24, 26}, 21, 9.6f), "#f7bf4f"));
    return picture;
}

Sprite chest() {
    // Later elements cover earlier ones, so the order matters: dark outline, lid, front, plank
    // lines, metal bands, lock plate and keyhole.
    static const Sprite picture =
        drawing(solid("M3 21Q3 7 15 7h18q12 0 12 14v19q0 3-3 3H6q-3 0-3-3z", "#3d210c") +
                    solid("M5 22Q5 9 15 9h18q10 0 10 13z", "#b9722f") + solid("M5 24h38v17H5z", "#8d5122") +
                    stroke("M6 15.5h36M6 32.5h36", "#63370f", 0.8f) +
                    solid("M10 10l5-1v32h-5zM33 9l5 1v31h-5zM5 20.5h38v3.5H5z", "#f7bf4f") +
                    solid("M19.5 18h9v10l-4.5 3l-4.5-3z", "#ffe29a") +
                    solid(circle(24, 23, 1.7f) + "M23.2 23v4.5h1.6V23z", "#3d210c"),
                48, 256);
    return picture;
}

Sprite experience() {
    static const Sprite picture = drawing(disc("#0b4a52", "#4fd1d9") + solid(star_path({24, 25}, 15, 6.8f), "#0b4a52"));
    return picture;
}

Sprite crest() {
    // The forty slanted lines run from radius 20.6 to 23, between the dark disc's edge at 20 and
    // the outer edge at 23.5, and so look like strands of rope. They lie a fortieth of a turn
    // apart, 0.025, and lean by 0.018.
    static const Sprite picture = drawing(
        solid(circle(24, 24, 23.5f), "#f7bf4f") + stroke(spokes(40, 20.6f, 23, 0.018f), "#9a6612", 0.6f) +
            solid(circle(24, 24, 20), "#0d2638") + stroke(circle(24, 24, 18.2f), "#4fd1d9", 0.5f) +
            stroke(anchor_path, "#f6f3e9", 2.4f) + solid("M10.5 30l2.3-6l4.6 4.5zM37.5 30l-2.3-6l-4.6 4.5z", "#f6f3e9"),
        48, 256);
    return picture;
}

Sprite boat() {
    // In this and the pictures below, the first argument is drawn as lines and the second is
    // filled, with the line width last. A gap that should show through needs a shape within a
    // shape in the second argument, as the cabin window is here.
    return white("M33 25V7M33 11L42 21", "M2 27h26l18-4l-8 16H6zM10 25V15H8v-3h19v3h-2v10zM13.5 16v5h8v-5z", 2.6f);
}
// The spokes start at radius 3, under the solid hub of 5, so their inner ends do not show, and run
// past the rim at 14 to make the handles.
Sprite ship_wheel() { return white(circle(24, 24, 14) + spokes(8, 3, 21), circle(24, 24, 5)); }
Sprite hook() { return white(circle(31, 8, 3.6f) + "M31 12v20a10 10 0 0 1-20 0v-9l6 6", {}, 3.8f); }
Sprite rod() { return white("M5 43Q18 14 40 5M41 6v23a4.5 4.5 0 1 1-8 3", circle(16, 35, 5), 3); }
Sprite reel() { return white(circle(21, 26, 15) + "M21 26L39 11", circle(21, 26, 5.5f) + circle(40, 10, 5)); }
Sprite line() { return white("M9 7h26M9 41h26M14 15h16M14 21h16M14 27h16M14 33h19q9 0 9-10"); }
Sprite lure() {
    return white("M38 19h6M23 28v9a4 4 0 0 1-8 0M23 37a4 4 0 0 0 8 0",
                 "M3 19Q17 2 39 19Q17 35 3 19z" + circle(12, 17.5f, 2.2f), 2.8f);
}
Sprite bait() { return white("M6 36q2-20 10-14t12 8t6-14t8-4", {}, 6); }
Sprite trap() { return white("M4 39V25Q4 10 17 10h14q13 0 13 15v14zM17 10v29M31 10v29M4 25h40", {}, 3); }
Sprite net() { return white("M5 8h38Q40 36 24 43Q8 36 5 8zM17 8L38 28M31 8L10 28M7 14L31 38M41 14L17 38", {}, 2.6f); }
Sprite longline() {
    return white("M6 11Q24 23 42 11M17 17v17a4 4 0 0 1-8 0M33 17v17a4 4 0 0 1-8 0",
                 circle(6, 10, 4.5f) + circle(42, 10, 4.5f), 2.8f);
}
Sprite crab() {
    return white("M13 28H4M14 33l-8 4M18 36l-5 6M35 28h9M34 33l8 4M30 36l5 6M16 24l-5-6M32 24l5-6",
                 "M11 29q0-9 13-9t13 9q0 8-13 8t-13-8zM11 19C2 17 3 7 8 5l3 7l4-6c4 4 3 11-4 13z"
                 "M37 19c9-2 8-12 3-14l-3 7l-4-6c-4 4-3 11 4 13z",
                 2.8f);
}
Sprite shell() { return white("M19 36L5 23Q8 7 24 7t19 16L29 36l3 6H16zM24 8v26M13 12l8 22M35 12l-8 22", {}, 3); }
Sprite buoy() { return white("M22 26V5M4 40q5 4 10 0t10 0t10 0t10 0", "M22 4l14 6l-14 6zM12 35a10 10 0 0 1 20 0z", 3); }
Sprite pier() {
    return white("M4 41q5 4 10 0t10 0t10 0t10 0M11 12q13 9 26 0",
                 "M2 21h44v6H2zM8 7h6v14H8zM34 7h6v14h-6zM8 27h6v9H8zM34 27h6v9h-6z", 3);
}
Sprite lighthouse() {
    return white("M11 44h26M12 12L4 9M36 12l8-3M12 17l-7 2M36 17l7 2",
                 "M24 2l8 7H16zM19 11h10v6H19zM18 19h12l1 7l-14 3zM16.6 32l14.8-3L33 43H15z", 2.6f);
}
Sprite derrick() {
    return white("M15 28L22 4h4l7 24M20 12l10 8H18l14 8M12 35v9M36 35v9M24 35v9", "M5 28h38v7H5z", 2.8f);
}
Sprite waves() {
    return white("M4 13q5 5 10 0t10 0t10 0t10 0M4 24q5 5 10 0t10 0t10 0t10 0M4 35q5 5 10 0t10 0t10 0t10 0");
}
Sprite gull() { return white("M3 22Q15 9 24 29Q33 9 45 22", {}, 4); }
// A star of four points, whose centre the small circle cuts out by the even-odd rule.
Sprite compass_rose() { return white(circle(24, 24, 15), star_path(Vec2{24}, 23, 6, 4) + circle(24, 24, 2.5f), 2); }

std::string svg_color(Color color) {
    // Parts from 0 to 1 become two hex digits, rounded down: 0.5 gives 127, or 7f. A part above 1
    // could give three digits and spoil the colour, so brighter colours must be clamped first.
    return fmt::format("#{:02x}{:02x}{:02x}", int(color.r * 255), int(color.g * 255), int(color.b * 255));
}

std::string stroke(const std::string& path, const char* color, float width) {
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" )"
                       R"(stroke-linejoin="round"/>)",
                       path, color, width);
}

}  // namespace brinehold::art
