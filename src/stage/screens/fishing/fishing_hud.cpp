/*
 * Puts the fishing HUD together from four panels on one page, all driven by the single
 * `fishing_controls`: casting, reeling, the results of a catch and the rod settings. The first two
 * have builders of their own, which come back here for the drag dial, the rod stick and the
 * wording of key hints. The results and settings panels are built here. Figures in the settings
 * and on the dial are read live from the save or the dial, so nothing has to push them to the
 * text.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/base/format.h"
#include "game/fishing/drag_controller.h"
#include "game/fishing/fishing_controls.h"
#include "game/save/save_manager.h"
#include "stage/fishing/fishing_setup.h"
#include "stage/screens/fishing/fishing_screens.h"

namespace brinehold {
namespace {

// A corner radius far beyond half the dial's 112, so the square ground is rounded into a disc.
constexpr float round = 1000;
// The cast and reel panels reserve 112 for the dial with numbers of their own, so a change here
// needs the same change there.
constexpr float dial_diameter = 112;

/// A ring of so many segments, or an unbroken one.
Sprite dial_face(int segments) {
    // With a stroke of 5 the ring runs from 17 to 22 units from the centre, which leaves 2 units
    // of margin in the drawing of 48.
    constexpr float radius = 19.5f;
    // The arcs below are drawn with the large-arc flag at 0, which suits spans under 180 degrees.
    // A single segment would span 354, so it gets a plain circle instead.
    if (segments == 1)
        return art::drawing(R"(<circle cx="24" cy="24" r="19.5" fill="none" stroke="#fff" stroke-width="5"/>)", 48,
                            256);
    // Angles start at the top and run clockwise, as the fill does: 0 gives (24, 4.5) and 90 gives
    // (43.5, 24).
    const auto on_ring = [](float angle) {
        return fmt::format("{} {}", 24 + radius * std::sin(radians(angle)), 24 - radius * std::cos(radians(angle)));
    };
    std::string arcs;
    const float step = 360.0f / float(segments);
    // Each arc gives up 3 degrees at both ends, which leaves gaps of 6. With six segments the step
    // is 60 and the first arc runs from 3 to 57; with eight it runs from 3 to 42.
    for (int i = 0; i < segments; ++i)
        arcs += fmt::format("M{}A{} {} 0 0 1 {}", on_ring(step * float(i) + 3), radius, radius,
                            on_ring(step * float(i + 1) - 3));
    return art::drawing(fmt::format(R"(<path d="{}" fill="none" stroke="#fff" stroke-width="5"/>)", arcs), 48, 256);
}

Part<Image> add_dial_face(Panel dial, int segments) {
    const auto face = dial.picture(dial_face(segments)).color(theme::brass).stretch();
    face->fill_mode = Fill::clockwise;
    // A faint copy of the same ring without the clockwise fill, so that the whole scale stays
    // visible behind the part that is filled.
    face.picture(face->sprite).color(Color::white.with_alpha(0.16f)).stretch();
    return face;
}

void build_results(Panel page, fishing_controls& hud) {
    const Panel results = page.box("results").fades_in();
    hud.results = results;
    hud.fish_icon = results.picture().size(360, 240).at(Anchor::centre, {-120, 0});

    const Panel card = results.card().width(300).at(Anchor::right, {theme::margin, 0});
    const Panel honours = card.row().pack(Pack::centre);
    hud.results_legend = honours.badge("LEGEND", theme::coral).object();
    hud.results_new_record = honours.badge("NEW RECORD").object();
    hud.results_stars = card.picture(art::stars(5)).height(26);
    hud.results_title = card.title().centred();
    hud.results_lbs = card.stat(icon::weight, "Weight");
    hud.results_size = card.stat(icon::ruler, "Length");
    card.divider();
    hud.results_fish_bucks = card.heading().centred().color(theme::lagoon);
    const Panel choice = card.row();
    hud.button_release = choice.button({}, "Release", BIND(hud, toggle_release)).keys({Key::r}).grow();
    hud.button_keep = choice.primary_button({}, "Keep", BIND(hud, toggle_keep)).keys({Key::enter, Key::k}).grow();
}

// The window is hidden through its shade. `toggle_settings` is both the dialog's close action and
// what the Feel button on the cast panel calls.
void build_settings(Panel page, fishing_controls& hud) {
    const Panel shade = page.scrim().hidden();
    hud.settings_window = shade;
    const Panel window = shade.dialog({420, 0}, "Rod settings", BIND(hud, toggle_settings));
    live(window.stat(icon::rotate_right, "Resting angle"),
         [] { return format_fixed(SaveManager::instance->starting_angle, 0) + "°"; });
    hud.slider_starting_angle = window.slider(BIND(hud, set_angle));
    // Lowers the end of the range so that the slider can also go below zero; its upper end is left
    // as the slider has it.
    hud.slider_starting_angle->min_value = -1;
    live(window.stat(icon::speedometer, "Sensitivity"),
         [] { return format_fixed(100 * SaveManager::instance->sensitivity, 0) + "%"; });
    hud.slider_sensitivity = window.slider(BIND(hud, set_sensitivity));
    // At -1 the sensitivity would be 0, which counts as unset.
    hud.slider_sensitivity->min_value = -0.75f;
}

}  // namespace

// On a desktop "Pull the stick down" with "S" gives "Pull the stick down [S]". The platform is
// asked once, when the text is made.
std::string with_key(const std::string& words, const std::string& key) {
    return current_platform().device->kind() == PlatformKind::desktop ? words + " [" + key + "]" : words;
}

drag_controller& add_drag_dial(Panel place, const FishingSetup& setup) {
    const Panel disc =
        place.box("drag dial").size(dial_diameter, dial_diameter).ground(theme::glass, round, theme::line);
    auto& dial = disc.add<drag_controller>();
    dial.rt = disc;
    dial.drag_table_6 = setup.drag_table_6;
    dial.drag_table_8 = setup.drag_table_8;
    // Both start at the same value, so the dial opens with no difference between its current and
    // its previous fill.
    dial.fill_value = dial.prev_fill_value = setup.starting_drag;
    // The three faces lie on top of each other, and the dial keeps a reference to each so that it
    // can show the one that suits the drag table in use.
    dial.circle = add_dial_face(disc, 1);
    dial.circle_6 = add_dial_face(disc, 6);
    dial.circle_8 = add_dial_face(disc, 8);
    disc.overline("Drag").centred().size(60, 16).at(Anchor::centre, {0, 12});
    // The fill is a share of the largest drag: a fill of 0.25 with a `drag_value` of 40 reads "10
    // lbs".
    live(disc.heading().centred().size(66, 24).at(Anchor::centre, {0, -8}),
         [&dial] { return format_fixed(dial.fill_value * dial.drag_value, 0) + " lbs"; });

    // The pointer area covers the whole disc, so a drag can start anywhere on the dial. Press and
    // release are passed on to `hold_down` and `hold_up`.
    auto& touch = disc.add<PointerArea>();
    touch.control_name = "drag_dial";
    touch.on_down.add(BIND(dial, hold_down));
    touch.on_up.add(BIND(dial, hold_up));
    return dial;
}

Part<Joystick> add_rod_stick(Panel panel, std::string name) {
    const auto stick = panel.joystick(150).at(Anchor::bottom_left, {28, 24}).named(std::move(name));
    stick->left_keys = {Key::left, Key::a};
    stick->right_keys = {Key::right, Key::d};
    stick->down_keys = {Key::down, Key::s};
    stick->up_keys = {Key::up, Key::w};
    return stick;
}

void build_fishing_hud(Stage& stage, const FishingSetup& setup) {
    auto& hud = stage.single<fishing_controls>();
    // Not made by `screen`, which fades in: every bite shows this one afresh, and it must not blink in mid-fight.
    const Panel page(add_rect(hud.object()).stretch());
    hud.object().set_parent(screen_layer(stage.scene(), ScreenLayer::hud));
    hud.hide();
    hud.message_calibration = "Hold your device the way you like to fish, then tap here.";
    // The panels become children of the page in this order, with the settings last so that their
    // shade lies over the others.
    build_cast_panel(stage, page, setup);
    build_reel_panel(stage, page, setup);
    build_results(page, hud);
    build_settings(page, hud);
}

}  // namespace brinehold
