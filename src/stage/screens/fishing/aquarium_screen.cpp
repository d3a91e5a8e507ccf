/*
 * Builds the aquarium: a list of species on the left and, on the right, a view with arrows either
 * side of the fish and a plaque for its record. The widgets are stored in the single `aquarium`
 * component, whose handlers the buttons call. Two conditions are polled while the screen runs:
 * where the fish camera should aim and how wide it should look, and whether a species has been
 * chosen. The list's tiles and the objects that carry the fish are not made here but by pools,
 * which are given the functions that build them.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/aquarium_fish.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/fishing/fishing_screens.h"
#include "stage/world/aquarium_set.h"

namespace brinehold {
namespace {

// Makes one blank tile for the pool: the references are wired up here, while the title stays empty
// and the picture unset until the tile is given a species. A new field of `aquarium_tile` that
// points at a widget has to be set here too.
Object& build_tile(Object& parent) {
    Object& object = parent.add_child("aquarium tile");
    auto& tile = object.add<aquarium_tile>();
    const Panel row = list_row(object, 65);
    tile.rt = object.widget();
    // Added before the picture and the title, so that it lies beneath them when shown.
    tile.bg = row.shape(theme::brass, theme::control_radius).stretch().hidden();
    tile.icon = row.picture().size(70, 56);
    tile.title = row.paragraph({}, theme::label).middle();
    const Panel lock = row.shape(theme::abyss, 11).size(22, 22).at(Anchor::bottom_left, {4, 4});
    lock.icon(icon::lock, 14).color(theme::mist);
    tile.locked = lock;
    row.tappable(BIND(tile, toggle));
    return object;
}

// Makes a bare child that holds the component and no model of its own.
Object& build_carrier(Object& parent) { return parent.add_child("aquarium fish").add<aquarium_fish>().object(); }

void add_heading(Panel window, aquarium& tank) {
    const Panel heading = window.glass().at(Anchor::top).row().height(theme::touch);
    tank.title = heading.title().fit();
    tank.star_rating = heading.stars();
    heading.spacer();
    tank.legend = heading.badge("LEGEND").object();
    tank.trophy = heading.icon(icon::trophy, 30).color(theme::brass);
    heading.button(icon::book_open_variant, "Guide", BIND(tank, toggle_fishing_guide)).width(112);
}

// Gives back the empty caption for the value, not the heading. The fixed width of 42 makes the
// values of the four lines start at the same place.
Part<Text> add_tackle_line(Panel column, const std::string& part) {
    const Panel line = column.row().height(19);
    line.overline(part).width(42);
    return line.caption().color(theme::foam);
}

void add_record(Panel window, aquarium& tank) {
    const Panel plaque = window.glass().at(Anchor::bottom);
    tank.description = plaque.paragraph({}, theme::caption).fit();

    const Panel hint = plaque.row().height(28);
    hint.icon(art::rod()).color(theme::brass);
    hint.label("Land one with a rod to see it in its colours.");
    // The hint and the record below are separate rows with a reference each, so that one can be
    // shown without the other.
    tank.instructions = hint;

    const Panel record = plaque.row(2 * theme::padding).height(78);
    tank.fish_data = record;
    const Panel figures = record.column(0).width(250), tackle = record.column(0);
    tank.weight = figures.stat(icon::weight, "Weight");
    tank.length = figures.stat(icon::ruler, "Length");
    tank.date = figures.stat(icon::calendar, "Caught");
    tank.rod = add_tackle_line(tackle, "ROD");
    tank.reel = add_tackle_line(tackle, "REEL");
    tank.line = add_tackle_line(tackle, "LINE");
    tank.lure = add_tackle_line(tackle, "LURE");
}

/// Keeps the fish framed on `center` however the screen changes, and widens the fish camera's view on a narrow
/// screen, so that a fish at rest keeps clear of the arrows either side.
void frame_the_fish(Panel view, aquarium& tank, const Rect& left, const Rect& right) {
    // Every model is 36 inches (0.9144 m) long at scale 1, and the camera stands 0.618 times the length of its scale
    // vector away: so a fish is this wide for each metre of the camera's distance, whatever its record.
    static constexpr float fish_width = 0.9144f / (0.618f * 1.7320508f);
    // The room between the arrows is what counts. With a screen 1080 high and 600 of room, the
    // half height is 0.427 * 1080 / (0.75 * 600) = 1.025, and the view about 91 degrees. With 1200
    // of room it comes to about 54, so the floor of 61 applies. The floor holds while the room is
    // at least about 0.97 of the screen's height.
    static constexpr float share_of_the_room = 0.75f, narrowest_view = 61;
    // The captures refer to the component and to the arrows' own rects, not to locals of the
    // caller, so they stay good after this function returns, for as long as those objects live.
    every_frame(view, [&tank, &left, &right] {
        const Vec2 screen = input().screen_size();
        const Vec2 centre = tank.center->screen_position();
        // The camera counts y from the other edge, hence the 1 minus: a centre at 600 of 1000
        // becomes 0.4.
        tank.vcam_fish->screen_position = {centre.x / screen.x, 1 - centre.y / screen.y};
        const float room = right.screen_area().min.x - left.screen_area().max.x;
        // Arrows that touch or overlap leave no room, which would mean a division by zero or a
        // negative angle. The aim has been updated by now, and the field of view keeps its last
        // value.
        if (room <= 0) return;
        const float half_height = fish_width / 2 * screen.y / (share_of_the_room * room);
        tank.vcam_fish->lens.field_of_view = std::max(narrowest_view, 2 * degrees(std::atan(half_height)));
    });
}

void add_view(Panel view, aquarium& tank) {
    constexpr float above_the_plaque = 34;
    // A mark of one unit that shows nothing. Its screen position is what the camera aims at, so
    // moving it moves the fish. The arrows use the same offset to stay level with it.
    tank.center = view.box().size(1, 1).at(Anchor::centre, {0, above_the_plaque});
    const auto left = view.icon_button(icon::chevron_left, BIND(tank, toggle_left))
                          .at(Anchor::left, {0, above_the_plaque})
                          .keys({Key::left, Key::up});
    const auto right = view.icon_button(icon::chevron_right, BIND(tank, toggle_right))
                           .at(Anchor::right, {0, above_the_plaque})
                           .keys({Key::right, Key::down});
    frame_the_fish(view, tank, left.rect(), right.rect());

    const Panel invitation = view.pill().at(Anchor::bottom);
    invitation.label("Choose a species to see your best catch.").fit();
    // The condition is polled, so the invitation comes back by itself whenever `current_fish` is
    // null again.
    show_while(invitation, [&tank] { return tank.current_fish == nullptr; });

    const Panel window = view.box().stretch();
    // Heading and plaque both hang from this box, so one reference shows or hides them together.
    tank.window = window;
    add_heading(window, tank);
    add_record(window, tank);
}

}  // namespace

void build_aquarium(Stage& stage) {
    auto& tank = stage.single<aquarium>();
    const Panel room = screen(tank, ScreenLayer::hud).row(theme::margin).stretch(theme::margin);
    const Panel side = room.glass().width(250);
    const Panel heading = side.row().height(theme::touch);
    heading.back_button(BIND(stage.single<ui_hud>(), back));
    heading.title("Aquarium");
    tank.content = side.list();
    add_view(room.box(), tank);
    build_aquarium_set(*stage.single<GameManager>().aquarium_scene, tank);

    auto& pools = stage.single<ObjectManager>();
    // The pool takes the function itself and calls it with a parent when it needs another tile, so
    // the builder must not rely on anything local to this call.
    pools.tile_aquarium = pools.add_pool(0, build_tile);
    pools.aquarium_fish = pools.add_pool(0, build_carrier);
}

}  // namespace brinehold
