/*
 * Sets up the views of the world: the boat's cameras, the minimap, the chart, the weather with its
 * sky, and the sea. build_cameras is the way in; it reads the tuning into the rig and the map,
 * then passes them to helpers that make scene objects and keep references to them in the rig, the
 * map or the game manager. Brains and virtual cameras are paired by channel, so the chart and the
 * minimap choose among their own shots, apart from the main picture. Later steps lean on earlier
 * ones: the sea takes its focus from the rig that the game manager already holds.
 */
#include "stage/world/cameras.h"

#include <boost/describe.hpp>

#include "engine/audio/audio.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/waves.h"
#include "engine/storage/content.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/boat/water_interface.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "stage/areas.h"
#include "stage/world/effects.h"
#include "stage/world/weather.h"

namespace brinehold {

// Boost.Describe lets generic code walk the members that are named here; one left out of the list
// is invisible to it. The macro must stand in the namespace of the struct it describes, so these
// lines cannot move into the unnamed namespace below.
BOOST_DESCRIBE_STRUCT(vcam_orbit, (),
                      (top_rig_height, top_rig_radius, middle_rig_height, middle_rig_radius, bottom_rig_height,
                       bottom_rig_radius))
BOOST_DESCRIBE_STRUCT(wave_profile, (), (scale, wave_speed, wave_chopiness, wave_density))
BOOST_DESCRIBE_STRUCT(rig_camera, (),
                      (warp_distance, min_follow, max_follow, min_zoom_profile, max_zoom_profile, flat, gentle, rough,
                       perfect_storm))
BOOST_DESCRIBE_STRUCT(map, (),
                      (zoom, zoom_target, y_min, y_max, z_min, z_max, near_clip_min, near_clip_max, far_clip_min,
                       far_clip_max, pan_speed_min, pan_speed_max))

namespace {

// A brain and its shots must carry the same number. The main camera's brain and the boat's shots
// leave theirs at the default.
constexpr int map_channel = 1, minimap_channel = 2;
/// The heading along which the sun shines: it stands in the south-south-west, ahead of a boat that leaves harbour.
constexpr float sun_heading = 292;
// A yaw in degrees, shared by the minimap shot and the chart's cursor, so that both maps are
// turned alike.
constexpr float north = -90;
/// Metres from the boat to the edge of the minimap.
constexpr float minimap_reach = 600;
constexpr Color chart_water = Color::hex(0x1d5478);

// The main camera draws the complement of this mask and the map camera exactly this mask, so chart
// and world can share one scene without showing in each other's picture. The minimap asks for
// "chart" alone and leaves the zones out.
std::uint32_t chart_layers(Scene& scene) { return scene.layer_mask({"chart", "zone"}); }

void add_output_camera(rig_camera& rig) {
    Scene& scene = rig.scene();
    Object& output = rig.object().add_child("main camera");
    rig.root_cam = output.add<Camera>();
    rig.root_cam->culling_mask = ~chart_layers(scene);
    rig.cam = output.add<CameraBrain>();
    rig.culling = output.add<LayerCulling>();
    rig.draw_distance_layer = scene.layer("terrain");
    rig.post_fxaa = output.add<Fxaa>();
    rig.post_bloom = output.add<Bloom>();
    rig.post_ssao = output.add<AmbientOcclusion>();
    rig.image_effect = output.add<CustomImageEffect>();
    // One material under two names: what is set through fog_renderer also changes the image
    // effect.
    rig.image_effect->material = rig.fog_renderer = unlit_material();
    rig.image_effect->vignette = 0.2f;
    // The listener sits on the output camera and not on a single shot, so it need not be moved
    // when another shot takes over.
    scene.system<AudioMixer>().listener = output;
}

/// The boat sits below the middle of the picture, which leaves room for the horizon and the sky.
void frame_a_boat(VirtualCamera& shot) {
    shot.priority = camera_priority::rig;
    shot.look_offset = {0, 1, 0};
    shot.screen_position = {0.5f, 0.545f};
    shot.sea_clearance = 0.7f;
    shot.heave_damping = 0.7f;
}

// Needs the rig's tuning, because min_follow and min_zoom_profile are used at once. The free-look
// camera is the one shot left showing at the end.
void add_shots(rig_camera& rig) {
    rig.vcam_follow = rig.object().add_child("follow camera").add<FollowCamera>();
    frame_a_boat(*rig.vcam_follow);
    rig.vcam_follow->follow_offset = rig.min_follow;
    rig.vcam_follow->heading_damping = 1.6f;
    rig.vcam_follow->hide();

    rig.vcam_freelook = rig.object().add_child("free-look camera").add<OrbitCamera>();
    frame_a_boat(*rig.vcam_freelook);
    rig.vcam_freelook->follow = rig.vcam_freelook->look_at = rig.object();
    rig.berth_view = {-55, 0.24f};
    rig.take_berth_view();
    rig.min_zoom_profile.load(*rig.vcam_freelook);

    // The holder starts hidden under the rig, until attach_drone_cameras moves it to the drone and
    // shows it.
    Object& drone = rig.object().add_child("drone cameras");
    drone.hide();
    rig.vcam_first_person_drone = drone.add_child("drone's eye", {0, -0.15f, 0.45f}).add<VirtualCamera>();
    rig.vcam_first_person_drone->lens.field_of_view = 65;
    auto& beside = drone.add_child("beside the drone").add<FollowCamera>();
    // It follows its own object, which is carried along with the holder, so the offset is measured
    // from the drone without a reference to it.
    beside.follow = beside.look_at = beside.object();
    beside.binding = FollowCamera::Binding::whole_rotation;
    beside.follow_offset = {3.2f, 0.9f, -1.2f};
    beside.sea_clearance = 0.7f;
    rig.vcam_third_person_drone = beside;
    for (const Ref<VirtualCamera>& shot : {rig.vcam_first_person_drone, rig.vcam_third_person_drone}) {
        shot->priority = camera_priority::drone;
        // Each shot is also hidden by itself, so showing the holder does not yet make either of
        // them live.
        shot->hide();
    }
}

/// Straight down on the boat, with north to the top.
void add_minimap(rig_camera& rig) {
    constexpr int pixels = 256;
    Object& output = rig.object().add_child("minimap camera");
    rig.minimap_cam = output.add<Camera>();
    rig.minimap_cam->target = render_texture(pixels, pixels);
    // The picture reaches 600 m to each side, so 1200 m fall on 256 pixels, or about 4.7 m to a
    // pixel.
    rig.minimap_cam->orthographic_size = minimap_reach;
    rig.minimap_cam->culling_mask = rig.scene().layer_mask({"chart"});
    rig.minimap_cam->background = chart_water;
    output.add<CameraBrain>().channel = minimap_channel;
    output.hide();

    rig.vcam_minimap = rig.object().add_child("minimap shot").add<FollowCamera>();
    rig.vcam_minimap->channel = minimap_channel;
    rig.vcam_minimap->follow = rig.object();
    // Bound to the world, the shot stays overhead and does not turn with the boat.
    rig.vcam_minimap->binding = FollowCamera::Binding::world;
    rig.vcam_minimap->follow_offset = {0, 1000, 0};
    rig.vcam_minimap->object().set_local_euler({90, north, 0});
    rig.vcam_minimap->hide();
}

// The profiles are read first, since the sun below takes its height and colour from the day's.
void add_weather(rig_camera& rig) {
    Scene& scene = rig.scene();
    rig.dawn = read_weather(scene, "dawn");
    rig.day = read_weather(scene, "day");
    rig.evening = read_weather(scene, "evening");
    rig.night = read_weather(scene, "night");
    rig.cloudy_day = read_weather(scene, "cloudy_day");
    rig.cloudy_night = read_weather(scene, "cloudy_night");
    rig.cloudy_rain_day = read_weather(scene, "cloudy_rain_day");
    rig.cloudy_rain_night = read_weather(scene, "cloudy_rain_night");
    rig.cloudy_snow_day = read_weather(scene, "cloudy_snow_day");
    rig.cloudy_snow_night = read_weather(scene, "cloudy_snow_night");
    rig.aquarium = read_weather(scene, "aquarium");

    rig.skybox = rig.object().add_child("sky").add<Sky>();
    Object& sun = rig.object().add_child("sun");
    sun.set_local_euler({rig.day.sun_rotation, sun_heading, 0});
    rig.sun = sun.add<Light>(Light::Type::directional, rig.day.sun_color);
    rig.lens_flare = sun.add<LensFlare>(Color::white);
    rig.lens_flare->distant = true;
    rig.rain = add_rain(rig.object()).object();
    rig.snow = add_snow(rig.object()).object();
    rig.rain->hide();
    rig.snow->hide();
}

void add_sea(Scene& scene, GameManager& game) {
    constexpr float breadth = 20000;
    game.ocean = scene.add_object("ocean").add<Ocean>();
    game.water_interface = game.ocean->object().add<WaterInterface>();
    Object& surface = scene.add_object("water_collider");
    surface.layer = scene.layer("water");
    surface.set_position({0, -1, 0});
    // A trigger reports what enters the water without holding it up.
    surface.add<Collider>(BoxShape{{breadth, 2, breadth}}, Solidity::trigger);
    game.water_collider = surface;

    Waves& waves = game.ocean->waves();
    // Waves and graphics take the same origin object, so that the two agree on where the world's
    // zero lies.
    waves.origin = scene.system<Graphics>().world_origin = game.point_of_origin;
    // build_cameras must have set game.rig_camera before this.
    waves.focus = game.rig_camera->object();
}

/// The open water of the chart, ruled in kilometres.
void add_chart_sea(Object& origin) {
    constexpr float half_breadth = 120000, rule_spacing = 1000, depth = -20;
    TexturePtr ruled = make_texture(256, 256, [](Vec2 uv) {
        // Lightens the first texel of 256 along both axes. With 1000 m to a repeat, the lines are
        // about 3.9 m wide.
        const bool on_a_rule = std::min(uv.x, uv.y) < 1.0f / 256;
        return on_a_rule ? lerp(chart_water, Color::white, 0.22f) : chart_water;
    });
    ruled->repeats = true;
    const MeshPtr sheet = make_mesh([](MeshBuilder& m) {
        // One unit of texture is a kilometre: x = 2500 gives 2.5, halfway between two rules. This
        // relies on the texture repeating.
        m.map_uv([](Vec3 p) { return Vec2{p.x, p.z} / rule_spacing; });
        m.quad({-half_breadth, depth, -half_breadth}, {-half_breadth, depth, half_breadth},
               {half_breadth, depth, half_breadth}, {half_breadth, depth, -half_breadth});
    });
    add_model(origin, "chart sea", sheet, unlit_material(Color::white, ruled)).object().layer =
        origin.scene().layer("chart");
}

void add_map_camera(map& chart) {
    Object& root = chart.object();
    root.layer = root.scene().layer("chart");
    chart.cursor = root.add_child("cursor");
    chart.cursor_rotation_target = root.add_child("cursor rotation target");
    for (const Ref<Object>& turned : {chart.cursor, chart.cursor_rotation_target}) turned->set_euler({0, north, 0});

    chart.vcam_overhead = root.add_child("overhead shot").add<FollowCamera>();
    chart.vcam_overhead->channel = map_channel;
    chart.vcam_overhead->follow = chart.vcam_overhead->look_at = chart.cursor;
    // Height and distance both come from the zoom, which runs from the min values at 0 to the max
    // values at 1. The map's tuning must be loaded by now.
    chart.vcam_overhead->follow_offset = {0, lerp(chart.y_min, chart.y_max, chart.zoom),
                                          lerp(chart.z_min, chart.z_max, chart.zoom)};
    chart.vcam_overhead->lens.near_clip = chart.near_clip_min;

    Object& output = root.add_child("map camera");
    chart.camera_map = output.add<Camera>();
    chart.camera_map->depth = 1;
    chart.camera_map->lens.far_clip = chart.far_clip_max;
    chart.camera_map->culling_mask = chart_layers(root.scene());
    chart.camera_map->background = chart_water;
    auto& brain = output.add<CameraBrain>();
    brain.channel = map_channel;
    // Goes with the far clip set on the camera above; the shot itself is given just a near clip.
    brain.keeps_far_clip = true;
    output.add<Fxaa>();

    chart.sky_dome = root.add_child("sky").add<Sky>();
    chart.sun = root.add_child("sun").add<Light>(Light::Type::directional);
    chart.sun->object().set_local_euler({55, 130, 0});
    // Hiding the root switches off the chart's camera, sky and sun together, so its sun does not
    // light the world while the map is closed.
    root.hide();
}

}  // namespace

void attach_drone_cameras(rig_camera& rig, Object& drone) {
    // Finds the holder as the parent of the drone's eye, so that camera must stay a direct child
    // of it, and build_cameras must have run.
    Object& holder = *rig.vcam_first_person_drone->object().parent();
    holder.attach_to(drone);
    holder.show();
}

void build_cameras(Stage& stage) {
    GameManager& game = stage.single<GameManager>();
    const JsonValue tuning = stage.content().open("camera");

    rig_camera& rig = stage.single<rig_camera>();
    game.rig_camera = rig;
    // Has to come before the helpers: read later, the values would miss the shots that copy them.
    read_json(*tuning.field("rig", false), rig);
    add_output_camera(rig);
    add_shots(rig);
    add_minimap(rig);
    add_weather(rig);

    game.map = stage.single<map>();
    read_json(*tuning.field("map", false), *game.map);
    add_map_camera(*game.map);
    add_chart_sea(*game.point_of_origin);

    add_sea(stage.scene(), game);
    add_shared_effects(stage.single<ObjectManager>());
}

}  // namespace brinehold
