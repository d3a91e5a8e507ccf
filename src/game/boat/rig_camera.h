#pragma once

#include <string>

#include "engine/base/input.h"
#include "engine/graphics/virtual_camera.h"
#include "game/boat/camera_profiles.h"
#include "game/boat/custom_image_effect.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class touchbox;

/// The values of `rig_camera::camera_index`.
namespace camera_mode {
inline constexpr int follow = 0, freelook = 1, first_person = 2, side = 3, count = 4;
}

/// The world's camera: what it follows, its four modes and zoom, the weather and sea that it shows, and the shifting
/// of the world that keeps its target near zero.
class rig_camera : public Component {
public:
    /// Seconds that a change of camera takes in play.
    static constexpr float usual_blend_time = 0.618f;

    Ref<Fxaa> post_fxaa;
    Ref<Bloom> post_bloom;
    Ref<AmbientOcclusion> post_ssao;
    Ref<LayerCulling> culling;
    /// The entry of `culling` that the draw distance setting sets: the layer of the land.
    int draw_distance_layer = 9;
    Ref<CameraBrain> cam;
    Ref<Camera> root_cam, minimap_cam;
    Ref<OrbitCamera> vcam_freelook;
    /// The values of its two axes from which a berth is seen best.
    Vec2 berth_view{0};
    Ref<FollowCamera> vcam_follow;
    Ref<VirtualCamera> vcam_first_person_drone, vcam_third_person_drone;
    Ref<CustomImageEffect> image_effect;
    Ref<FollowCamera> vcam_minimap;
    Ref<FollowCamera> follow_body;
    /// Drags turn the free-look camera only while they are inside it.
    Ref<brinehold::touchbox> touchbox;
    Ref<Object> target;
    int camera_index = camera_mode::follow;

    MaterialPtr fog_renderer;
    Ref<Sky> skybox;
    Ref<Light> sun;
    Ref<LensFlare> lens_flare;
    Ref<Object> rain, snow;
    Ref<Object> flockController;

    /// Pixels of drag for one unit of orbit input.
    float TouchSensitivity_x = 10, TouchSensitivity_y = 10;
    /// Metres from zero, along x or z, at which the world is shifted.
    float warp_distance = 1000;
    /// The follow camera's offset, and the free-look rings, at zoom 0 and at zoom 1.
    Vec3 min_follow{0}, max_follow{0}, delta_follow{0};
    vcam_orbit min_zoom_profile, max_zoom_profile, delta_zoom;

    wave_profile flat, gentle, rough, perfect_storm;
    weather_profile dawn, day, evening, night, cloudy_day, cloudy_night, cloudy_rain_day, cloudy_rain_night,
        cloudy_snow_day, cloudy_snow_night, aquarium;

    /// The player's zoom, 0..1, and where it is easing to.
    float zoom_magnitude = 0, zoom_target = 0;
    /// The range above the floor.
    float zoom_delta = 1;
    /// The floor that keeps the camera out of a large boat, and where it is easing to.
    float zoom_minimum = 0, zoom_min_target = 0;
    /// The floor and the player's zoom together.
    float zoom_modifier = 0;
    bool lerping = false, panning = false;
    /// Euler angles of the first-person or side mount.
    Vec3 camera_rotation{0}, camera_rotation_target{0};
    Vec2 prev_position{0};

    bool wave_lerping = false;
    wave_profile waves_target;
    /// The boat is in sheltered water, where the sea is always flat.
    bool calm_zone = false;

    void on_start() override;
    void on_update() override;
    void on_late_update() override;

    /// Sits on `t` from now on.
    void track(Ref<Object> t);
    /// Glides over to `t`.
    void lerp(Ref<Object> t);
    void orbit_target(float zoom_floor);
    void orbit_snap(float zoom_floor);
    void take_berth_view();

    void toggle_camera_mode();
    void update_camera_mode();
    void register_touchbox(Ref<brinehold::touchbox> box);
    void enable_orbit_cam();
    void disable_orbit_cam();
    /// Switches off the free-look and follow cameras.
    void disable();
    void touch_pan_hold();
    void touch_pan_release() { panning = false; }

    float HandleAxisInputDelegate(const std::string& axisName);
    float handle_touch(const std::string& axisName) const;
    float handle_mouse(const std::string& axisName) const;
    float handle_both(const std::string& axisName) const;

    void enable_sky();
    void disable_sky();
    void waves(waves_type type);
    void weather(weather_type type);
    void update_draw_distance();
    void set_water_color(Color color);
    void set_surface_color(Color color);

    Vec3 get_world_position() const;
    /// Shifts the whole world so that the target stands over zero.
    void warp();
    Routine camera_warp_routine();

private:
    void follow_target(float dt);
    void ease_waves(float dt);
    void read_pinch();
    void ease_zoom(float dt);
    void apply_zoom(float dt);
    void pan(float dt);
    const weather_profile& profile_of(weather_type type) const;

    Refs<Object> shown_mounts_;
};

}  // namespace brinehold
