#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/aquarium_fish.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/fishing/fishing_screens.h"

namespace brinehold {
namespace {

Object& build_tile(Object& parent) {
    Object& object = parent.add_child("aquarium tile");
    auto& tile = object.add<aquarium_tile>();
    const Panel row = list_row(object, 68);
    tile.rt = object.widget();
    tile.bg = row.shape(theme::brass, 8).stretch().hidden();
    tile.icon = row.icon({}, 52);
    tile.title = row.label();
    tile.locked = row.icon(icon::lock, 20);
    row.tappable(BIND(tile, toggle));
    return object;
}

Object& build_carrier(Object& parent) { return parent.add_child("aquarium fish").add<aquarium_fish>().object(); }

void build_tank(Object& set, aquarium& tank) {
    tank.start_target = set.add_child("entrance", {0, 0, -8});
    tank.center_target = set.add_child("centre");
    tank.away_target = set.add_child("exit", {0, 0, 8});
    tank.camera_target = tank.center_target->add_child("framed");
    tank.ps_bubble = set.add_child("bubbles").add<ParticleSystem>();
    tank.vcam = set.add_child("overview", {-4, 0, 0}).add<VirtualCamera>();
    tank.vcam_fish = set.add_child("close-up").add<FramingCamera>();
    tank.vcam_fish->follow = tank.camera_target;
    for (VirtualCamera* shot : {tank.vcam.get(), static_cast<VirtualCamera*>(tank.vcam_fish.get())}) {
        shot->priority = 40;
        shot->object().set_local_euler({0, 90, 0});
    }
}

void build_record(Panel room, aquarium& tank) {
    const Panel window = room.card().at(Anchor::bottom);
    tank.window = window;
    const Panel heading = window.row().height(theme::touch);
    heading.icon_button(icon::chevron_left, BIND(tank, toggle_left));
    tank.title = heading.title();
    tank.trophy = heading.icon(icon::trophy).color(theme::brass);
    tank.legend = heading.badge("LEGEND").object();
    tank.star_rating = heading.stars();
    heading.icon_button(icon::information_variant, BIND(tank, toggle_fishing_guide));
    heading.icon_button(icon::chevron_right, BIND(tank, toggle_right));
    tank.description = window.paragraph({}, theme::caption).height(36);
    tank.instructions = window.label("Catch one with a rod to bring it here.");

    const Panel record = window.row(theme::padding);
    tank.fish_data = record;
    const Panel figures = record.column(0), tackle = record.column(0);
    tank.weight = figures.stat(icon::weight, "Weight");
    tank.length = figures.stat(icon::ruler, "Length");
    tank.date = figures.stat(icon::calendar, "Caught");
    tank.rod = tackle.caption();
    tank.reel = tackle.caption();
    tank.line = tackle.caption();
    tank.lure = tackle.caption();
}

}  // namespace

void build_aquarium(Stage& stage) {
    auto& tank = stage.single<aquarium>();
    const Panel page = screen(tank, ScreenLayer::hud);
    page.back_button(BIND(stage.single<ui_hud>(), back)).at(Anchor::top_left, Vec2{theme::margin});
    const Panel room = page.box().below_top_bar().row(theme::margin).stretch();
    tank.content = room.card().width(280).list();
    const Panel view = room.box();
    tank.center = view.box().size(1, 1).at(Anchor::top, {0, 120});
    build_record(view, tank);
    build_tank(*stage.single<GameManager>().aquarium_scene, tank);

    auto& pools = stage.single<ObjectManager>();
    pools.tile_aquarium = pools.add_pool(0, build_tile);
    pools.aquarium_fish = pools.add_pool(0, build_carrier);
}

}  // namespace brinehold
