#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/fishing/fishing_profile.h"

namespace brinehold {

/// The rod in the player's hands. The scene's one rig mounts on a fishing spot of the current boat, turns tilt or the
/// sticks into a pose, casts, and works the lure and the fish until the lure is back or something breaks.
class rig_fishing : public Component {
public:
    // ---- Set in the scene

    Ref<AudioSource> audio_reel, audio_drag, audio_cast;
    /// The sagging line from the rod's tip to the cast lure.
    Ref<LineRenderer> bezier_line;
    int bezier_vertex_count = 16;
    /// The straight line through the reel and the guides.
    Ref<LineRenderer> fishing_line;
    /// States "cast" and "land"; parameters "cast" and "tension".
    Ref<Animator> tension_controller;
    /// The two ends of `bezier_line` and the point that it sags towards.
    Ref<Object> end_pt, lure_pt, sag_pt;
    /// A camera's target on the hanging lure.
    Ref<Object> static_lure_pt;
    /// The rod's pivot, posed by the input.
    Ref<Object> pivot;
    /// Carries the hooked fish's model.
    Ref<Object> fish_pivot;
    /// What `vcam_lure` looks at.
    Ref<Object> look_at;
    /// The rod's mount, and the root under it that the spot's models hang from.
    Ref<Object> fishing_pole, fishing_pole_root;
    /// The input yaws the first; the cast goes along the x axis of the second, its child.
    Ref<Object> lure_starting_position, lure_firing_direction;
    Ref<FloatingBody> water_object_lure_active;
    /// The lure that flies and swims, and the one that hangs from the rod between casts.
    Ref<Body> rb_lure_active, rb_lure_static;
    /// The volume at the boat that takes the lure back.
    Ref<Object> lure_trigger;
    Ref<VirtualCamera> vcam_pov, vcam_lure;
    /// The tacklebox's camera.
    Ref<OrbitCamera> vcam_gear;
    /// Where the tacklebox lays the rig out, and the middle of that display.
    Ref<Object> ref_RIG_GEAR, ref_CENTER_TARGET;

    /// The showcase of a landed fish: "open" and "close".
    Ref<Object> fish_results;
    Ref<Animator> fish_results_anim;
    /// The three landing tools, and their places in the showcase.
    Ref<Object> gaff_side_hook_point, gaff_hook_point, gripper_hook_point;
    Ref<Object> gaff_side_snap_point, gaff_snap_point, gripper_snap_point;
    Refs<MeshRenderer> gaff_renderers;

    /// The body whose displacement bends the rod. For each length it carries a marker, which has a place of rest.
    Ref<Body> bend_rb;
    Ref<Object> bend_rb_pole_6, bend_rb_pole_9, bend_rb_pole_12;
    Ref<Object> normal_pole_6, normal_pole_9, normal_pole_12;

    // ---- Set by the spot

    Refs<Object> fishing_line_pts;
    /// The last guide: the rod's tip.
    Ref<Object> fishing_end_pt;
    Ref<Object> lure_prop_active, lure_prop_static;
    /// Metres on the reel.
    float line_total_length = 0;
    float casting_power = 0;
    /// Pounds.
    float line_break_tension = 0, rod_break_tension = 0, reel_break_tension = 0;

    // ---- Input

    /// The filtered input, and the phone's attitude that counts as neutral.
    Vec3 currentAcceleration{0}, initialAcceleration{0};
    /// How fast the filtered input changes, per second.
    Vec3 accelerometer_speed{0};
    /// Each within 0.4 of 0. `side_tilt` draws the rod back; `forward_tilt` swings it to the left.
    float side_tilt = 0, forward_tilt = 0;
    /// The stick that was read last.
    Ref<Joystick> joystick;
    Vec2 joystick_direction{0};
    /// The pounds that the reel holds before it gives line.
    float drag = 0;

    // ---- The cast and the fight

    /// A lure is in flight.
    bool casting = false;
    /// The reel button is held.
    bool reeling = false;
    bool keep_fish = false;
    /// Seconds until the next try for a bite.
    float fish_check_timer = 0;
    /// Metres of line out: to the rod's tip in flight, to `lure_trigger` in the water.
    float distance = 0;
    /// How much of it came in during the last frame.
    float distance_delta = 0;
    /// The height of the water at the lure.
    float projected_y_lure = 0;
    /// From the lure towards the rod's tip.
    Vec3 lure_dir{0};
    Vec3 net_velocity{0};
    /// Pounds, and the share of each part's break tension that they are.
    float line_tension = 0, rod_tension = 0, reel_tension = 0;
    float line_tension_ratio = 0, rod_tension_ratio = 0, reel_tension_ratio = 0;
    /// What the animator's "tension" eases towards, and how quickly.
    float tension_target = 0, tension_accel = 0;

    void open();
    void close();
    void switch_fishing_spot(ProfilePtr profile);
    void update_rig_stats();
    /// Sends the lure out behind the boat.
    void load_troll_lure();
    /// Takes a trolled line back in hand.
    void load_active_lure();

    /// Takes the phone's attitude as neutral: at once, or after a second.
    void recalibrate();
    void reset_gyro() { start_routine(reset_gyro_routine()); }
    void reel_hold() { reeling = true; }
    void reel_release() { reeling = false; }
    /// The cast control has been let go, which may start a cast.
    void cast_release();
    void cast();
    /// The lure has landed.
    void activate_reeling();

    /// Ends the cast: the lure is back, with or without a fish, or it is lost.
    void capture_lure(bool setup_broken);
    void cut_line();
    /// Breaks the parts that have no health left, and those that hang on them.
    void check_gear_health();
    /// Writes the metres of line out on the reel panel.
    void show_line_out();
    void remove_bait();

    /// Hangs the lure from the rod's tip again.
    void reset_rope();
    /// Hides every piece of line.
    void disable_rope();
    /// Runs `fishing_line` through these points.
    void thread_line(Refs<Object> guides);
    void enable_gaff();
    void disable_gaff();

    void on_start() override { recalibrate(); }
    void on_update() override;
    void on_late_update() override;
    void on_physics_step() override;

private:
    Routine reset_gyro_routine();
    Routine touch_cast_routine();
    Routine reset_rope_routine();

    void face_lure();
    void run_bite_clock();
    void filter_input();
    void pose_rod();
    void aim_cast();
    void follow_flight();
    void follow_rod_tip();
    void watch_lure(bool watching);
    void stop_sounds();
    /// Not so while an advert holds back the results, though the screen is still that of reeling.
    bool lure_in_water() const;

    void work_lure();
    void read_gestures();
    void move_lure();
    void bend_rod();
    void measure_tensions();
    void play_reel_sounds();
    void wear_tackle();
    void land_fish();

    RoutineHandle touch_cast_, rope_reset_;
};

}  // namespace brinehold
