/*
 * Draws a small picture for a piece of tackle by filling colours into an SVG template.
 * `drawing_of` chooses the template, joining several pieces for a lure, and `tackle_icon` formats
 * it with the record's first tier. The templates are format strings, so a literal brace in one
 * would have to be doubled.
 */
#include <fmt/format.h>

#include <array>

#include "stage/models/tackle/tackle_models.h"
#include "stage/screens/kit/art.h"

// Drawings on a grid of 48, in which {0} and {1} stand for the tackle's two colours.
namespace brinehold {
namespace {

// The blank is stroked twice along one path, first pale at 3.6 and then in colour at 2.4, which
// leaves a pale edge of 0.6 on both sides. The two paths must stay identical.
constexpr const char* rod_drawing = R"svg(
<path d="M13 35Q27 14 44 5" fill="none" stroke="#dfe7ec" stroke-width="3.6" stroke-linecap="round"/>
<path d="M13 35Q27 14 44 5" fill="none" stroke="{0}" stroke-width="2.4" stroke-linecap="round"/>
<path d="M5 45L14 33.5" stroke="#c9a06a" stroke-width="5.5" stroke-linecap="round"/>
<path d="M13 35L16 30.5" stroke="{1}" stroke-width="5"/>
<g fill="none" stroke="#dfe7ec" stroke-width="1.2"><circle cx="25.5" cy="24.5" r="2.4"/>
<circle cx="34" cy="15.5" r="1.8"/><path d="M44 6V27"/></g><circle cx="44" cy="29" r="2.2" fill="{1}"/>)svg";

// The colours fall as on the model: {0} is the body, and {1} is the spool and the knob of the
// crank.
constexpr const char* spinning_drawing = R"svg(
<path d="M8 7H28M18 7L16 22" fill="none" stroke="#dfe7ec" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="17" cy="28" rx="12" ry="9.5" fill="{0}" stroke="#dfe7ec"/>
<rect x="28" y="19" width="14" height="18" rx="2" fill="{1}" stroke="#dfe7ec"/>
<rect x="32" y="20.5" width="6.5" height="15" fill="#f2f5d0"/>
<path d="M17 28L10 41" stroke="#dfe7ec" stroke-width="2.5" stroke-linecap="round"/>
<circle cx="9.5" cy="42" r="3.8" fill="{1}" stroke="#dfe7ec"/>)svg";

// {0} fills the side plate and {1} its ring and the crank's knob, matching the two paint groups of
// the casting model.
constexpr const char* casting_drawing = R"svg(
<path d="M10 43H34" stroke="#dfe7ec" stroke-width="3.5" stroke-linecap="round"/>
<circle cx="22" cy="24" r="17" fill="{0}" stroke="#dfe7ec"/>
<circle cx="22" cy="24" r="12" fill="none" stroke="{1}" stroke-width="3"/>
<path d="M22 24L39 11" stroke="#dfe7ec" stroke-width="3" stroke-linecap="round"/>
<circle cx="22" cy="24" r="4" fill="#dfe7ec"/><circle cx="40" cy="10" r="5" fill="{1}" stroke="#dfe7ec"/>)svg";

// Uses {0} for both the wound line and the loose end, and leaves {1} out; the formatter accepts
// unused arguments.
constexpr const char* line_drawing = R"svg(
<rect x="11" y="12" width="24" height="24" fill="{0}"/>
<path d="M11 17H35M11 22H35M11 27H35M11 32H35" stroke="#000" stroke-opacity="0.2"/>
<rect x="6" y="7" width="34" height="6" rx="2.5" fill="#8fa6b5"/>
<rect x="6" y="35" width="34" height="6" rx="2.5" fill="#8fa6b5"/>
<path d="M35 20Q47 24 44 44" fill="none" stroke="{0}" stroke-width="1.5"/>)svg";

// Starts at x = 36, under the tail of a floater or spoon, so it has to be drawn before the body
// for the shank to look fixed inside it.
constexpr const char* treble = R"svg(
<path d="M36 24H42Q47 24 46 20Q45 17 42 18M42 24Q47 24 46 28Q45 31 42 30" fill="none" stroke="#dfe7ec"
 stroke-width="1.5" stroke-linecap="round"/>)svg";
// Shared by the lures at one fixed place, so a lure's head must cover the point 10, 22.
constexpr const char* eye =
    R"svg(<circle cx="10" cy="22" r="2.6" fill="#ffe066"/><circle cx="10" cy="22" r="1.3" fill="#111"/>)svg";

// The two shapes share the edge from 3, 24 to 38, 24, with the back above in {0} and the belly
// below in {1}.
constexpr const char* floater_drawing = R"svg(
<path d="M3 24V16Q20 13 38 24Z" fill="{0}"/><path d="M3 24V31Q20 35 38 24Z" fill="{1}"/>)svg";
constexpr const char* fluke_drawing = R"svg(
<path d="M2 24Q14 11 37 22.5L47 16L43 24L47 32L37 25.5Z" fill="{0}"/><path d="M2 24H38Q14 37 2 24Z" fill="{1}"/>
<path d="M24 18Q28 9 19 10" fill="none" stroke="#dfe7ec" stroke-width="1.5" stroke-linecap="round"/>)svg";
// As on the model, the blade is in {1} and the patch lies over it in {0}, so their order matters.
constexpr const char* spoon_drawing = R"svg(
<ellipse cx="20" cy="24" rx="18" ry="9" fill="{1}"/><path d="M12 29Q20 16 35 21Q26 32 12 29Z" fill="{0}"/>)svg";
// The skirt comes first so that the head covers its gathered end.
constexpr const char* jig_drawing = R"svg(
<path d="M14 19Q28 11 45 15L34 20L47 24L34 28L45 33Q28 37 14 29Z" fill="{1}"/>
<ellipse cx="11" cy="24" rx="9" ry="7.5" fill="{0}"/>)svg";

// {2} is the end of the path, supplied by `tackle_icon` for the hook's pattern. It appears in both
// strokes, since the pale one under the coloured one makes the outline and must have the same
// shape.
constexpr const char* hook_drawing = R"svg(
<g fill="none" stroke-linecap="round" stroke-linejoin="round">
<g stroke="#dfe7ec" stroke-width="4.4"><circle cx="31" cy="8" r="3.5"/><path d="M31 12V32C31 46 13 46 13 32{2}"/></g>
<g stroke="{0}" stroke-width="2.8"><circle cx="31" cy="8" r="3.5"/><path d="M31 12V32C31 46 13 46 13 32{2}"/></g></g>)svg";

/// By `bait_type`.
constexpr std::array bait_drawings{
    R"svg(<path d="M2 24Q16 10 37 22L47 15L43 24L47 33L37 26Q16 38 2 24Z" fill="#fff"/>
<circle cx="10" cy="22.5" r="1.8" fill="#223"/>)svg",
    R"svg(<path d="M24 2L34 13L29 14L30 27H18L19 14L14 13Z" fill="#fff"/><circle cx="24" cy="29" r="5" fill="#fff"/>
<path d="M20 32Q14 39 16 45M23 33Q20 40 22 46M26 33Q29 40 27 46M28 32Q35 38 33 45" fill="none" stroke="#fff"
 stroke-width="2" stroke-linecap="round"/><circle cx="22" cy="29" r="1.2" fill="#223"/>
<circle cx="26" cy="29" r="1.2" fill="#223"/>)svg",
    R"svg(<path d="M5 17Q24 4 38 15Q47 27 33 38L25 45L22 36L29 33Q35 25 27 24Q14 26 5 17Z" fill="#fff"/>
<path d="M7 17Q0 30 14 38M16 23L14 30M21 24L20 31" fill="none" stroke="#fff" stroke-width="1.4"/>
<circle cx="14" cy="16" r="1.6" fill="#223"/>)svg",
    R"svg(<ellipse cx="24" cy="28" rx="13" ry="9" fill="#fff"/><circle cx="12" cy="11" r="5" fill="#fff"/>
<circle cx="36" cy="11" r="5" fill="#fff"/>
<path d="M15 23L9 14M33 23L39 14M12 28L3 26M13 32L4 36M17 35L11 42M36 28L45 26M35 32L44 36M31 35L37 42" fill="none"
 stroke="#fff" stroke-width="2.4" stroke-linecap="round"/>)svg",
    R"svg(<path d="M24 41L5 25Q6 8 24 7Q42 8 43 25Z" fill="#fff"/><rect x="17" y="36" width="14" height="7" rx="2" fill="#fff"/>
<path d="M24 38V9M23 38L14 12M25 38L34 12M22 38L8 20M26 38L40 20" fill="none" stroke="#223" stroke-opacity="0.4"/>)svg"};

// Rods, reels, line, hooks and bait are settled in the switch; other types are taken to be lures
// and go by style. A lure style that is not named here is drawn as a floater.
std::string drawing_of(const metadata_fishing_gear& record) {
    switch (record.type) {
        case fishing_gear_type::rod: return rod_drawing;
        case fishing_gear_type::reel: return record.sub_category == "casting" ? casting_drawing : spinning_drawing;
        case fishing_gear_type::line: return line_drawing;
        case fishing_gear_type::hook: return hook_drawing;
        // The array is indexed by the enum's number, so a bait type without a drawing throws.
        // These drawings hold no placeholders and keep their fixed white whatever the tier.
        case fishing_gear_type::bait: return bait_drawings.at(std::size_t(record.bait_type));
        default: break;
    }
    // The first piece is made a `std::string` because two plain character pointers cannot be
    // added. The eye goes last so that it lies on top of the body.
    if (record.sub_category == "fluke") return std::string(fluke_drawing) + eye;
    if (record.sub_category == "jig") return std::string(jig_drawing) + eye;
    // Later SVG shapes cover earlier ones, so the order is treble, body, eye. The fluke and the
    // jig get no treble, as on their models.
    return std::string(treble) + (record.sub_category == "spoon" ? spoon_drawing : floater_drawing) + eye;
}

}  // namespace

Sprite tackle_icon(const metadata_fishing_gear& record) {
    // Needs at least one tier with at least one colour; `at` throws if there is no tier. With a
    // single colour, `at(0)` and `back()` are the same one, so {0} and {1} match.
    const std::vector<Color>& colors = record.tier_list.at(0).colors;
    // Each choice carries on from the path's end at 13, 32. "circle" curves inwards to 22, 25, "k"
    // slants to 16, 22, and anything else goes straight up to 22 and turns back as a barb. Other
    // tackle also gets a value, but its drawing has no {2} to use it.
    const char* point = record.flag == "circle" ? "Q13 25 22 25" : record.flag == "k" ? "L16 22" : "V22L17 27";
    // The template is chosen while running, so `fmt::runtime` is needed to skip the compile-time
    // check; a malformed template then shows up as an exception here.
    return art::drawing(fmt::format(fmt::runtime(drawing_of(record)), art::svg_color(colors.at(0)),
                                    art::svg_color(colors.back()), point));
}

}  // namespace brinehold
