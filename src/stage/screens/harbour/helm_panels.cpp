/*
 * Builds the parts of the helm that come and go: gear cards at the top left, a prompt at the top,
 * and the hold, sonar and GPS panels at the top right. build_helm_panels looks up the one
 * boat_controls, and each builder hangs widgets on the page and stores them in that object's
 * fields, while their buttons call back into it through BIND. The cards, the prompt and the panels
 * start hidden, so those fields are how they are reached and shown later.
 */
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/animator.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

constexpr float edge = theme::margin;
constexpr float card_width = 256;
constexpr Vec2 instrument_size{232, 176};

/// Turns its widget to show the current boat's heading on the GPS.
class HeadingArrow : public Widget {
public:
    void on_late_update() override {
        const GameManager& game = *GameManager::instance;
        const Object& view = game.rig_camera->minimap_cam->object();
        const Vec3 heading = game.current_boat->object().forward();
        // The two dot products place the heading along the camera's right and up, and whatever
        // lies along its line of sight drops out. A heading along the camera's right gives
        // atan2(1, 0), 90 degrees, applied as -90 about z; one along its up gives 0.
        object().set_local_euler({0, 0, -degrees(std::atan2(dot(heading, view.right()), dot(heading, view.up())))});
    }
};

// One card serves two layouts: Check beside Retrieve, or a single wide button. Retrieve and the
// wide button both call toggle_gear and both take E, so they are alternatives and not a set of
// three.
void build_gear_in_reach(Panel cards, boat_controls& helm) {
    const Panel card = cards.glass().hidden();
    helm.gear = card;

    const Panel heading = card.row().height(36);
    helm.gear_icon = heading.icon({}, 36);
    helm.gear_title = heading.label();
    helm.gear_health = heading.label().right().width(48);
    const Panel soak = card.row().height(20);
    soak.overline("SOAK").width(52);
    helm.gear_guage = soak.bar();
    helm.gear_super_soaked = soak.badge("3x").hidden();

    const Panel choices = card.row().height(theme::touch);
    helm.gear_button_check = choices.button({}, "Check", BIND(helm, toggle_check_gear)).grow().keys({Key::q});
    helm.gear_button_retrieve = choices.primary_button({}, "Retrieve", BIND(helm, toggle_gear)).grow().keys({Key::e});
    const auto only_choice = choices.primary_button(icon::arrow_up_bold, "Tap to retrieve", BIND(helm, toggle_gear));
    helm.gear_button = only_choice.grow().keys({Key::e});
    // gear_button and gear_retrieve_prompt both come from this one button, so a change made
    // through either field touches the same widget.
    helm.gear_retrieve_prompt = only_choice;
}

// The towing card and the laying card are separate, and both answer to E. The scanner row has a
// field of its own besides its card's, so it can be hidden while the Retrieve button stays.
void build_gear_out(Panel cards, boat_controls& helm) {
    const Panel towing = cards.glass().hidden();
    const Panel scanner = towing.row().height(20);
    scanner.overline("SCANNER").width(84);
    helm.scanner_guage = scanner.bar(theme::kelp);
    towing.primary_button(art::net(), "Retrieve gear", BIND(helm, toggle_retrieve)).keys({Key::e});
    helm.scanner = scanner;
    helm.retrieve = towing;

    const Panel laying = cards.glass().hidden();
    helm.line_remaining = laying.stat(art::longline(), "Line left");
    laying.primary_button(art::buoy(), "Drop line", BIND(helm, toggle_drop_line)).keys({Key::e});
    helm.drop_line = laying;
}

void build_prompt(Panel page, boat_controls& helm) {
    const auto prompt = page.primary_button(icon::anchor, "", BIND(helm, toggle_notification)).keys({Key::space});
    // It may hold a boat's name, so it has room for two lines.
    helm.notification_text = prompt.paragraph("", theme::button).color(theme::abyss).centred().middle();
    // The autopilot notice shares the offset of 84 and moves down by this prompt's own height. A
    // new height is therefore followed, but a new offset has to be changed in both places.
    helm.notification = prompt.size(272, 54).padding(10, 0).at(Anchor::top, {0, 84}).pops_up().hidden();
}

/// A panel that opens over the three buttons at the top right, so the key that opened it closes it too.
Panel side_panel(Panel page, std::string title, Action<> close, std::initializer_list<Key> keys = {}) {
    const Panel panel = page.glass().width(instrument_size.x + 24).at(Anchor::top_right, {edge, edge}).fades_in();
    const Panel header = panel.row();
    header.heading(std::move(title));
    header.close_button(std::move(close)).keys(keys);
    return panel.hidden();
}

void build_hold(Panel page, boat_controls& helm) {
    const Panel panel = side_panel(page, "Hold", BIND(helm, toggle_inventory), {Key::h});
    // This size replaces the width of 232 + 24 = 256 that side_panel gave, as the hold needs room
    // for a list.
    helm.inventory = panel.size(330, 284);
    helm.inventory_content = panel.list();
}

// The channels keep references to the echo's rect and object. That holds because the animator sits
// on the same object and goes when it goes. A ping starts at half size, swells to 1.2 by 0.08 and
// settles at 1 by 0.2, while its opacity falls from 1 to 0.45.
Animator& add_echo(Panel row, Sprite symbol, Color color) {
    const Panel echo = row.box().size(44, 30).icon(symbol, 28).color(color).hidden();
    Animator& animator = echo.add<Animator>();
    const auto glow = animator.channel([&rect = echo.rect()](float opacity) { rect.opacity = opacity; }, 1);
    const auto size = animator.channel([&object = echo.object()](float scale) { object.set_local_scale(scale); }, 1);
    animator.state("ping", 2).keys(glow, {{0, 1}, {1, 0.45f}}).keys(size, {{0, 0.5f}, {0.08f, 1.2f}, {0.2f, 1}});
    return animator;
}

void build_sonar(Panel page, boat_controls& helm) {
    const Panel panel = side_panel(page, "Sonar", BIND(helm, toggle_sonar));
    const Panel water = panel.column(2).height(instrument_size.y);
    // The echoes are taken by reference, so the loop fills the fields of boat_controls in place.
    // Their number is the length of the container passed in, which must have its size beforehand:
    // an empty one would leave a row with just its name.
    const auto add_depth = [&](auto& echoes, const char* name, Color ground, Sprite symbol) {
        const Panel row = water.row(4).grow().padding(10, 0).ground(ground, 6);
        row.overline(name).color(theme::foam).width(76);
        for (Ref<Animator>& echo : echoes) echo = add_echo(row, symbol, theme::brass);
    };
    add_depth(helm.sonar_fish_top, "TOP", theme::steel, icon::fish);
    add_depth(helm.sonar_fish_mid, "MID", lerp(theme::steel, theme::hull, 0.6f), icon::fish);
    add_depth(helm.sonar_fish_bottom, "BOTTOM", lerp(theme::hull, theme::deep, 0.5f), icon::fish);
    add_depth(helm.sonar_mud, "MUD", lerp(theme::abyss, theme::brass, 0.16f), art::crab());
    helm.sonar = panel;
}

void build_gps(Stage& stage, Panel page, boat_controls& helm) {
    const Panel panel = side_panel(page, "GPS", BIND(helm, toggle_gps));
    const Panel frame = panel.box().height(instrument_size.y + 16);
    // The chart is 232 square and the frame 176 + 16 = 192 high, so clipping takes off 40 in all,
    // 20 at the top and 20 at the bottom.
    frame->clips_children = true;
    // The chart is square, and the frame shows its middle.
    const auto chart =
        frame.picture(stage.single<rig_camera>().minimap_cam->target).size(instrument_size.x, instrument_size.x);
    // The larger dark icon is added first and lies under the smaller light one as its outline.
    // HeadingArrow sits on the box around them, so both turn as one.
    const Panel arrow = frame.box().size(34, 34);
    arrow.icon(icon::navigation, 38).color(theme::abyss).at(Anchor::centre, {0, 1});
    arrow.icon(icon::navigation, 26).color(theme::foam);
    arrow.add<HeadingArrow>();
    helm.gps_rt = chart.rect();
    helm.gps_arrow_rt = arrow;
    helm.gps = panel;
}

}  // namespace

void build_helm_panels(Stage& stage, Panel page, Panel buttons) {
    boat_controls& helm = stage.single<boat_controls>();
    const Panel cards = page.column().width(card_width).at(Anchor::top_left, {edge, 92});
    // The order of these two calls is the order in the column: the cards for gear that is out
    // stand above the card for gear in reach.
    build_gear_out(cards, helm);
    build_gear_in_reach(cards, helm);
    build_prompt(page, helm);

    helm.button_sonar = buttons.hud_button(icon::radar, "Sonar", BIND(helm, toggle_sonar));
    helm.button_gps = buttons.hud_button(icon::crosshairs_gps, "GPS", BIND(helm, toggle_gps));
    helm.button_inventory = buttons.hud_button(icon::fish, "Hold", BIND(helm, toggle_inventory)).keys({Key::h});
    build_hold(page, helm);
    build_sonar(page, helm);
    build_gps(stage, page, helm);
}

}  // namespace brinehold
