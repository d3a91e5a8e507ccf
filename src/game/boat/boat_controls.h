#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/object.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class boat;
class davit;
class pin;
class RowStack;
class tile_fish_entry;
class tile_storage;
class touchbox;
enum class minigame_type;

/// What a tap on the helm's prompt will do.
enum class notification_type { info, dock, dinghy, tender };

/// `SaveManager::controls_index`.
enum class SteeringMode { arrows, wheel, tilt_assisted, tilt };

/// The helm's HUD. It always acts on the current boat.
class boat_controls : public Component {
public:
    // ---- Driving

    /// The layers on which a tap may find another boat.
    std::uint32_t layermask = 0;
    /// The throttle lever, from -1 (full astern) to 1.
    Ref<Slider> slider;
    /// The wheel. Its value counts turns, and 2 is amidships.
    Ref<Knob> knob;
    Ref<brinehold::touchbox> touchbox;
    Ref<Object> throttle, thruster, arrows, wheel, tilt_icon, tilt_assisted, camera_pan_touchbox;
    Ref<Text> speed;
    Ref<Image> fuel_guage, hull_guage;
    /// Mirrors `rudder`.
    Ref<Slider> ref_slider_monitor;

    Ref<Object> button_inventory, button_radio;
    Ref<Button> button_gps, button_sonar, button_fishing, button_dinghy, button_repair;
    Ref<Toggle> button_anchor, button_thruster, button_tools, button_light, button_paravene, button_auto_pilot;
    Ref<Text> auto_pilot_prompt;

    /// Chosen with the arrows or the wheel; positive turns to starboard.
    float rudder = 0;
    /// The tilt since it was calibrated, and the calibration, in g.
    Vec3 currentAcceleration{0}, initialAcceleration{0};
    float side_tilt = 0;

    bool auto_piloting = false;
    /// From the boat to the waypoint.
    Vec3 auto_pilot_direction{0};
    float auto_pilot_target_angle = 0, prev_auto_pilot_target_angle = 0;

    // ---- The gear or chest in reach

    Ref<Object> gear;
    Ref<pin> gear_pin;
    Ref<Button> gear_button;
    Ref<Object> gear_button_check, gear_button_retrieve, gear_retrieve_prompt, gear_super_soaked;
    Ref<Image> gear_icon, gear_guage;
    Ref<Text> gear_title, gear_health;

    // ---- Gear that is being towed or laid

    Ref<Object> retrieve, scanner;
    Ref<Image> scanner_guage;
    /// How full the towed gear is, 0..1; the gauge eases towards it.
    float target_scanner_value = 0;
    Ref<Object> drop_line;
    Ref<Text> line_remaining;
    /// From the line's first float.
    float distance = 0;

    // ---- The prompt

    Ref<Object> notification;
    brinehold::notification_type notification_type = brinehold::notification_type::info;
    Ref<Text> notification_text;
    /// The davit that offers to lift this boat.
    Ref<davit> davit_rig;
    bool docking_valid = false;

    // ---- The side panels

    Ref<Object> inventory;
    Ref<Rect> inventory_content;
    Refs<tile_storage> storage_tiles;
    Refs<tile_fish_entry> fish_entry_tiles;
    Ref<Object> gps;
    Ref<Rect> gps_rt, gps_arrow_rt;
    Ref<Object> sonar;
    std::array<Ref<Animator>, 3> sonar_fish_bottom, sonar_fish_mid, sonar_fish_top, sonar_mud;
    /// Seconds to the next ping.
    float sonar_timer = 0;

    void on_update() override;

    // ---- boat_controls.cpp

    /// Rebuilds the HUD for the current boat.
    void load_metadata();
    void toggle_lights(bool on);
    void enable_lights();
    void disable_lights();
    void toggle_tools(bool on);
    void enable_tools();
    void disable_tools();
    void toggle_paravene(bool lowered);
    void enable_paravene();
    void toggle_camera_mode();
    void toggle_map();
    void toggle_radio();
    void toggle_repair();
    void toggle_dinghy();
    void toggle_drone();

    // ---- boat_controls_steering.cpp

    void toggle_recalibrate();
    void reset_steering();
    void throttle_left() { rudder = -1; }
    void throttle_right() { rudder = 1; }
    void throttle_straight() { rudder = 0; }
    void update_steering(float turns);
    void set_throttle(float lever);
    /// Sets the throttle and moves the lever with it.
    void force_throttle(float lever);
    void disable_throttle();
    void toggle_thrusters(bool on);
    void bow_left();
    void bow_right();
    void bow_straight();
    void stern_left();
    void stern_right();
    void stern_straight();
    void toggle_auto_pilot(bool on);

    // ---- boat_controls_gear.cpp

    void turn_on_gear(pin& in_reach);
    void update_gear_display();
    /// Retrieves the pin in reach, after an ad if one is due.
    void toggle_gear();
    void process_gear();
    /// Empties it and leaves it in the water, after an ad if one is due.
    void toggle_check_gear();
    void process_check();
    /// Opens the towed gear's panel, or hauls the gear in if it is open.
    void toggle_retrieve();
    /// Drops the far end of the line being laid.
    void toggle_drop_line();

    // ---- boat_controls_panels.cpp

    void toggle_inventory();
    void toggle_gps();
    void toggle_sonar();
    void load_inventory();
    void open_notification(brinehold::notification_type type, const std::string& text);
    void close_notification();
    void toggle_notification();

private:
    void show_equipment_buttons(const boat& current);
    void update_tools_button(const boat& current);
    void show_steering_widgets();
    void open_minigame(minigame_type job);
    bool gear_in_reach() const;
    void steer();
    void run_auto_pilot();
    void update_gauges();
    void check_docking();
    void update_gear_out();
    void update_gear_gauge();
    void update_side_panels();
    void offer_tapped_boat();
    /// Returns whether the panel is now open.
    bool toggle_side_panel(Object& panel);
    void add_storage_row(const std::string& title, int used, int capacity, RowStack& list);
    void add_species_rows(fish_type kind, RowStack& list);
};

}  // namespace brinehold
