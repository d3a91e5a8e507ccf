/*
 * Builds a clock face that stays hidden until it is played, with two animator states that pop it
 * up, run its hands round and shrink it away. Each state calls `show_payout` just before the end
 * and then hides the face again. The overlay receives the animator; nothing here starts it.
 */
#include "engine/scene/animator.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_util.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/zones/zone_screens.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

constexpr float round = 1000;

/// Gives what turns it about the middle of the face.
Panel add_hand(Panel face, Color color, float width, float length, float from_centre = 0) {
    const Panel pivot = face.box("hand");
    pivot.shape(color, round).size(width, length).at(Anchor::centre, {0, from_centre + length / 2});
    return pivot;
}

}  // namespace

void build_soak_clock(Stage& stage) {
    const Panel face = screen_layer(stage.scene(), ScreenLayer::window).box("soak clock").size(170, 170).hidden();
    face.shape(theme::abyss.with_alpha(0.5f), round)->softness = 24;
    face.shape(theme::foam, round);
    face.shape(theme::brass, round)->rim = 9;
    // Every third mark is longer but starts nearer the centre, so all end at radius 70 (56 + 14
    // and 62 + 8).
    for (int hour = 0; hour < 12; ++hour)
        add_hand(face, theme::steel, 4, hour % 3 == 0 ? 14 : 8, hour % 3 == 0 ? 56 : 62)
            .object()
            .set_local_euler({0, 0, 30.0f * float(hour)});
    const Panel hour_hand = add_hand(face, theme::deep, 9, 38);
    const Panel minute_hand = add_hand(face, theme::deep, 6, 58);
    face.shape(theme::brass, round).size(18, 18);

    auto& clock = face.add<Animator>();
    auto& relay = face.add<ui_util>();
    const auto scale = clock.channel([face](float value) { face.object().set_local_scale(value); });
    // The value is in hours and starts at two o'clock: at 1 the minute hand has made a full turn
    // and the hour hand points to three.
    const auto hours = clock.channel([=](float value) {
        minute_hand.object().set_local_euler({0, 0, -360 * value});
        hour_hand.object().set_local_euler({0, 0, -30 * (value + 2)});
    });
    // The hands turn between 0.08 and 0.88, so they are at rest before the face starts to shrink
    // at 0.9.
    const auto add_spin = [&](const char* name, float seconds, float passed) {
        clock.state(name, seconds)
            .keys(scale, {{0, 0}, {0.12f, 1, Ease::out_back}, {0.9f, 1}, {1, 0, Ease::in_back}})
            .keys(hours, {{0.08f, 0}, {0.88f, passed}})
            .at(0.92f, BIND(relay, show_payout))
            .at_end([face] { face.hidden(); });
    };
    add_spin("spin", 2.2f, 1);
    add_spin("spin_long", 3.4f, 6);
    stage.single<overlay>().clock = clock;
}

}  // namespace brinehold
