#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/tools.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/zones/chart_labels.h"
#include "stage/screens/zones/zone_screens.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

void add_item(Panel card, tools& window) {
    const Panel item = card.row().height(56);
    window.arrow_left = item.icon_button(icon::chevron_left, BIND(window, toggle_left), Tone::quiet);
    window.icon = item.icon({}, 56);
    const Panel words = item.column(2).pack(Pack::centre);
    window.title = words.heading();
    const Panel details = words.row(4).height(20);
    window.stars = details.stars(16);
    details.spacer();
    details.icon(icon::wrench, 15).color(theme::mist);
    window.value = details.label().fit();
    window.arrow_right = item.icon_button(icon::chevron_right, BIND(window, toggle_right), Tone::quiet);
}

/// A button that steps through a setting: a row of its name over a row of its value.
Part<Button> add_setting(Panel row, Action<> step) {
    return row.column(0)
        .height(theme::touch)
        .padding(6, 0)
        .pack(Pack::centre)
        .grow()
        .ground(theme::hull, theme::control_radius, theme::line)
        .tappable(std::move(step));
}

void add_actions(Panel card, tools& window) {
    const Panel actions = card.row();
    const auto depth = add_setting(actions, BIND(window, toggle_depth));
    depth.overline("DEPTH").centred();
    window.button_depth = depth;
    window.depth = depth.text({}, theme::button).centred();

    const auto bait = add_setting(actions, BIND(window, toggle_bait));
    const Panel heading = bait.row(4).pack(Pack::centre);
    heading.overline("BAIT").fit();
    window.bait_cost = heading.overline().color(theme::brass).fit();
    window.button_bait = bait;
    window.bait = bait.text({}, theme::button).centred();

    actions.primary_button(icon::format_vertical_align_bottom, "Deploy", BIND(window, toggle_gear_selection))
        .grow(1.25f)
        .keys({Key::enter});
}

/// Where the card stands: between the species card, while it is open, and the chart's actions on the right. Set
/// once taps and routines have opened or closed the species card, and before the chart lays out its markers, which
/// keep clear of this card.
class BesideTheSpecies : public Component {
public:
    static constexpr float left_of_middle = -73;
    Ref<Rect> card;

    void on_animate() override {
        const Ref<Object>& species = ui_hud::instance->map_menu->species_card;
        card->position.x = species && species->active() ? map_menu::clear_of_species : left_of_middle;
    }
};

}  // namespace

void build_gear_window(Stage& stage) {
    auto& window = stage.single<tools>();
    stage.single<ui_hud>().tools = window;
    const Panel card = screen(window, ScreenLayer::hud)
                           .glass()
                           .width(376)
                           .at(Anchor::bottom, {BesideTheSpecies::left_of_middle, theme::margin});
    window.gear_window = card;
    // The chart's markers keep clear of the card, as they do of the chart's own buttons.
    stage.single<map_menu>().object().get<ChartLabels>().keep_clear.push_back(card.object());
    card.add<BesideTheSpecies>().card = card.rect();
    add_item(card, window);
    add_actions(card, window);
}

}  // namespace brinehold
