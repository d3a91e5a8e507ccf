/*
 * Paints the seascape behind the menus as one SVG document and keeps it fitted and tinted. Sky,
 * sea and silhouettes are written as separate fragments, joined in painting order and turned into
 * a texture. Two widgets on the picture then work on it as frames pass: one crops it to the
 * screen's shape through its uv, the other moves its colour towards white or a dim blue, depending
 * on the menu state in ui_hud.
 */
#include "game/ui/background.h"

#include <fmt/format.h>

#include "game/ui/ui_hud.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

// The sun's x of 1010 and the silhouettes' paths are literals in the same units, so they do not
// follow a change made here.
constexpr int scene_width = 1440, scene_height = 720, horizon = 430;

/// Crops its picture to fill the rectangle without stretching it.
class CoverFit : public Widget {
public:
    void on_late_update() override {
        const Vec2 scale = rect().extent() / Vec2{scene_width, scene_height};
        // The axis that needs the larger scale shows in full and the other is cut. A rectangle of
        // 720 by 720 has a scale of (0.5, 1), so half the width is shown.
        const Vec2 shown = scale / std::max(scale.x, scale.y);
        // Of the width cut away, 80% comes off the left. In the same example the view runs from
        // 0.4 to 0.9 across, which keeps the sun at 0.70 and the lighthouse at 0.86 in the
        // picture.
        const Vec2 from = (1.0f - shown) * Vec2{0.8f, 0.5f};
        object().get<Image>().uv = {from, from + shown};
    }
};

class Dimmer : public Widget {
public:
    void on_update() override {
        const bool home = ui_hud::instance->menu_state == menu_state::main_menu_home;
        Color& tint = object().get<Image>().color;
        // Each frame covers a share of the distance that is left, 0.2 at 60 frames a second, so
        // the change eases out. Unscaled time keeps it independent of the game's time scale.
        tint = lerp(tint, home ? Color::white : Color::hex(0x56769b), 12 * scene().unscaled_frame_time());
    }
};

/// A repeatable scatter, 0..1.
float scatter(int index, float salt) { return repeat(std::sin(float(index) * 12.9898f + salt) * 437.585f, 1); }

std::string sky() {
    // The sea and the silhouettes refer to gradients defined here by their ids, so the fragments
    // must end up in one document.
    std::string svg = fmt::format(R"svg(
<defs>
  <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{1}">
    <stop offset="0" stop-color="#06141f"/><stop offset="0.6" stop-color="#10395a"/>
    <stop offset="1" stop-color="#2b6580"/></linearGradient>
  <radialGradient id="dawn" gradientUnits="userSpaceOnUse" cx="1010" cy="{1}" r="430">
    <stop offset="0" stop-color="#ffc56b" stop-opacity="0.95"/>
    <stop offset="0.3" stop-color="#f08f5a" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#a85a6a" stop-opacity="0"/></radialGradient>
  <linearGradient id="sea" gradientUnits="userSpaceOnUse" x1="0" y1="{1}" x2="0" y2="{2}">
    <stop offset="0" stop-color="#174a66"/><stop offset="1" stop-color="#06141f"/></linearGradient>
  <linearGradient id="beam" gradientUnits="userSpaceOnUse" x1="1236" y1="0" x2="880" y2="0">
    <stop offset="0" stop-color="#ffe3a3" stop-opacity="0.4"/>
    <stop offset="1" stop-color="#ffe3a3" stop-opacity="0"/></linearGradient>
</defs>
<rect width="{0}" height="{2}" fill="url(#sky)"/><rect width="{0}" height="{1}" fill="url(#dawn)"/>
<circle cx="1010" cy="{1}" r="58" fill="#ffe3a3"/>)svg",
                                  scene_width, horizon, scene_height);
    for (int star = 0; star < 90; ++star) {
        const float height = scatter(star, 2);
        // A height of 0 is the top of the band, with y 60 and opacity 0.6. At 0.5 they are 175 and
        // 0.3, and towards 1 the star fades out near y 290, above the glow of the horizon.
        svg += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="#f6f3e9" opacity="{:.2f}"/>)",
                           scatter(star, 1) * scene_width, 60 + height * 230, 0.7f + scatter(star, 3),
                           0.6f * (1 - height));
    }
    return svg;
}

std::string sea() {
    std::string svg = fmt::format(R"svg(<rect y="{}" width="{}" height="{}" fill="url(#sea)"/>)svg", horizon,
                                  scene_width, scene_height - horizon);
    // Squaring the depth crowds the ripples near the horizon: depth 0 lies at y 433, 0.5 at 503
    // and 1 at 713, still inside the picture.
    const auto ripple = [&](float x, float depth, float length, const char* color, float opacity) {
        svg += fmt::format(R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)",
                           x, horizon + 3 + depth * depth * 280, length, 0.9f + depth * 1.6f, color, opacity);
    };
    for (int wave = 0; wave < 130; ++wave) {
        const float depth = scatter(wave, 4);
        ripple(scatter(wave, 5) * scene_width, depth, 14 + depth * 60, "#4fd1d9", 0.1f);
    }
    for (int glint = 0; glint < 60; ++glint) {
        // Dividing by 75 and not by 60 ends the depth at about 0.79, where the opacity is still
        // 0.08. Past 0.88 it would fall below zero.
        const float depth = float(glint) / 75;
        ripple(1010 + (scatter(glint, 6) - 0.5f) * (70 + depth * 230), depth, 14 + scatter(glint, 7) * 34, "#ffc56b",
               0.75f - depth * 0.85f);
    }
    return svg;
}

/// A headland with its light, a trawler going out, and her gulls.
constexpr const char* silhouettes = R"svg(
<path d="M0 432V392q90-34 190-14t170 20q80 10 170 34z" fill="#0e2f47"/>
<path d="M1236 243L880 186v88z" fill="url(#beam)"/>
<path d="M1110 446l36-22l18-36l42-22l72-6q80-30 162-18v112z" fill="#081c2b"/>
<path d="M1218 368l9-108h18l9 108zM1220 254h32v7h-32zM1224 235l12-14l12 14z" fill="#081c2b"/>
<rect x="1228" y="235" width="16" height="19" fill="#ffe3a3"/>
<path d="M1223 308l1.5-17h23l1.5 17zM1220.5 344l1.5-17h28l1.5 17z" fill="#3b6d8e"/>
<path d="M772 446h120l62-16l-24 42H782zM846 446v-34h-4v-5h52v5h-4l6 34z" fill="#06141f"/>
<path d="M866 407v-58M820 446v-84M820 436l-58-62M820 362l-58 12v50M820 362l46-10l84 80M856 366h20"
      fill="none" stroke="#06141f" stroke-width="2.4"/>
<path d="M853 417h9v10h-9zM866 417h9v10h-9zM879 417h7l2 10h-9z" fill="#ffd272"/>
<path d="M690 474q110-8 250 0" fill="none" stroke="#b2cbd9" stroke-width="2" opacity="0.4"/>
<path d="M722 340q8-8 14 1q6-9 14-1M690 366q6-6 10 1q4-7 10-1M760 316q5-5 9 1q4-6 9-1"
      fill="none" stroke="#06141f" stroke-width="2" stroke-linecap="round"/>)svg";

std::string seascape() {
    // Later fragments cover earlier ones: the sea hides the lower half of the sun, which is
    // centred on the horizon.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}{}{}</svg>)", scene_width,
                       scene_height, sky(), sea(), silhouettes);
}

}  // namespace

void build_background(Stage& stage) {
    auto& backdrop = stage.single<background>();
    const Panel page = screen(backdrop, ScreenLayer::backdrop).appears_at_once();
    // Being opaque, this spares the renderer the world behind it.
    page.shape(theme::abyss)->rect().blocks_pointer = true;
    const auto picture = page.picture(svg_texture(scene_width, scene_height, seascape));
    picture->keeps_aspect = false;
    picture->sprite.texture->mipmaps = false;
    // Drawing it takes longer than a frame, and the home page comes back after any time away.
    picture->sprite.texture->keeps_pixels = true;
    picture.add<CoverFit>();
    backdrop.image = picture;
    // Only the home page leaves it in view. Between the cards of the others it would glare.
    picture.add<Dimmer>();
}

}  // namespace brinehold
