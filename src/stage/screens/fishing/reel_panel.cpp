/*
 * Builds the panel shown while the line is out: tension gauges at the top, a float or a picture of
 * the fish at the top right, the bite prompt, the beginner's hints, and the rod stick, crank,
 * speed lever and drag dial. References go to `fishing_controls`, while the crank drives
 * `rig_fishing` directly. The needle, the prompt's fading and the hints take no orders from the
 * HUD: they read the state of the fight from `FishingManager` as it runs. The picture of the fish
 * comes from a camera of its own, mounted on the rig and drawing into a texture.
 */
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/animator.h"
#include "game/fishing/drag_controller.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/save/save_manager.h"
#include "stage/fishing/fishing_setup.h"
#include "stage/fishing/rod_effects.h"
#include "stage/models/fish/fish_model.h"
#include "stage/screens/fishing/fishing_screens.h"
#include "stage/screens/hints.h"

namespace brinehold {
namespace {

// The pictures are inset by 6 on each side, which leaves 164 by 100. The fish camera's texture of
// 328 by 200 is exactly twice that, so the fish is not stretched; change them together.
const Vec2 porthole_size{176, 112};
constexpr Color underwater = Color::hex(0x1c7391);

/// Turns its object to where the hooked fish is heading, and colours it while the fish runs.
class HeadingNeedle : public Component {
public:
    // The angle is negated because the widget turns the other way from `fish_angle`. Each frame
    // closes a part of what is left: at 60 frames a second 6 / 60, a tenth, so the needle glides
    // instead of jumping. It needs an `Image` on the same object.
    void on_update() override {
        const FishingManager& fight = *FishingManager::instance;
        object().set_local_euler({0, 0, lerp_angle(object().local_euler().z, -fight.fish_angle, 6 * frame_time())});
        object().get<Image>().color = fight.fish_sprinting ? theme::coral : theme::foam;
    }
};

/// Fades the bite's prompt once the fish has gone, since it stays up until the cast ends.
class FadesWithoutFish : public Component {
public:
    // The opacity returns to 1 at once when a fish bites or is hooked, and falls by 2 a second
    // when there is none, so it takes half a second to vanish. The object itself stays shown,
    // merely transparent, until something else hides it.
    void on_update() override {
        const bool fish_there = FishingManager::instance->fish_biting || FishingManager::instance->fish_hooked;
        float& opacity = object().widget()->opacity;
        opacity = fish_there ? 1 : move_towards(opacity, 0, 2 * frame_time());
    }
};

// `tension` and `health` are results: they are bound to the two new bars. The tension bar is
// emptied at once, while the health bar keeps the fill it is made with.
void add_tension_gauge(Panel gauges, Sprite symbol, std::string name, Ref<Image>& tension, Ref<Image>& health) {
    const Panel gauge = gauges.column(4).width(104);
    const Panel heading = gauge.row(4).height(16);
    heading.icon(std::move(symbol), 16).color(theme::mist);
    heading.overline(std::move(name));
    tension = gauge.bar(Color::white, 14);
    tension->set_fill(0);
    health = gauge.bar(theme::kelp, 5);
}

void add_gauges(Panel panel, fishing_controls& hud) {
    const Panel top = panel.glass().at(Anchor::top, {0, theme::margin});
    const Panel gauges = top.row(theme::margin);
    add_tension_gauge(gauges, art::reel(), "Reel", hud.reel_tension, hud.reel_health);
    add_tension_gauge(gauges, art::rod(), "Rod", hud.rod_tension, hud.rod_health);
    add_tension_gauge(gauges, art::line(), "Line", hud.line_tension, hud.line_health);
    // The two numbers and the gap fill the width exactly: 48 + 2 + 46 = 96. The first is aligned
    // right, so it keeps its distance from the second as its digits grow.
    const Panel line_out = gauges.row(2).width(96);
    hud.line_out = line_out.title("0").right().width(48);
    hud.line_total = line_out.caption().width(46);
}

// The float and the fish compass both use this frame in the same corner, so the compass takes the
// float's place when it is shown.
Panel add_porthole(Panel panel, std::string name) {
    return panel.box(std::move(name))
        .size(porthole_size.x, porthole_size.y)
        .at(Anchor::top_right, {theme::margin, theme::margin})
        .ground(theme::glass, theme::card_radius, theme::line);
}

void add_bobber(Panel panel, fishing_controls& hud) {
    const Panel porthole = add_porthole(panel, "bobber");
    const Panel view = porthole.box().stretch(6);
    // Without clipping, the float would stick out of the porthole at the ends of its movement.
    view->clips_children = true;
    const Panel bobber = view.picture(art::drawing(R"(<path d="M24 3V16" stroke="#f6f3e9" stroke-width="2.5"/>
        <circle cx="24" cy="28" r="13" fill="#f6f3e9"/><path d="M11 28A13 13 0 0 1 37 28Z" fill="#e8483f"/>)"))
                             .size(64, 64);
    // Added after the float, so that the translucent water tints the part of it that is below the
    // surface.
    view.shape(underwater.with_alpha(0.72f), 6).stretch(0, 0, 0, 60);

    auto& animator = porthole.add<Animator>();
    Rect& rect = bobber.rect();
    const auto dip = animator.channel([&rect](float y) { rect.position.y = y; });
    // Keys are a share of the state's length and a height. The first and last heights of each
    // state are equal, so the loops join without a jump. In "biting" the low point of -12 comes at
    // 0.25 * 0.45 s, about 0.11 s, and in "hooked" the float never rises above -18.
    animator.state("idle", 2.4f).keys(dip, {{0, 2}, {0.5f, -2}, {1, 2}}).loop();
    animator.state("biting", 0.45f).keys(dip, {{0, 1}, {0.25f, -12, Ease::out_quad}, {0.7f, 3}, {1, 1}}).loop();
    animator.state("hooked", 0.618f).keys(dip, {{0, -18}, {0.2f, -36, Ease::out_quad}, {1, -18}}).loop();
    hud.bob = animator;
}

/// A picture of the hooked fish, from a camera that runs only while there is one.
TexturePtr add_fish_camera(rig_fishing& rig) {
    // The mount hangs from the rig's fish pivot and goes wherever that goes. `fish_pivot` has to
    // be set before the panel is built, because it is used right here.
    Object& mount = rig.fish_pivot->add_child("fish camera");
    auto& camera = mount.add<Camera>();
    camera.target = render_texture(328, 200);
    camera.lens = {.field_of_view = 26, .near_clip = 0.05f, .far_clip = 40};
    // Just the fish layer is drawn, so the water, the boat and the rest of the scene stay out of
    // the picture and the plain background shows instead.
    camera.culling_mask = rig.scene().layer_mask({fish_layer});
    camera.background = underwater;
    mount.layer = rig.scene().layer(fish_layer);
    mount.add<FishWatcher>();
    // By night it would be a black shape.
    mount.add<Light>(Light::Type::point, Color::white, 24).intensity = 0.45f;
    return camera.target;
}

void add_fish_compass(Panel panel, fishing_controls& hud, rig_fishing& rig) {
    const Panel porthole = add_porthole(panel, "fish compass");
    hud.fish_compass = porthole;
    porthole.picture(add_fish_camera(rig)).stretch(6);
    const Panel dial = porthole.shape(theme::abyss, 1000).size(36, 36).at(Anchor::bottom_left, {-10, -10});
    // The needle's component goes on the icon itself, since it turns and colours its own object.
    dial.icon(icon::navigation, 26).add<HeadingNeedle>();
}

void add_bite_prompt(Panel panel, fishing_controls& hud) {
    const Panel prompt =
        panel.glass().padding(theme::padding, theme::gap).gap(2).at(Anchor::centre, {50, -20}).hidden();
    prompt.add<FadesWithoutFish>();
    const Panel call = prompt.row().height(36).pack(Pack::centre);
    call.icon(icon::alert_circle, 30).color(theme::brass);
    hud.exclamation_instructions = call.title().fit();
    // The words apply to the stick, so they are left out with tilt controls, and while the fish is
    // biting but not yet hooked.
    show_while(prompt.label(with_key("Pull the stick down", "S")).centred().fit(),
               [] { return FishingManager::instance->fish_hooked && !SaveManager::instance->gyro_enabled; });
    hud.exclamation = prompt;
}

// The two hints exclude each other through `fish_compass`: the first needs it hidden, the second
// needs it shown. The lambdas capture references to the components themselves, so they may run
// long after this function has returned.
void add_hints(Panel panel, const FishingManager& fight, const fishing_controls& hud) {
    const Panel hints = panel.column().at(Anchor::top, {0, 84});
    add_beginners_hint(hints, icon::timer_sand, "Watch the float and wait for a bite",
                       [&] { return !fight.fish_biting && !fight.fish_hooked && !hud.fish_compass->shown(); });
    add_beginners_hint(hints, art::reel(), "Reel in, and let go before a gauge fills",
                       [&] { return hud.fish_compass->shown(); });
}

void add_reel_controls(Panel panel, fishing_controls& hud, rig_fishing& rig, const FishingSetup& setup) {
    const auto crank = panel.hud_button(art::reel(), with_key("Hold to reel", "Space"), {}, Tone::primary);
    crank.size(136, 136).at(Anchor::bottom_right, {84, 20}).keys({Key::space}).named("reel_hold");
    // Reeling lasts from press to release, so whatever a tap would do is cleared. The Space key
    // works the same button.
    crank->on_click.clear();
    crank->on_press.add(BIND(rig, reel_hold));
    crank->on_release.add(BIND(rig, reel_release));

    const Panel lever = panel.glass().size(64, 232).at(Anchor::bottom_right, {theme::margin, 20}).padding(4, 8).gap(2);
    lever.overline("Speed").centred();
    const auto speed = lever.vertical_slider({}).grow().named("reel_speed");
    speed->less_keys = {Key::q};
    speed->more_keys = {Key::e};
    // Sets the starting position without announcing a change, so that building the panel does not
    // count as the player moving the lever.
    speed->set_value_silently(setup.starting_reel_speed);
    hud.slider = speed;
    if (current_platform().device->kind() == PlatformKind::desktop) lever.overline("Q / E").centred();

    // The crank starts 84 from the right and is 136 wide, so it ends at 220. The dial starts at
    // 232, which leaves 12 between them.
    hud.reel_drag_controller = add_drag_dial(panel.box().size(112, 112).at(Anchor::bottom_right, {232, 24}), setup);
}

}  // namespace

void build_reel_panel(Stage& stage, Panel page, const FishingSetup& setup) {
    auto& hud = stage.single<fishing_controls>();
    auto& rig = stage.single<rig_fishing>();
    const Panel panel = page.box("reel");
    hud.reel = panel;

    const Panel tools = panel.row().at(Anchor::top_left, {theme::margin, theme::margin});
    tools.hud_button(icon::content_cut, "Cut line", BIND(hud, toggle_cut), Tone::danger);
    hud.button_troll = tools.hud_button(art::boat(), "Troll", BIND(hud, toggle_troll));
    add_gauges(panel, hud);
    add_bobber(panel, hud);
    add_fish_compass(panel, hud, rig);
    add_bite_prompt(panel, hud);
    add_hints(panel, stage.single<FishingManager>(), hud);

    const auto stick = add_rod_stick(panel, "rod_stick");
    // Both fields take the same stick, as with the cast stick on the other panel.
    hud.joystick_tilt = stick;
    hud.joystick_tilt_base = stick;
    add_reel_controls(panel, hud, rig, setup);
}

}  // namespace brinehold
