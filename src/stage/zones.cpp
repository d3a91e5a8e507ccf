/*
 * Sets up what the fishing zones need: the catalogues of species and gear, the range rings, props,
 * chart water and fishing grounds, the object pools, the hud's materials and then the screens.
 * build_zones runs the steps in that order, and the helpers above it each fill one part. It relies
 * on GameManager already holding its `pins` and `props`, which are dereferenced here.
 */
#include "engine/graphics/material.h"
#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "game/boat/map.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_gear.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"
#include "stage/areas.h"
#include "stage/models/fish/species_icon.h"
#include "stage/models/gear/gear_icon.h"
#include "stage/models/gear/gear_props.h"
#include "stage/models/gear/gear_rigs.h"
#include "stage/screens/kit/theme.h"
#include "stage/screens/zones/zone_screens.h"
#include "stage/world/fishing_grounds.h"
#include "stage/world/pins.h"

namespace brinehold {

namespace {

/// Minutes. Longer than any gear's own soak, and than the hour of an auto soak.
constexpr float super_soak_time = 90;

/// Serves a folder of content as resources, with `attach_art(name, record)` run on each.
template <class T, class AttachArt>
void provide_catalogue(Stage& stage, const std::string& folder, AttachArt attach_art) {
    // The folder's name and `attach_art` are copied into the loader, so it may run after this
    // function has returned. The stage is held by reference and must outlive the loader.
    stage.scene().resources().provide<T>(folder, [&stage, folder, attach_art] {
        std::vector<Asset<T>> assets;
        for (auto& [name, record] : stage.content().read_folder<T>(folder)) {
            // The art goes on before the record is moved into its asset; after the move the record
            // has nothing left to rely on.
            attach_art(name, record);
            assets.push_back({name, std::make_shared<T>(std::move(record))});
        }
        return assets;
    });
}

// Each handle is kept in the field that matches its builder. Swapping two of them would still
// compile as long as the builders have the same shape, but would hand out the wrong kind of
// object.
void add_pools(ObjectManager& objects) {
    objects.pin = objects.add_pool(8, build_gear_pin);
    objects.boat_marker = objects.add_pool(1, build_boat_marker);
    objects.waypoint = objects.add_pool(1, build_waypoint_beacon);
    objects.floater_trap = objects.add_pool(4, build_trap_float);
    objects.floater_longline = objects.add_pool(2, build_line_float);
    objects.rope_rig = objects.add_pool(4, build_rope_rig);
    objects.tile_visibility = objects.add_pool(0, build_species_tile);
    objects.pop_up_pin = objects.add_pool(0, build_pop_up);
    objects.pop_up_pin_bottom = objects.add_pool(0, build_catch_pop_up);
    objects.line = objects.add_pool(0, build_chart_line);
}

void paint_rig_arms(ui_hud& hud) {
    hud.material_net = lit_material(Color::hex(0x2f9a6a), 0.4f);
    hud.material_dredge = lit_material(Color::hex(0xc2502f), 0.4f);
    hud.material_paravene = lit_material(Color::hex(0xe9edf0), 0.4f);
    hud.material_long_line = lit_material(Color::hex(0x2f6f9f), 0.4f);
}

void glaze_side_lights(ui_hud& hud) {
    // Unlit, so a burning light looks the same by day and by night, while the one that is off
    // takes the shade of its surroundings.
    hud.material_light_on = unlit_material();
    hud.material_light_off = lit_material(Color::grey, 0.9f);
}

/// What the map's rays find wherever there is no land. The sea's own collider is off while the map is up.
void add_chart_water(Object& chart) {
    constexpr float depth = 10;
    Object& water = chart.add_child("chart water");
    water.tag = pin_tag::water;
    water.layer = chart.scene().layer("chart");
    // The box is shifted down by half its depth, so it fills -10 to 0 and its top lies level with
    // the chart's origin. It reaches twice the pan limit to either side, which leaves a margin
    // beyond the furthest point the map can be moved to. As a trigger it blocks nothing.
    water.add<Collider>(BoxShape{{4 * map::pan_limit, depth, 4 * map::pan_limit}}, Solidity::trigger,
                        Vec3{0, -depth / 2, 0});
}

}  // namespace

void build_zones(Stage& stage) {
    // The species' icon is drawn from the content as well as from its id and type, hence the
    // captured stage; a gear's icon needs only the last two.
    provide_catalogue<metadata>(stage, "metadata", [&stage](const std::string& id, metadata& species) {
        species.sprite = species_icon(stage.content(), id, species.type);
    });
    provide_catalogue<metadata_gear>(stage, "metadata_gear", [](const std::string& id, metadata_gear& gear) {
        gear.icon = gear_icon(id, gear.type);
    });

    auto& game = stage.single<GameManager>();
    game.super_soak_time = super_soak_time;
    game.boat_range = build_range_ring(*game.pins, "boat range", theme::foam, 0.007f);
    game.trap_range = build_range_ring(*game.pins, "trap range", theme::brass, 0.03f);
    build_gear_props(*game.props);
    add_chart_water(*game.pins);
    build_fishing_grounds(stage);
    add_pools(stage.single<ObjectManager>());
    paint_rig_arms(stage.single<ui_hud>());
    glaze_side_lights(stage.single<ui_hud>());

    build_map_screen(stage);
    build_gear_window(stage);
    build_minigame(stage);
    build_soak_clock(stage);
}

}  // namespace brinehold
