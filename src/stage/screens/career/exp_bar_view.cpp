/*
 * Lays out an experience bar inside a given rectangle: a round level badge with stars, a title,
 * the bar with its count, and two animated effects for gains and new levels. The widgets are
 * stored in an `exp_bar` component on the rectangle's own object. The finished bar is then listed
 * with the `exp_manager` under its track.
 */
#include "stage/screens/career/exp_bar_view.h"

#include <array>

#include "engine/scene/animator.h"
#include "game/career/exp_bar.h"
#include "game/career/exp_manager.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {
namespace {

void add_level_badge(Panel row, exp_bar& bar, Color color) {
    // A corner radius of 20 on a 40 by 40 shape makes it a full circle.
    const Panel badge = row.shape(theme::abyss, 20).size(40, 40);
    badge.shape(color, 20)->rim = 2.5f;
    bar.level_current = badge.text({}, {Font::bold, 16, theme::foam}).centred().stretch(5);

    // Pointers to the members let the loop fill them in turn. Each slot gets a complete group of
    // its own, so `stars_3` holds three stars; all groups share one place and start hidden, and
    // showing a single one keeps its stars centred.
    const std::array stars{&bar.stars_1, &bar.stars_2, &bar.stars_3, &bar.stars_4, &bar.stars_5};
    for (int count = 1; Ref<Object> * slot : stars) {
        const Panel group = badge.row(-2).at(Anchor::bottom, {0, -3}).hidden();
        for (int i = 0; i < count; ++i) group.icon(icon::star, 11).color(theme::brass);
        *slot = group;
        ++count;
    }
}

/// Swells and dies away each time that it is shown.
Panel fading_burst(Panel part, float growth, float seconds) {
    auto& animator = part.add<Animator>();
    const auto opacity = animator.channel([&rect = part.rect()](float value) { rect.opacity = value; });
    const auto scale = animator.channel([&object = part.object()](float value) { object.set_local_scale(value); }, 1);
    // Key times are fractions of the state's length. Over 0.8 seconds the burst stays opaque until
    // 0.48 and then fades, while it grows throughout.
    animator.state("burst", seconds).keys(opacity, {{0, 1}, {0.6f, 1}, {1, 0}}).keys(scale, {{0, 1}, {1, growth}});
    return part.hidden();
}

/// Swells in each time that it is shown, and stays until it is hidden.
Panel settling_badge(Panel part, float growth, float seconds) {
    auto& animator = part.add<Animator>();
    const auto scale = animator.channel([&object = part.object()](float value) { object.set_local_scale(value); }, 1);
    // The scale runs down, from `growth` to 1: with 1.2 the badge appears a fifth too large and
    // reaches its normal size at the end.
    animator.state("burst", seconds).keys(scale, {{0, growth}, {1, 1}});
    return part.hidden();
}

}  // namespace

exp_bar& add_exp_bar(Stage& stage, Rect& place, bool sport_fishing) {
    const Color color = sport_fishing ? theme::kelp : theme::lagoon;
    auto& bar = place.object().add<exp_bar>();
    bar.sport_fishing = sport_fishing;

    const Panel row = Panel(place).row().stretch();
    add_level_badge(row, bar, color);
    // The title has the whole width, since a rank's name can be long; the count stands beside the bar.
    const Panel track = row.column(2).pack(Pack::centre);
    bar.title = track.text({}, {Font::bold, theme::least_type, theme::foam}).height(18);
    const Panel progress = track.row(6).height(18);
    const auto fill = progress.bar(color).grow();
    bar.ratio = progress.text({}, {Font::medium, theme::least_type, theme::mist}).right().fit();
    bar.bar = fill;

    const auto glow = fill.shape(theme::foam, 5).stretch();
    glow->softness = 6;
    // Both effects are children of the fill, so they follow its place and size.
    bar.bar_explode = fading_burst(glow, 1.08f, 0.8f);
    bar.level_up = settling_badge(fill.badge("LEVEL UP").at(Anchor::centre), 1.2f, 0.4f);

    // A track may have several bars on different screens, so each call appends to the track's list
    // and replaces nothing.
    auto& manager = stage.single<exp_manager>();
    (sport_fishing ? manager.exp_bars_sport_fishing : manager.exp_bars).emplace_back(bar);
    return bar;
}

}  // namespace brinehold
