#include <algorithm>

#include "engine/scene/animator.h"
#include "game/zones/pop_up_pin.h"
#include "stage/screens/kit/kit.h"
#include "stage/screens/zones/chart_area.h"
#include "stage/screens/zones/chart_labels.h"
#include "stage/screens/zones/zone_screens.h"

// The map shows its pop-ups at between a quarter and 0.618 of the sizes given here.
namespace brinehold {

namespace {

constexpr float round = 1000;
constexpr float catch_row_seconds = 3.4f;

/// A dark disc with a soft shadow.
Panel medal(Panel holder, float diameter, std::string name = {}) {
    const Panel disc = holder.box(std::move(name)).size(diameter, diameter);
    disc.shape(theme::abyss.with_alpha(0.45f), round)->softness = 12;
    disc.shape(theme::deep, round);
    return disc;
}

Part<Image> ring(Panel disc, Color color, float width) {
    const auto band = disc.shape(color, round).stretch(2);
    band->rim = width;
    band->fill_mode = Fill::clockwise;
    return band;
}

void make_tappable(Panel disc, Action<Vec2> action) {
    disc.add<ChartArea>().on_tap.add(std::move(action));
    disc->touch_margin = 12;
}

Part<Text> chart_lettering(Panel holder, Font font, float size, float spacing = 0) {
    return holder.text({}, {font, size, theme::foam, spacing}).centred().shadowed();
}

/// The map draws its pop-ups smaller as it draws away, but the words on this part, of which the smallest are set at
/// `smallest` here, never below the least size of type: the part grows back by as much as that takes.
void keep_readable(Panel part, float smallest) {
    Object& object = part.object();
    // On the parent, which goes on updating while the chart's labels hide the part for want of room.
    every_frame(Panel(*object.parent()->widget()), [&object, smallest] {
        const float drawn_at = object.parent()->world_scale().y;
        object.set_local_scale(std::max(1.0f, theme::least_type / (smallest * drawn_at)));
    });
}

/// A name fades before it slides off the side of the screen, or under the top bar and the buttons below it.
void fade_at_the_edges(Panel name) {
    constexpr float clear_of_the_top = theme::top_bar_height + theme::margin + theme::touch, fade_length = 14;
    const Rect& canvas = screen_layer(name.object().scene(), ScreenLayer::markers).rect();
    every_frame(name, [&rect = name.rect(), &canvas] {
        const Area pixels = rect.screen_area(), room = canvas.area();
        const Vec2 low = canvas.screen_to_local(pixels.min), high = canvas.screen_to_local(pixels.max);
        const float spare = std::min({low.x - room.min.x, room.max.x - high.x, room.max.y - clear_of_the_top - high.y});
        rect.opacity = smooth_step(-fade_length, 0, spare);
    });
}

void add_trap(Panel root, pop_up_pin& pop_up) {
    const Panel disc = medal(root, 88, "float");
    ring(disc, theme::line, 10);
    pop_up.content_trap = disc;
    pop_up.trap_bar = ring(disc, theme::kelp, 10);
    pop_up.trap_icon = disc.icon({}, 50);
}

void add_boat(Panel root, pop_up_pin& pop_up) {
    // Lifted on a stalk, so that it never hides the gear or the marina that the boat lies at.
    const Panel marker = root.box();
    pop_up.content_boat_stalk = marker.shape(theme::brass, 3).size(6, 50).at(Anchor::centre, {0, 25}).object();
    pop_up.content_boat_foot = marker.shape(theme::brass, round).size(22, 22).object();
    const Panel disc = medal(marker, 96).at(Anchor::centre, {0, 92});
    disc.shape(theme::brass, round);
    disc.icon(art::boat(), 66).color(theme::abyss);
    make_tappable(disc, BIND(pop_up, toggle_boat));
    pop_up.content_boat = marker;
    pop_up.content_boat_disc = disc.rect();
}

void add_location(Panel root, pop_up_pin& pop_up) {
    const Panel disc = medal(root, 104);
    ring(disc, theme::line, 9);
    pop_up.content_location = disc;
    pop_up.content_location_bar = ring(disc, theme::lagoon, 9);
    pop_up.content_location_icon = disc.icon({}, 60);
    // Above, where the land is: below it the name would lie under the boats and gear just outside the harbour.
    const Panel tag = disc.row().height(56).padding(20, 0).at(Anchor::centre, {0, 86});
    tag.ground(theme::glass, round)->blocks_pointer = false;
    pop_up.content_location_name = chart_lettering(tag, Font::bold, 38).fit();
    pop_up.content_location_tag = tag.rect();
    keep_readable(tag, 38);
    fade_at_the_edges(tag);
    make_tappable(disc, BIND(pop_up, toggle_marina));
}

void add_waypoint(Panel root, pop_up_pin& pop_up) {
    const Panel disc = medal(root, 88);
    pop_up.content_waypoint = disc;
    pop_up.waypoint_bar = ring(disc, Color::white, 8);
    pop_up.waypoint_icon = disc.icon({}, 54);
    make_tappable(disc, BIND(pop_up, toggle_waypoint));
}

void add_chest(Panel root, pop_up_pin& pop_up) {
    const Panel disc = medal(root, 92, "chest");
    ring(disc, theme::brass, 6);
    disc.icon(art::chest(), 60);
    pop_up.content_chest = disc;
}

void add_placement(Panel root, pop_up_pin& pop_up) {
    const Panel disc = medal(root, 84);
    pop_up.content_pin = disc;
    pop_up.content_pin_outline = ring(disc, Color::white, 8);
    pop_up.content_pin_icon = disc.icon({}, 50);
    make_tappable(disc, BIND(pop_up, toggle_auto_soak));

    const Panel fuel = disc.row(8).height(68).padding(22, 0).at(Anchor::centre, {0, ChartLabels::fuel_tag_rise});
    fuel.ground(theme::glass, round)->blocks_pointer = false;
    fuel.icon(icon::gas_station, 46).color(theme::brass);
    pop_up.content_pin_fuel = fuel;
    pop_up.content_fuel_amount = chart_lettering(fuel, Font::bold, 46).fit();
    keep_readable(fuel, 46);
}

void add_result(Panel root, pop_up_pin& pop_up) {
    // The card pops up by its own scale, inside one that keeps it readable.
    const Panel holder = root.box("result");
    keep_readable(holder, 26);
    const Panel result = holder.column(0).padding(18, 12).width(340).at(Anchor::centre);
    result.ground(theme::deep, 28, theme::brass)->blocks_pointer = false;
    pop_up.content_fish = result;
    const Panel haul = result.row(14).height(76).pack(Pack::centre);
    pop_up.content_fish_icon = haul.icon({}, 76);
    pop_up.content_fish_amount = chart_lettering(haul, Font::bold, 58).color(theme::kelp).fit();
    pop_up.content_fish_name = result.paragraph({}, {Font::medium, 26, theme::foam}).centred().fit();

    auto& animator = result.add<Animator>();
    const auto scale = animator.channel([result](float value) { result.object().set_local_scale(value); }, 1);
    animator.state("stay", 0.4f).keys(scale, {{0, 0.3f}, {1, 1, Ease::out_back}});
    pop_up.content_fish_anim = animator;
}

}  // namespace

Object& build_pop_up(Object& parent) {
    const Panel root = loose_panel(parent.add_child("pop-up"), {600, 300});
    auto& pop_up = root.add<pop_up_pin>();
    pop_up.rt = root;
    for (auto add : {add_trap, add_boat, add_location, add_waypoint, add_chest, add_placement, add_result})
        add(root, pop_up);
    // In a row of its own, which is as wide as the name, so that the chart knows where the name lies.
    const Panel region = root.row().height(90).at(Anchor::centre);
    const auto name = chart_lettering(region, Font::display, 58, 0.08f).fit();
    keep_readable(region, 58);
    fade_at_the_edges(region);
    pop_up.content_text = region;
    pop_up.content_text_value = name;
    return root.object();
}

Object& build_catch_pop_up(Object& parent) {
    // Large, because a long row is shrunk to fit the screen.
    const Panel root = loose_panel(parent.add_child("catch"), {240, 92});
    root->anchor_min = root->anchor_max = {0.5f, 0};
    auto& pop_up = root.add<pop_up_pin>();
    pop_up.rt = root;

    const Panel card = root.row(8).padding(10, 4).stretch();
    card.ground(theme::glass, theme::card_radius, theme::brass)->blocks_pointer = false;
    pop_up.content_fish = card;
    pop_up.content_fish_icon = card.icon({}, 72);
    const Panel words = card.column(0).pack(Pack::centre);
    pop_up.content_fish_amount = words.text({}, {Font::bold, 30, theme::kelp}).height(36);
    pop_up.content_fish_name = words.paragraph({}, {Font::medium, 20, theme::foam}).height(46).middle();
    pop_up.content_fish_name->line_height = 1.1f;

    // It rises, lingers and then returns to its pool.
    auto& animator = root.add<Animator>();
    const auto rise = animator.channel([card](float y) { card->position.y = y; });
    const auto opacity = animator.channel([card](float value) { card->opacity = value; });
    animator.state("show", catch_row_seconds)
        .keys(rise, {{0, -30}, {0.14f, 20, Ease::out_back}, {0.85f, 26}, {1, 50}})
        .keys(opacity, {{0, 0}, {0.08f, 1}, {0.85f, 1}, {1, 0}})
        .at_end([root] { root.hidden(); });
    pop_up.content_fish_anim = animator;
    return root.object();
}

Object& build_chart_line(Object& parent) {
    const Panel root = loose_panel(parent.add_child("chart line"), Vec2{0});
    root.add<WidgetLine>().width = 3;
    return root.object();
}

}  // namespace brinehold
