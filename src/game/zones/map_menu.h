#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/zones/pin_type.h"

namespace brinehold {

struct gear_data;
class boat;
class pin;
class pop_up_pin;
class tile_visibility;
class touchbox;
class waypoint;

enum class compass_direction { north = 0, south = 1, east = 2, west = 3 };

/// The map screen, both as the chart opened from play and as the auto soak opened from a berth.
class map_menu : public Component {
public:
    static constexpr int waypoint_slots = 5;
    /// The states of the trap filter, which are the texts of its label.
    static constexpr const char* all_traps = "SHOW ALL TRAPS";
    static constexpr const char* boat_traps = "SHOW BOAT TRAPS";
    static constexpr const char* no_traps = "HIDE ALL TRAPS";
    /// How far right of the middle a card at the foot of the chart goes while the species card is open, to lie
    /// between it and the actions on the right: the species card takes 356 from the left and the actions 212 from
    /// the right, whatever the width.
    static constexpr float clear_of_species = (356 - 212) / 2.0f;

    /// Touches here pan the map.
    Ref<brinehold::touchbox> touchbox;
    Ref<Animator> compass;
    compass_direction direction = compass_direction::north;
    /// The scrolled contents of the three species lists.
    Ref<Rect> fish_content, crustacean_content, shellfish_content;
    Ref<Toggle> button_labels;
    /// These two cover the chart and catch the tap that places a waypoint or gear.
    Ref<Object> button_waypoint, button_place_pin;
    Ref<Object> button_auto_pilot, button_soak, button_quick_travel, button_travel_here, button_continue;
    /// Fixes the drag pin, which follows the middle of the view for as long as this is shown.
    Ref<Object> button_place_drag_pin;
    Ref<Text> button_place_pin_message, button_place_drag_pin_text, trap_toggle_label;
    /// The species lists' card, which opens over the left of the chart.
    Ref<Object> species_card;
    Refs<tile_visibility> visibility_tiles;
    /// In the order of their pins' types.
    Refs<pop_up_pin> pop_ups;
    Refs<pin> boat_markers;

    /// An empty slot is none.
    std::array<Ref<waypoint>, waypoint_slots> waypoints;
    Ref<waypoint> waypoint_auto_pilot;
    /// The next waypoint placed is the autopilot's target.
    bool placing_auto_pilot = false;
    Color waypoint_auto_pilot_color, waypoint_A, waypoint_B, waypoint_C, waypoint_D, waypoint_E;

    /// The route's fixed points, starting at the boat, and the metres of the legs between them.
    Refs<pin> quick_travel_pins;
    float base_quick_travel_distance = 0;
    /// The traps placed in this auto soak, and the first end of each line.
    Refs<pin> auto_soak_pins;
    /// The movable end of a route or a line.
    Ref<pin> drag_pin;
    bool drag_pin_valid = false;
    /// The pop-ups' scale in this frame.
    Vec3 zoom{1};
    /// Raised when a pin, or a batch of pins, has been given a pop-up, which may come after this frame's pop-ups were
    /// laid out.
    Event<> on_pop_up_added;
    /// The land and the water, for every ray that the map casts.
    std::uint32_t layermask = 0;

    // ---- The chart

    void load_metadata();
    /// Fills the species lists, once.
    void load_charts();
    void compass_rotate_right();
    void compass_rotate_left();
    void snap_compass_direction();
    void update_compass_direction();
    void toggle_plus();
    void toggle_minus();
    /// The drag-pin button: fixes a leg of the route, or the second end of a line.
    void toggle_place_pin();

    void on_enable() override;
    void on_disable() override;
    void on_late_update() override;

    // ---- Pop-ups and their filters

    void pin_came_into_view(pin& seen);
    void pin_left_view(pin& gone);
    /// Gives the pin a pop-up, unless it has one or a filter leaves it out.
    void register_pin(pin& marked);
    void deregister(pin& marked);
    using Component::hide;
    using Component::show;
    void show(pin_type type, bool current_boat_only);
    void hide(pin_type type);
    void update_pins();
    void flush_pins();
    /// Negative if `first` is drawn under `second`, positive if over it, and 0 for pins of one type.
    static int sort_popup(const pop_up_pin& first, const pop_up_pin& second);
    void toggle_labels(bool value);
    void toggle_traps();
    void toggle_hide_all();

    // ---- Waypoints

    /// The first empty slot, or -1.
    int find_empty_waypoint() const;
    void toggle_gps();
    void toggle_auto_pilot();
    /// Under a tap, given in screen pixels.
    void place_waypoint(Vec2 press_position);
    /// From a save, under the world's pin root.
    void place_waypoint(Vec3 local_position);
    void remove_waypoint(Ref<waypoint> marker);
    void enable_waypoint_tracking() { set_waypoint_tracking(true); }
    void disable_waypoint_tracking() { set_waypoint_tracking(false); }

    // ---- Quick travel

    void toggle_quick_travel();
    void toggle_travel_here();
    void cancel_quick_travel();

    // ---- The auto soak

    /// Has the next tap on the chart place the gear window's item.
    void ask_for_placement(const char* prompt);
    /// Places the gear window's item under a tap, given in screen pixels.
    void place_pin(Vec2 press_position);
    void toggle_soak();
    /// Charges for the soak and starts the clock.
    void queue_payout();
    void super_soak_pins();
    /// Settles the catch and shows it on the pins, once for each soak.
    void show_payout();
    void finish_auto_soak();
    void cancel_auto_soak();
    /// Takes back a trap, or a line by either of its ends.
    void remove_auto_soak(pin& placed);
    void toggle_restore_fish();
    /// What has left the boat's storage for this auto soak.
    std::vector<std::shared_ptr<gear_data>> gear_on_chart(const boat& owner) const;
    /// Whether a restore or a surge may be offered now. Tells the player if not.
    bool may_change_stock() const;
    /// From the charge until the catch is sold.
    bool soak_paid() const { return soak_stage_ != SoakStage::placing; }

private:
    enum class SoakStage { placing, soaking, settled };
    struct ChartHit {
        Vec3 point;
        bool water;
    };

    void place_boat_markers();
    void turn_compass(int quarter_turns);
    /// The hit nearest to the map camera, of a ray or, with a radius, a sphere.
    std::optional<ChartHit> nearest_hit(Ray ray, float radius = 0) const;
    void steer_drag_pin();
    bool crosses_land(Vec3 from, Vec3 to) const;

    bool passes_filters(const pin& marked) const;
    void apply_filters(pop_up_pin& pop_up) const;
    void register_pins_in_view();
    /// Gives the pin its pop-up, unless it has one or is filtered out; true when it did. Raises nothing.
    bool add_pop_up(pin& marked);
    void stack_pop_ups();

    /// None when every slot is taken.
    Ref<waypoint> claim_waypoint();
    void show_waypoint_catcher();
    void hide_waypoint_catcher();
    void set_waypoint_tracking(bool tracking);

    bool can_quick_travel() const;
    float route_length() const;
    /// Shows the fuel that would be left on the drag pin, and says whether there is any.
    bool test_route_fuel();
    void fix_leg();

    void begin_auto_soak();
    bool within_soak_range(Vec3 point) const;
    bool test_line_reach() const;
    void place_trap(pin& trap);
    void start_line(pin& first_end);
    void set_second_end();
    void stop_dragging_line();
    void charge_for_soak();
    void hide_back_button();
    /// Returns all placed gear to the boat.
    void clear_auto_soak();

    /// Whether or not a filter let them have a pop-up.
    Refs<pin> pins_in_view_;
    SoakStage soak_stage_ = SoakStage::placing;
};

}  // namespace brinehold
