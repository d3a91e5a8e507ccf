#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class drag_controller;
class rod_holder;

/// The HUD of the three rod-fishing screens: casting, reeling and the landed fish.
class fishing_controls : public Component {
public:
    // ---- Casting

    Ref<Object> cast;
    /// Letting go of it during a flick casts by tilt.
    Ref<Object> cast_hitbox;
    Ref<brinehold::rod_holder> rod_holder;
    Ref<drag_controller> cast_drag_controller;
    Ref<Object> instructions_tacklebox, instructions_cast, instructions_cast_gyro, instructions_cast_touch;
    /// Tilt is on, but there is no sensor.
    Ref<Object> cast_warning;
    Ref<Object> joystick_cast_base;
    Ref<Joystick> joystick_cast;
    Ref<Button> button_reel_in, button_recalibrate, button_tacklebox, button_fishing_gear_info;
    Ref<Text> controls_label;

    Ref<Object> bait_window, bait_window_left, bait_window_right, bait_window_empty;
    Ref<Image> bait_window_icon;
    Ref<Text> bait_quantity, depth;

    // ---- Reeling

    Ref<Object> reel;
    Ref<Text> line_out, line_total;
    /// The bite indicator: "idle", "biting" and "hooked".
    Ref<Animator> bob;
    Ref<Object> fish_compass, exclamation;
    Ref<Text> exclamation_instructions;
    Ref<drag_controller> reel_drag_controller;
    Ref<Button> button_troll;
    Ref<Object> joystick_tilt_base;
    Ref<Joystick> joystick_tilt;
    Ref<Image> line_tension, rod_tension, reel_tension, line_health, rod_health, reel_health;
    /// How fast to reel, 0..1.
    Ref<Slider> slider;

    // ---- Settings

    Ref<Object> settings_window;
    Ref<Slider> slider_starting_angle, slider_sensitivity;
    std::string message_calibration;

    // ---- The landed fish

    Ref<Object> results, results_stars, results_legend, results_new_record;
    Ref<Text> results_title, results_lbs, results_size, results_fish_bucks;
    /// Stands in for a species that has no model.
    Ref<Image> fish_icon;
    Ref<Button> button_release, button_keep;

    /// The item keys of the baits in stock, their counts, and the place of the chosen one.
    std::vector<std::string> bait_keys;
    std::vector<int> bait_quantities;
    int bait_index = 0;
    /// How deep a hook is fished.
    depth_profile depth_type = depth_profile::top;

    /// Rebuilds the panel for the current screen and spot.
    void load_metadata();
    void update_bait_window();
    void update_depth();

    void toggle_depth();
    void toggle_bait_left();
    void toggle_bait_right();
    void toggle_keep();
    void toggle_release();
    void toggle_cut();
    void toggle_reel_in();
    void toggle_troll();
    /// Between tilt and touch.
    void toggle_controls();
    void toggle_recalibrate();
    void toggle_tacklebox();
    void toggle_fishing_gear_info();
    void toggle_settings();
    /// Both take -1..1.
    void set_angle(float value);
    void set_sensitivity(float value);

private:
    void hide_panels();
    void load_control_mode();
    void load_cast_panel();
    void load_reel_panel();
    void load_settings();
    void take_rod_in_hand();
    void leave_results(bool keep);
};

}  // namespace brinehold
