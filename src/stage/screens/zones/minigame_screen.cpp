/*
 * Lays out the timing minigame: a page-wide press area, a wheel with a moving cursor and a target
 * arc, a progress bar and two buttons. `build_minigame` sets the tuning numbers, then passes the
 * menu to each helper, which builds its widgets and stores handles to them in the menu's fields.
 * Nothing here moves the cursor or judges a press; presses go to the menu through the bound calls.
 */
#include "engine/scene/animator.h"
#include "game/ui/ui_hud.h"
#include "game/zones/minigame_menu.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/zones/zone_screens.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

// A corner radius larger than half of any size below, which turns squares into discs and oblongs
// into pills.
constexpr float round = 1000;
constexpr float wheel_size = 270, track_width = 26;

// `inset` pulls the band in from the wheel's edge and `rim` leaves only a ring of that width: an
// inset of 14 on the 270 wheel gives a band 242 across.
Part<Image> add_band(Panel wheel, Color color, float inset, float width) {
    const auto band = wheel.shape(color, round).stretch(inset);
    band->rim = width;
    return band;
}

void add_outline(Panel wheel, minigame_menu& game) {
    const auto outline = add_band(wheel, theme::line, 0, 6);
    auto& animator = outline.add<Animator>();
    // From -1, red, through the plain rim to 1, green.
    const auto flash = animator.channel([outline](float value) {
        // The sign picks the colour and the size picks the strength, so -0.5 is halfway to coral
        // at a scale of 1.03. At 0 both colours give the plain line at scale 1, so the switch
        // between them never shows.
        outline->color = lerp(theme::line, value < 0 ? theme::coral : theme::kelp, std::abs(value));
        outline.object().set_local_scale(1 + 0.06f * std::abs(value));
    });
    animator.state("idle");
    // Both flashes start at full strength and run down to 0, which leaves the rim plain without a
    // separate reset.
    animator.state("flash_green", 0.45f).keys(flash, {{0, 1}, {1, 0}});
    animator.state("flash_red", 0.45f).keys(flash, {{0, -1}, {1, 0}});
    game.outline_anim = animator;
}

void add_cog(Panel wheel, minigame_menu& game) {
    const auto cog = wheel.icon(icon::settings, 176);
    auto& animator = cog.add<Animator>();
    const auto heat =
        animator.channel([cog](float value) { cog->color = lerp(theme::mist, theme::brass, 1.5f * value); });
    const auto scale = animator.channel([cog](float value) { cog.object().set_local_scale(value); }, 1);
    // This state turns nothing itself: it only tints the cog from the animator's "stage" number,
    // which has to be set from outside. At 0.5 the tint is 0.75 of the way to brass.
    animator.state("spin").drive(heat, [&animator](float) { return animator.get_float("stage"); });
    animator.state("burst", 0.7f).hold(heat, 1).keys(scale, {{0, 1}, {0.3f, 1.35f, Ease::out_quad}, {1, 1.1f}});
    game.gear_anim = animator;
    game.gear_rt = cog.rect();
}

void add_wheel(Panel page, minigame_menu& game) {
    const Panel wheel = page.box("wheel").size(wheel_size, wheel_size).at(Anchor::centre, {0, 22});
    wheel.shape(theme::glass, round);
    add_outline(wheel, game);
    add_band(wheel, theme::hull, 14, track_width);
    // It has the inset and width of the hull band, so it must be added after it to lie on top. The
    // clockwise fill lets part of the ring show as the target.
    const auto arc = add_band(wheel, theme::kelp, 14, track_width);
    arc->fill_mode = Fill::clockwise;
    game.hit_range = arc;
    game.hit_range_rt = arc.rect();
    add_cog(wheel, game);

    // The marks sit at the top of this box, so turning the box carries them round the wheel. Both
    // are centred 27 below the edge (1 + 26 and 5 + 22), the middle of the track (14 + 13).
    const Panel cursor = wheel.box("cursor");
    cursor.shape(theme::abyss, 8).size(18, 52).at(Anchor::top, {0, 1});
    cursor.shape(theme::foam, 5).size(10, 44).at(Anchor::top, {0, 5});
    game.cursor_rt = cursor;

    const Panel bonus = wheel.box().size(150, 60).at(Anchor::right, {-165, 0});
    game.bonus = bonus.hero().shadowed();
}

void add_progress(Panel page, minigame_menu& game) {
    const Panel plate = page.box().size(minigame_menu::bar_width + 76, 48).at(Anchor::bottom, {0, 56});
    plate.shape(theme::glass, round);
    const auto bar = plate.bar(theme::brass, 14).width(minigame_menu::bar_width);
    game.progress_bar = bar;

    // A child of the bar, anchored to the middle of its left end, so that its x position is
    // measured along the bar from 0.
    const Panel rider = loose_panel(bar.object().add_child("rider"), {58, 58});
    rider->anchor_min = rider->anchor_max = {0, 0.5f};
    rider.shape(theme::deep, round);
    add_band(rider, theme::brass, 0, 3);
    game.icon = rider.icon({}, 38);
    game.icon_rt = rider;
}

}  // namespace

void build_minigame(Stage& stage) {
    auto& game = stage.single<minigame_menu>();
    auto& hud = stage.single<ui_hud>();
    hud.minigame_menu = game;
    // Good timing finishes in about six seconds, and none at all in about twenty-five.
    game.angle_spread = 50;
    game.fill_rate = 0.00075f;
    game.cursor_speed_modifer = 1.5f;
    game.gear_speed_modifer = 0.9f;

    const Panel page = screen(game, ScreenLayer::hud);
    page.shape(theme::abyss.with_alpha(0.35f));
    // Timing counts, so the wheel answers the press and not the release.
    const Panel anywhere = page.box("pull");
    // Added before the other controls, so that the back and auto buttons lie above it and keep
    // their own presses.
    auto& pull = anywhere.add<Button>();
    pull.on_press.add(BIND(game, toggle_pull));
    pull.control_name = "toggle_pull";
    pull.keys = {Key::space};
    pull.dips = false;
    game.button_pull = anywhere;

    game.prompt = page.hero().centred().shadowed().size(600, 56).at(Anchor::top, {0, 16});
    const Panel hint = page.pill().at(Anchor::top, {0, 70});
    // The pill lies over the press area, and would otherwise swallow presses made on it.
    hint->blocks_pointer = false;
    hint.caption("Tap as the marker crosses the green").color(theme::foam).fit();
    add_wheel(page, game);
    add_progress(page, game);
    page.back_button(BIND(hud, back)).at(Anchor::top_left, Vec2{theme::margin});
    // The button's own label is handed over as the cost text, so "Auto" is only what it says until
    // the menu writes there.
    const auto automatic = page.button(icon::fast_forward, "Auto", BIND(game, toggle_auto_complete));
    automatic.width(130).at(Anchor::bottom_right, {theme::margin, 56});
    game.auto_complete_cost = automatic.its_text();
}

}  // namespace brinehold
