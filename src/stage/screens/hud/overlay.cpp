/*
 * Builds what appears over the game for a moment (burst, notice, banner, curtain and lens) and the
 * screenshot mode with its buttons. The momentary pieces share `Passing`, which hides them at
 * first, gives them an animator and switches them off when a state ends. `overlay` fields keep the
 * labels to fill and, for most pieces, the animator to play. Screenshot mode uses the same overlay
 * for its white flash.
 */
#include "game/ui/overlay.h"

#include "engine/scene/animator.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/game_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/screenshot.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_util.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

/// Something that shows for the length of one animation, and then hides itself.
struct Passing {
    // These are references to components that belong to the panel, so a `Passing` can be a local
    // that ends with its builder. The order matters: members are initialised as declared, and the
    // two channels are made from `animator`.
    Animator& animator;
    ui_util& relay;
    Animator::Channel opacity, scale;

    explicit Passing(Panel panel)
        : animator(panel.hidden().add<Animator>()),
          relay(panel.add<ui_util>()),
          opacity(animator.channel([&rect = panel.rect()](float value) { rect.opacity = value; }, 1)),
          scale(animator.channel([&object = panel.object()](float value) { object.set_local_scale(value); }, 1)) {
        // Unscaled time lets a piece finish even when game time is slowed or stopped.
        animator.unscaled = true;
        // This is the object that `turn_off_go` hides at the end of a state.
        relay.go = panel;
    }

    /// Fully there between the two points of its progress.
    Animator::State& state(std::string name, float seconds, float faded_in, float fading_out) const {
        // Key positions are shares of the length, not seconds. With 1.2 seconds, 0.08 and 0.7, a
        // piece fades in over 0.096 seconds, holds until 0.84 and is gone at 1.2. A `faded_in` of
        // 0 means fully there from the start, and the 0.001 then keeps the second key after the
        // first.
        return animator.state(std::move(name), seconds)
            .keys(opacity, {{0, faded_in > 0 ? 0.0f : 1.0f}, {std::max(faded_in, 0.001f), 1}, {fading_out, 1}, {1, 0}})
            .at_end(BIND(relay, turn_off_go));
    }
};

void add_burst(Panel page, overlay& layer) {
    const Panel burst = page.box("burst").size(880, 120).at(Anchor::centre, {0, 24});
    const theme::TextStyle style{Font::display, 88, theme::brass};
    // Without a cloud of its own it would be lost against white ones.
    const Panel cloud = burst.row().height(76).at(Anchor::centre);
    cloud.shape(theme::glass, 38).stretch()->softness = 44;
    const auto beneath = cloud.text({}, style).centred().fit().height(120).color(theme::brass.scaled(0.85f));
    // The darker copy is the parent and the bright one its child, set off by 4 to give the letters
    // an edge. They are separate labels, so both need the same words.
    layer.text_explode_child = beneath;
    layer.text_explode = beneath.text({}, style).centred().at(Anchor::centre, {0, 4});
    const Passing passing(burst);
    // The scale jumps from 0.3 past full size and settles at 0.22, about a quarter of a second in,
    // then drifts up to 1.08 while the opacity falls.
    passing.state("open", 1.2f, 0.08f, 0.7f).keys(passing.scale, {{0, 0.3f}, {0.22f, 1, Ease::out_back}, {1, 1.08f}});
    layer.text_explode_anim = passing.animator;
}

void add_notice(Panel page, overlay& layer) {
    const Panel notice = page.pill().height(44).padding(22, 0).at(Anchor::centre, {0, 44});
    // The notice lies over the game, so it lets taps through to what is beneath.
    notice->blocks_pointer = false;
    layer.text_fade = notice.text({}, {Font::display, 24, theme::foam, 0.03f}).centred().fit();
    const Passing passing(notice);
    passing.state("open_fade", 2.4f, 0.06f, 0.75f);
    layer.text_fade_anim = passing.animator;
}

void add_banner(Panel page, overlay& layer) {
    const Panel banner = page.glass().gap(2).padding(24, 12).width(480).at(Anchor::top, {0, 84});
    banner->blocks_pointer = false;
    // Here the layer keeps the panel and not its animator, unlike the other passing pieces.
    layer.title = banner;
    layer.title_phrase = banner.text({}, {Font::bold, theme::least_type, theme::brass, 0.14f}).centred();
    layer.title_name = banner.text({}, {Font::display, 38, theme::foam}).centred();
    layer.title_exp = banner.heading().color(theme::lagoon).centred();
    const Passing passing(banner);
    passing.state("open", 4.5f, 0.08f, 0.85f).keys(passing.scale, {{0, 0.9f}, {0.1f, 1, Ease::out_back}});
}

void add_curtain(Panel page, overlay& layer) {
    const auto curtain = page.shape(Color::black);
    const Passing passing(curtain);
    // One shape serves both flashes, so each state sets the colour itself; otherwise it would keep
    // that of the flash before. Neither fades in: the curtain covers at once and begins to clear
    // after about 0.11 seconds.
    passing.state("black_flash", 0.45f, 0, 0.25f).pose([&image = *curtain](float) { image.color = Color::black; });
    passing.state("white_flash", 0.45f, 0, 0.25f).pose([&image = *curtain](float) { image.color = Color::white; });
    layer.curtain_anim = passing.animator;
}

void add_lens(Panel page, overlay& layer) {
    const auto water = page.shape(Color::hex(0x1aa3b8, 0.3f));
    water->bottom_color = Color::hex(0x06405c, 0.85f);
    const Passing passing(water);
    // `idle` is made on the animator directly, without the opacity keys or the hiding at the end,
    // so the water can stay up as long as needed. Only `fade` takes it away.
    passing.animator.state("idle");
    passing.state("fade", 0.7f, 0, 0.05f);
    layer.lens_effect = passing.animator;
}

}  // namespace

void build_overlay(Stage& stage) {
    auto& layer = stage.single<overlay>();
    const Panel page = screen(layer, ScreenLayer::notices).appears_at_once();
    // The layer itself is shown from the start, and the pieces on it hide and show one by one.
    layer.show();

    add_lens(screen_layer(stage.scene(), ScreenLayer::backdrop), layer);
    const Panel markers = screen_layer(stage.scene(), ScreenLayer::markers);
    layer.lines = markers.box("lines");
    layer.pop_up = markers.box("pop-ups").hidden();
    layer.display = page.box("catch").height(1).at(Anchor::bottom, {110, 130});
    add_banner(page, layer);
    add_notice(page, layer);
    add_burst(page, layer);
    // The curtain comes last so that it covers the banner, the notice and the burst.
    add_curtain(page, layer);
}

void build_screenshot_mode(Stage& stage) {
    auto& mode = stage.single<screenshot>();
    const Panel page = screen(mode, ScreenLayer::hud);
    mode.touchbox = add_orbit_area(page);

    const Panel buttons = page.row().at(Anchor::bottom_right, Vec2{theme::margin});
    mode.content = buttons;
    auto& services = stage.single<MobileServicesManager>();
    const auto flash = [&layer = stage.single<overlay>()] { layer.white_flash(); };
    // The camera's view alone, in large pixels.
    const auto take_mosaic = [&services, &game = stage.single<GameManager>()] {
        constexpr int rows = 180;
        // The size is read at each press, so the picture follows the window's shape: 1920 by 1080
        // gives 320 by 180.
        const Vec2 screen = input().screen_size();
        services.savePNG_from_camera(*game.rig_camera->root_cam, int(rows * screen.x / screen.y), rows);
    };
    buttons.icon_button(icon::checkerboard, take_mosaic, Tone::quiet).then(flash).named("savePNG_from_camera");
    // The buttons step out of the picture while it is taken.
    auto& relay = page.add<ui_util>();
    // The relay sits on the page, which stays on while the row of buttons is switched off.
    relay.go = buttons;
    // The order of the steps counts. The row goes before the picture is saved and returns after
    // it, and the flash comes last, or either could end up in the picture.
    buttons.icon_button(icon::camera, BIND(relay, turn_off_go), Tone::quiet)
        .then(BIND(services, save_screenshot))
        .then(BIND(relay, turn_on_go))
        .then(BIND(relay, play, "fx_snap"))
        .then(flash)
        .named("save_screenshot");
    // The O key closes the mode here and opens it through the button below.
    buttons.close_button(BIND(mode, toggle_screenshot)).keys({Key::back, Key::o});

    // A desktop has no five fingers to open it with.
    const auto way_in = screen_layer(stage.scene(), ScreenLayer::window)
                            .icon_button(icon::camera, BIND(mode, toggle_screenshot), Tone::quiet)
                            .at(Anchor::top, {-190, 88})
                            .keys({Key::o});
    // The way in needs both the player's setting and a boat or dock state, and it stands outside
    // the mode's own page, which it has to open.
    show_while(way_in, [&hud = stage.single<ui_hud>(), &player = stage.single<SaveManager>()] {
        return player.screenshot_mode && (hud.menu_state == menu_state::boat || hud.menu_state == menu_state::dock);
    });
}

}  // namespace brinehold
