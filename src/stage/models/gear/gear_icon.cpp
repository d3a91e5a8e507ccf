/*
 * Draws catalogue pictures as SVG text and turns them into a texture, or hands back a stock symbol
 * for gear that is not fishing gear. Each drawing is a string of shapes in which later ones cover
 * earlier ones, so mesh comes first and the frame goes over its loose ends. The catalogue id picks
 * between items of one type, and the type decides the rest.
 */
#include "stage/models/gear/gear_icon.h"

#include <fmt/format.h>

#include "engine/widgets/icons.h"
#include "stage/screens/kit/art.h"

namespace brinehold {

namespace {

using art::stroke;

// Drawn on a 100 x 100 page in light colours, for dark panels.
constexpr const char* frame = "#eef4f6";
// Default colour of mesh and hooks; some drawings pass another one to tell variants apart.
constexpr const char* twine = "#7fd6c2";
constexpr const char* buoy = "#ff8a3c";
constexpr const char* timber = "#e3b778";

std::string dot(float x, float y, float radius, const char* color) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", x, y, radius, color);
}

/// Mesh between four corners, given clockwise from the top left.
std::string netting(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int columns, int rows, const char* color = twine) {
    // Gathers every line into one path, so the whole mesh is a single stroke.
    std::string path;
    auto add = [&](Vec2 from, Vec2 to) { path += fmt::format("M{} {}L{} {}", from.x, from.y, to.x, to.y); };
    // These lines join the top side to the bottom one, and the next loop joins left to right.
    // `columns` counts cells, so 6 gives 5 lines, and the outline is left to the caller.
    // Interpolating along the sides lets the mesh follow a tapered shape.
    for (int i = 1; i < columns; ++i) add(lerp(a, b, float(i) / float(columns)), lerp(d, c, float(i) / float(columns)));
    for (int i = 1; i < rows; ++i) add(lerp(a, d, float(i) / float(rows)), lerp(b, c, float(i) / float(rows)));
    return stroke(path, color, 2.2f);
}

std::string tethered_buoy(float x, float y) {
    // The rope rises from the given point and bends towards (80, 14), where the buoy, drawn after
    // it, covers the end.
    return stroke(fmt::format("M{} {}Q{} 14 80 14", x, y, x), frame, 2.5f) + dot(82, 14, 8, buoy);
}

std::string crab_pot() {
    // The light dot of 11 under a dark one of 7 leaves an entrance ring 4 wide, at the middle of
    // the front face.
    return netting({10, 48}, {72, 48}, {72, 88}, {10, 88}, 6, 4) + tethered_buoy(50, 40) +
           stroke("M10 48H72V88H10ZM10 48L28 34H90V74L72 88M72 48L90 34", frame, 4.5f) + dot(41, 68, 11, frame) +
           dot(41, 68, 7, "#12303f");
}

std::string lobster_pot() {
    return stroke("M22 50H80M14 62H86M12 74H88", twine, 2.5f) + tethered_buoy(50, 38) +
           stroke("M12 86V68Q12 38 34 38H66Q88 38 88 68V86M37 86V66Q37 44 46 38M63 86V66Q63 44 54 38", frame, 4.5f) +
           stroke("M7 87H93", timber, 8);
}

std::string prawn_pot() {
    return netting({24, 48}, {76, 48}, {90, 82}, {10, 82}, 7, 4) + tethered_buoy(50, 40) +
           stroke("M24 46Q50 34 76 46Q50 58 24 46L10 80Q50 100 90 80L76 46", frame, 4.5f);
}

std::string king_crab_pot() {
    return netting({8, 40}, {74, 40}, {74, 88}, {8, 88}, 6, 4, buoy) +
           stroke("M8 40H74V88H8ZM8 40L26 20H92V68L74 88M74 40L92 20M41 40V88M41 40L59 20", frame, 5.5f);
}

std::string pot_string() {
    std::string pots;
    // The pots are 22 wide. In the outline, closing the path returns to its start, so `m11 0`
    // moves to the middle of the lid and draws a stem up to y = 54. The stems land at x = 19, 50
    // and 81 on the main line, whose level part runs from 19 to 81.
    for (float x : {8.0f, 39.0f, 70.0f})
        pots += netting({x, 66}, {x + 22, 66}, {x + 22, 88}, {x, 88}, 3, 3) +
                stroke(fmt::format("M{} 66h22v22h-22zm11 0v-12", x), frame, 3.5f);
    return pots + stroke("M12 20L19 54H81L88 20", frame, 3) + dot(12, 18, 8, buoy) + dot(88, 18, 8, buoy);
}

std::string trawl(const char* color) {
    // The left side is 64 high and the right one 14, so the lines draw together towards the tail.
    return netting({30, 18}, {84, 43}, {84, 57}, {30, 82}, 5, 5, color) +
           stroke("M30 18L84 43Q97 50 84 57L30 82Q42 50 30 18Q18 50 30 82", frame, 4) +
           stroke("M30 18L4 46M30 82L4 54", frame, 2.5f) + dot(30, 18, 5.5f, buoy) + dot(46, 25, 4.5f, buoy);
}

std::string dredge(const char* color) {
    return netting({18, 54}, {82, 54}, {74, 92}, {26, 92}, 6, 4, color) + stroke("M18 54L26 92H74L82 54", frame, 3) +
           stroke("M14 50L50 10L86 50ZM50 10V50", frame, 5.5f) +
           stroke("M22 50v11M36 50v11M50 50v11M64 50v11M78 50v11", frame, 4.5f) + dot(50, 10, 7, buoy);
}

std::string long_line() {
    std::string hooks;
    // From the main line at y = 42 the shank drops to 76, a half circle 16 wide turns it back up,
    // and the last short stroke is the barb.
    for (int x : {28, 54, 80}) hooks += stroke(fmt::format("M{} 42V76a8 8 0 0 1 -16 0v-7l4 4", x), twine, 4);
    return hooks + stroke("M10 20Q14 42 28 42H76Q88 42 90 20", frame, 4) + dot(10, 17, 8, buoy) + dot(90, 17, 8, buoy);
}

std::string gill_net() {
    std::string floats;
    for (float x : {12.0f, 37.0f, 63.0f, 88.0f}) floats += dot(x, 20, 7, buoy) + dot(x, 85, 4.5f, frame);
    return netting({12, 22}, {88, 22}, {88, 84}, {12, 84}, 7, 6) + stroke("M12 22H88V84H12Z", frame, 3.5f) + floats;
}

std::string drawing(const std::string& id, gear_type type) {
    // Ids are tested before the type, because otherwise these would fall through to the default
    // below, which is the crab pot.
    if (id == "lobster_pot") return lobster_pot();
    if (id == "prawn_pot") return prawn_pot();
    if (id == "king_crab_pot") return king_crab_pot();
    if (id == "pot_string") return pot_string();
    switch (type) {
        // Variants of one type share a drawing and differ in the mesh colour alone.
        case gear_type::net: return trawl(id == "shrimp_trawl" ? "#ffb0a0" : twine);
        case gear_type::dredge: return dredge(id == "scallop_dredge" ? timber : twine);
        case gear_type::long_line: return long_line();
        case gear_type::gill_net: return gill_net();
        default: return crab_pot();
    }
}

Icon symbol(gear_type type) {
    switch (type) {
        case gear_type::engine: return icon::engine;
        case gear_type::thruster: return icon::fan;
        case gear_type::insurance: return icon::shield;
        case gear_type::tow_service: return icon::ferry;
        case gear_type::scanner: return icon::gauge;
        case gear_type::sonar: return icon::radar;
        case gear_type::gps: return icon::crosshairs_gps;
        case gear_type::auto_pilot: return icon::compass;
        case gear_type::turbo_trawler: return icon::speedometer;
        case gear_type::paravene: return icon::scale_balance;
        // Types without a case of their own get the wrench.
        default: return icon::wrench;
    }
}

}  // namespace

Sprite gear_icon(const std::string& id, gear_type type) {
    // Relies on the order of `gear_type`: everything from trap to gill_net is drawn, so a new
    // fishing type has to be placed between them.
    if (type < gear_type::trap || type > gear_type::gill_net) return symbol(type);
    // Captures copies, so the drawing does not depend on the caller's string.
    return svg_texture(192, 192, [id, type] {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">)" +
               drawing(id, type) + "</svg>";
    });
}

}  // namespace brinehold
