/*
 * Builds the panel shown before and during a cast: the rod selector and back button at the top
 * left, the tool buttons at the top right, the casting controls at the bottom left, the hints, and
 * the bait window above a drag dial. The widgets are stored in the single `fishing_controls`,
 * which most of the buttons call; letting go of the stick or of the Cast button goes to
 * `rig_fishing` instead. Controls for touch and for tilt are both built here, and the references
 * let the component choose between them.
 */
#include "game/fishing/drag_controller.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/rig_fishing.h"
#include "game/fishing/rod_holder.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/fishing/fishing_screens.h"
#include "stage/screens/hints.h"

namespace brinehold {
namespace {

// Fills `slots` in step with the numbers on the tiles, so `slots[i]` is the tile marked i + 1 and
// named "rod_slot:" with that number. The row is returned so that the whole layout can be shown or
// hidden at once.
Panel add_rod_slots(Panel holder, int count, Refs<rod_slot>& slots) {
    const Panel layout = holder.row();
    for (int i = 0; i < count; ++i) {
        const Panel tile = layout.box("rod slot").size(theme::touch, theme::touch);
        tile.ground(theme::glass, theme::control_radius, theme::line);
        auto& slot = tile.add<rod_slot>();
        const auto marker = tile.shape(theme::brass, theme::control_radius).stretch();
        marker->rim = 3;
        slot.arrow = marker;
        // Shifted off the centre to leave the bottom right corner to the icon.
        tile.heading(std::to_string(i + 1)).centred().size(24, 24).at(Anchor::centre, {-6, 5});
        slot.icon = tile.icon({}, 19).color(theme::brass).at(Anchor::bottom_right, {4, 4});
        tile.tappable(BIND(slot, toggle)).named("rod_slot:" + std::to_string(i + 1));
        slots.push_back(slot);
    }
    return layout;
}

// Builds all three layouts at once, 2 + 4 + 6 = 12 slots, in the same row. Names such as
// "rod_slot:1" therefore occur three times, once in each layout.
void add_rod_selector(Panel bar, fishing_controls& hud) {
    const Panel holder = bar.row();
    auto& selector = holder.add<rod_holder>();
    selector.slots_2_root = add_rod_slots(holder, 2, selector.slots_2);
    selector.slots_4_root = add_rod_slots(holder, 4, selector.slots_4);
    selector.slots_6_root = add_rod_slots(holder, 6, selector.slots_6);
    hud.rod_holder = selector;
}

void add_tools(Panel panel, fishing_controls& hud) {
    const Panel tools = panel.row().at(Anchor::top_right, {theme::margin, theme::margin});
    hud.button_tacklebox = tools.hud_button(icon::briefcase, "Tackle", BIND(hud, toggle_tacklebox)).keys({Key::t});
    hud.button_fishing_gear_info =
        tools.hud_button(icon::information_variant, "Rig", BIND(hud, toggle_fishing_gear_info)).keys({Key::i});
    // Keeps the button's own text rather than the button, so that the word on it can change with
    // the control mode.
    hud.controls_label = tools.hud_button(icon::screen_rotation, "TOUCH", BIND(hud, toggle_controls)).its_text();
    hud.button_recalibrate = tools.hud_button(icon::crosshairs_gps, "Level", BIND(hud, toggle_recalibrate));
    tools.hud_button(icon::tune, "Feel", BIND(hud, toggle_settings));
}

void add_bait_window(Panel corner, fishing_controls& hud) {
    const Panel window = corner.glass().width(196);
    hud.bait_window = window;
    const Panel choice = window.row(4).height(theme::touch).pack(Pack::centre);
    hud.bait_window_left = choice.icon_button(icon::chevron_left, BIND(hud, toggle_bait_left), Tone::quiet);
    const auto picture = choice.icon({}, 44);
    hud.bait_window_icon = picture;
    // A child of the bait's picture, so it is hidden along with it. The "No bait" label is a
    // sibling and can be shown in its place.
    hud.bait_quantity = picture.heading().right().shadowed().size(44, 20).at(Anchor::bottom_right, {-10, -4});
    hud.bait_window_empty = choice.label("No bait").centred().color(theme::coral).fit();
    hud.bait_window_right = choice.icon_button(icon::chevron_right, BIND(hud, toggle_bait_right), Tone::quiet);
    choice.gap(14);
    hud.depth = window.button(icon::format_vertical_align_bottom, "TOP", BIND(hud, toggle_depth)).its_text();
}

void add_hints(Panel panel, fishing_controls& hud) {
    const Panel hints = panel.column().at(Anchor::bottom, {70, theme::margin});
    hud.cast_warning = add_hint(hints, icon::alert, "No tilt sensor here. Switch to TOUCH.", theme::coral);
    hud.instructions_tacklebox = add_hint(hints, icon::briefcase, "Open Tackle to complete this rig", theme::brass);
    // The condition looks up `button_reel_in` each time it runs. `add_cast_controls` sets that
    // field, and `build_cast_panel` calls it before this function.
    show_while(add_hint(hints, art::boat(), "Go back to the helm and drive to troll"),
               [&hud] { return hud.button_reel_in->shown(); });
    // Wraps the touch and the tilt hint, so that both can be hidden together, while each also has
    // its own reference.
    const Panel how = hints.column();
    hud.instructions_cast = how;
    hud.instructions_cast_touch =
        add_hint(how, art::rod(), with_key("Pull the stick down", "S") + " and let go to cast");
    hud.instructions_cast_gyro = add_hint(how, art::rod(), "Hold Cast, flick forward and let go");
}

// The stick, the Cast button and the Reel in button all stand in the bottom left corner, the last
// two with the same size and place. Shown together they would cover each other, so `hud` gets a
// reference to each.
void add_cast_controls(Panel panel, fishing_controls& hud, rig_fishing& rig) {
    const auto stick = add_rod_stick(panel, "cast_release");
    stick->on_release.add(BIND(rig, cast_release));
    // A new icon would be the last child of the stick. The sibling index moves it forward, so that
    // the children from there on come after it.
    stick.icon(icon::chevron_double_down, 26)
        .color(theme::foam)
        .at(Anchor::bottom, {0, 8})
        .object()
        .set_sibling_index(2);
    hud.joystick_cast = stick;
    hud.joystick_cast_base = stick;

    // The tap action is left empty, because the cast has to happen on release, the end of the
    // flick. It shares its handler and its name with the stick.
    const auto flick = panel.hud_button(art::rod(), "Cast", {}, Tone::primary).named("cast_release");
    flick.size(132, 132).at(Anchor::bottom_left, {36, 30})->on_release.add(BIND(rig, cast_release));
    hud.cast_hitbox = flick;

    hud.button_reel_in = panel.hud_button(art::reel(), "Reel in", BIND(hud, toggle_reel_in), Tone::primary)
                             .size(132, 132)
                             .at(Anchor::bottom_left, {36, 30});
}

}  // namespace

void build_cast_panel(Stage& stage, Panel page, const FishingSetup& setup) {
    auto& hud = stage.single<fishing_controls>();
    const Panel panel = page.box("cast").fades_in();
    hud.cast = panel;

    const Panel bar = panel.row(theme::padding).at(Anchor::top_left, {theme::margin, theme::margin});
    bar.back_button(BIND(stage.single<ui_hud>(), back));
    add_rod_selector(bar, hud);
    add_tools(panel, hud);
    add_cast_controls(panel, hud, stage.single<rig_fishing>());
    add_hints(panel, hud);

    const Panel corner = panel.column(theme::margin).at(Anchor::bottom_right, {theme::margin, 24}).width(196);
    add_bait_window(corner, hud);
    // This dial is a separate one from the reel panel's, with its own reference, though both start
    // from the same setup.
    hud.cast_drag_controller = add_drag_dial(corner.box().height(112), setup);
}

}  // namespace brinehold
