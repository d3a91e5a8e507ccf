/*
 * Registers the "boot" and "game" scenes and at once builds the first of them, the loading screen.
 * That screen goes on the cover layer: the dusk picture over the whole page, then the crest, name
 * and motto, and near the bottom edge a wheel and the texts. The tips and two of the text elements
 * are handed to the `loading` component on the same page.
 */
#include "engine/storage/content.h"
#include "game/core/loading.h"
#include "game/core/loading_spinner.h"
#include "stage/screens/kit/kit.h"
#include "stage/stage.h"

namespace brinehold {
namespace {

/// A lighthouse and a trawler at dusk. It is stretched to the screen, so nothing in it has to be round.
constexpr const char* dusk_sea = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 960 540">
<defs>
  <linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0" stop-color="#06141f"/><stop offset="0.6" stop-color="#123550"/>
    <stop offset="0.9" stop-color="#3b6d8e"/><stop offset="1" stop-color="#d9a566"/>
  </linearGradient>
  <linearGradient id="beam" x1="0%" y1="0%" x2="100%" y2="0%">
    <stop offset="0" stop-color="#f7bf4f" stop-opacity="0.5"/><stop offset="1" stop-color="#f7bf4f" stop-opacity="0"/>
  </linearGradient>
</defs>
<rect width="960" height="384" fill="url(#sky)"/>
<path d="M96 262 420 226V300Z" fill="url(#beam)"/>
<path d="M0 384V338L40 330 70 334 128 336 170 358 214 368 250 384Z M84 336 89 270H85V266H90V257L96 249 102 257V266H107
         V270H103L108 336Z" fill="#081c2b"/>
<rect x="92" y="258" width="8" height="8" fill="#f7bf4f"/>
<rect y="382" width="960" height="158" fill="#173a52"/>
<path d="M742 366 790 372H872L866 392H758Z M774 372V350H806V372Z M786 350V318H789V350Z M826 372V326H829V372Z
         M828 366 866 336 868 338 830 369Z" fill="#081c2b"/>
<path d="M778 354H786V361H778Z M790 354H798V361H790Z" fill="#f7bf4f"/>
<path d="M0 398Q60 384 120 396T240 396 360 396 480 396 600 396 720 394 840 392 960 396V540H0Z" fill="#123047"/>
<path d="M0 424Q80 440 160 424T320 424 480 424 640 424 800 424 960 424V540H0Z" fill="#0d2638"/>
<path d="M0 470Q120 446 240 468T480 468 720 468 960 468V540H0Z" fill="#091d2c"/>
</svg>)svg";

void build_loading_screen(Scene& scene) {
    Panel page = screen_layer(scene, ScreenLayer::cover).box("loading").stretch();
    auto& cover = page.add<loading>();
    // The platform must have its content in place by now, for the tips are read while the screen
    // is being built.
    cover.tips = scene.platform().content->read<std::vector<std::string>>("loading_tips.json");

    page.rect().blocks_pointer = true;
    // The picture is drawn at 1280 by 720 from a view box of 960 by 540, so each unit becomes 4/3
    // pixels both ways. Only the stretch to a screen of another shape distorts it.
    page.picture(svg_texture(1280, 720, [] { return dusk_sea; })).stretch()->keeps_aspect = false;

    page.icon(art::crest(), 120).at(Anchor::centre, {0, 160});
    page.text("BRINEHOLD", {Font::display, 84, theme::foam}).centred().size(600, 110).at(Anchor::centre, {0, 46});
    page.text("Own the boat. Work the sea.", {Font::script, 26, theme::brass})
        .centred()
        .size(600, 36)
        .at(Anchor::centre, {0, -20});

    const auto wheel = page.icon(art::ship_wheel(), 36).color(theme::brass).at(Anchor::bottom, {0, 94});
    // Turned about its middle, the wheel spins on its hub; about any other point it would swing
    // round in a circle.
    wheel.rect().pivot = Vec2{0.5f};
    wheel.add<LoadingSpinner>().is_loading = true;
    cover.text = page.label().centred().size(780, 28).at(Anchor::bottom, {0, 34});
    cover.version = page.caption().right().size(80, 20).at(Anchor::bottom_right, {theme::margin, theme::margin});
}

}  // namespace

// Both names are registered before the first build, so they are known by the time the loading
// screen exists.
void build_boot_scene(Scene& scene) {
    scene.register_scene("boot", build_loading_screen);
    scene.register_scene("game", build_game_scene);
    scene.build([&] { build_loading_screen(scene); });
}

}  // namespace brinehold
