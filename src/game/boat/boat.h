#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/object.h"
#include "game/boat/boat_catalogue.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_group.h"
#include "game/core/catalogue_types.h"
#include "game/core/fish_data.h"
#include "game/core/gear_data.h"

namespace brinehold {

class avatar_point;
class boat_point;
class cargo;
class cull_sensor;
class davit;
class gear_holder;
class marina;
class pickup_sensor;
class pin;
class tender_sensor;
struct DATA_boat;
struct engine_profile;
class fishing_profile;
using ProfilePtr = std::shared_ptr<fishing_profile>;

/// A boat: either a template in the shop or one that the player owns. Distances and fuel are metres, catches pounds.
class boat : public Component, public BoatCatalogue {
public:
    // ---- Identity

    /// The template's key, which is also its object's name.
    std::string id;
    /// Numbers an owned boat and its save file.
    int sale_index = 0;
    /// Builds a new boat of this model, fully wired. Set on templates; see `make_copy`.
    std::function<boat&()> builder;

    // ---- Upgrade levels, 0..10

    /// Level-ups bought, of any kind.
    int total_level = 0;
    int crew_level = 0, hull_level = 0;
    int quota_fish_level = 0, quota_crustacean_level = 0, quota_shellfish_level = 0;
    int fuel_storage_level = 0, fish_storage_level = 0, gear_storage_level = 0;

    // ---- Derived by `calculate_metrics`

    float fuel_capacity = 0;
    int fish_capacity = 0, gear_capacity = 0;
    int fish_quota = 0, shellfish_quota = 0, crustacean_quota = 0;
    float crew_speed_modifier = 1;
    /// Thrust of one engine when running free, and when towing gear or trolling.
    float engine_drive_force = 0, engine_drag_force = 0;
    float bonus_yield_fish = 0, bonus_yield_shellfish = 0, bonus_yield_crustacean = 0;
    float boat_deterioration_rate = 1;
    /// The distance that wears a new hull out at rate 1.
    float hull_deterioration_distance = 0;

    // ---- Condition

    /// This and the hull's health (1 is new) may end slightly below 0.
    float current_fuel_capacity = 0;
    float current_hull_health = 1;
    int current_fish_value = 0, current_gear_value = 0;
    /// Counted against each quota since its last reset.
    int current_fish_quota = 0, current_shellfish_quota = 0, current_crustacean_quota = 0;
    /// Left to run before the engine breaks down.
    float breakdown_distance = 0;
    /// In the last frame.
    float distance_traveled = 0;
    /// Where fuel and wear were last counted, and where towed gear or lures last fished.
    Vec3 last_location{0}, last_drag_check_location{0};

    /// Out of its berth.
    bool deployed = false;
    /// Under the player's control.
    bool driving = false;
    bool trolling = false;
    /// Towing a net or a dredge.
    bool dragging = false;
    bool out_of_fuel = false, totaled = false, broken_down = false;
    /// Hanging on another boat's davit.
    bool stored = false;
    /// Last serviced at a yard whose work halves the hull's wear.
    bool flag_repair_bonus = false;

    // ---- Gear and catch

    /// What the model can be fitted with. Saved by position, so only append.
    std::vector<GearPtr> traps, rigs, engine, extras;
    /// The working rig and the paravene. They keep their last value when unequipped.
    GearPtr primary_rig, secondary_rig;
    bool primary_rig_equipped = false, secondary_rig_equipped = false;
    const brinehold::engine_profile* engine_profile = nullptr;
    std::vector<GearPtr> gear_inventory;
    GearPtr selected_gear;
    /// The hold, by species id.
    OrderedMap<FishPtr> fish_inventory;
    std::vector<ProfilePtr> fishing_spots;
    /// Gear in the water. A line is listed by one end; the other is that pin's `child`.
    Refs<pin> pin_list;
    /// The gear being towed, and the first end of the line being laid.
    Ref<pin> rig_pin, longline_pin;

    // ---- Neighbours

    /// Its berth while it is docked.
    Ref<brinehold::boat_point> boat_point;
    Ref<davit> davit_rig;
    /// The dinghy on its davit.
    Ref<boat> stored_boat;
    /// The boat that its tender sensor has found.
    Ref<boat> boat_alongside;
    /// The boat that last carried this dinghy.
    int parent_sale_index = 0;

    // ---- Looks

    /// Paid for once, after which changes are free.
    bool name_change_enabled = false, color_change_enabled = false;
    std::string boat_name;
    Color boat_name_color;
    int boat_name_font_index = 0;
    std::vector<material_group> material_groups;
    /// One of `ui_hud::flags`.
    brinehold::material_flag* material_flag = nullptr;

    /// Its save record, and the snapshot that a discarded customisation returns to. Never null.
    std::shared_ptr<DATA_boat> VAR_data, VAR_data_temp;

    // ---- Parts. Those of the first group are required.

    Ref<Body> rb;
    Ref<Ship> controller;
    Ref<FloatingBody> floating_body;
    Ref<brinehold::cull_sensor> cull_sensor;
    Ref<brinehold::pickup_sensor> pickup_sensor;
    Ref<Object> impulse_point, pt_engine, pt_hull, trap_spawnpoint;
    /// Objects that carry a virtual camera, hidden until their camera mode is chosen.
    Ref<Object> vcam_first_person, vcam_third_person;
    Vec3 default_center_of_mass{0};

    Ref<brinehold::tender_sensor> tender_sensor;
    Ref<brinehold::gear_holder> gear_holder;
    Ref<Object> pt_gear, vcam_overhead;
    /// Where a davit hooks on.
    Ref<Object> davit_front, davit_rear;
    /// A mount for the shared staff, or else the point that the flag flies from.
    Ref<Object> flag_staff, flag_pivot;
    /// Its direct children are collected into `name_labels`.
    Ref<Object> names_container;
    Refs<WorldText> name_labels;
    /// Paired by index.
    Refs<LightBeam> lights;
    Refs<LensFlare> lens_flare;
    Refs<avatar_point> avatar_points;
    Ref<Object> ik_hand_left, ik_hand_right, ik_foot_left, ik_foot_right, ik_look_at;
    /// Mounts for the shared helm props.
    Ref<Object> compass, steering_wheel, steering_wheel_large, throttle;
    Refs<cargo> cargoes;

    boat();
    void on_enable() override;
    void on_update() override;
    void on_destroy() override;

    // ---- Life cycle (boat.cpp)

    /// A new boat of this model as it leaves the yard, shown, under `GameManager::boat_group`. The caller numbers
    /// it, lists it as owned and runs `load_local_references`.
    boat& make_copy() const;
    /// Resolves paint, flag and catalogue records. May be run again.
    void load_local_references();
    /// Makes it ready to show or drive.
    void load();
    void unload();
    /// Unloads it and hides it until its cull sensor finds someone near.
    void deactivate();
    bool is_current() const;
    /// Puts it under the player's control, counting fuel and wear from here.
    void start_driving();
    void anchor_lock();
    void anchor_unlock();
    bool anchored() const;
    void disable_collision();
    void enable_collision();
    void set_center_of_mass(Vec3 offset);

    void calculate_metrics();
    void calculate_gear();
    /// Experience for each pound sold.
    float get_exp_rate() const;
    /// In dollars, with gold at its going rate.
    int list_price() const;
    float get_sale_value() const;
    std::string get_perk_list() const;
    void load_ui(Text& title_text, Image& stars, Text& class_text) const;

    // ---- Looks (boat_looks.cpp)

    void set_name(const std::string& name);
    void set_name_color(Color color);
    void set_name_font(int index);
    /// On at night and in bad weather.
    void update_lights();
    void force_lights_on();
    void force_lights_off();
    void toggle_lights();
    bool lights_on() const;
    void load_cargo();
    void update_rod_holders();
    void load_fishing_gear();
    void load_crew();
    void update_avatar_position();
    void save_visual_state();
    void revert_visual_state();

    // ---- Under way (boat_voyage.cpp)

    void load_engine();
    void start_engine();
    void stop_engine();
    void reset_engine();
    void drive();
    void drag();
    void troll();
    void cancel_trolling();
    void repair_engine();
    void refuel();
    void repair();
    /// Sparks and a kick at `point`, or at `impulse_point`. A `scale` of 0 sizes the sparks by the boat's mass.
    void impulse(Ref<Object> point, float scale);
    /// After the boat has been put somewhere else, so that the jump does not count as a voyage.
    void update_world_position();
    void calculate_trolling_position();
    /// The first free berth of the nearest unlocked marina that has one, or none.
    Ref<brinehold::boat_point> find_tow_berth() const;
    /// Brings the current boat to `find_tow_berth`, at the cost of its hold. Without a berth nothing changes.
    void tow();
    /// The nearest unlocked marina within radio range, or none.
    Ref<marina> find_closest_marina() const;

    // ---- The hold (boat_hold.cpp)

    /// Moves the pin's catch, times `modifier`, into the hold, and takes the gear back or lets it soak again.
    /// Returns the pounds before bonuses and limits.
    int pick_up_pin(pin& hauled, float modifier, bool remove);
    void add_fish(metadata& species, int quantity, bool use_quota);
    void dump_fish(const FishPtr& stack);
    /// Recounts `current_fish_value`.
    void flush_inventory();
    void reset_counters();
    /// Empties the towed gear into the hold once it is up.
    void flush_rig_pin();
    Routine make_it_rain(int count);

    // ---- Gear (boat_gear.cpp, boat_pins.cpp)

    /// Fits or removes one slot's item; passive gear is copied into storage.
    void equip(GearPtr gear);
    bool equipment_fit(const gear_data& gear) const;
    bool contains_gear(gear_type type) const;
    /// Looks among the extras and the rigs.
    bool gear_equipped(gear_type type) const;
    bool gear_equipped(const gear_data& gear) const;
    /// The first locked slot, or else the last.
    static int get_index_next(const std::vector<GearPtr>& slots);
    /// Stores a new copy. False when there is no room.
    bool add_gear(const gear_data& gear);
    void remove_gear(GearPtr gear);
    void load_primary_rig();
    void load_secondary_rig();
    /// Shows a rig in the shop without fitting it.
    void force_load_primary_rig(gear_type type);
    void force_load_secondary_rig(gear_type type);
    void reset_rigs();
    void reset_ropes();
    void turn_off_ropes();
    void retrieve_gear();
    void gear_lowered();
    void gear_raised();

    void load_rig_pin(pin& towed);
    void load_longline_pin(pin& first_end);
    /// Gear is being towed or a line is being laid, so nothing else can be deployed.
    bool has_gear_out() const { return rig_pin || longline_pin; }
    void free_pins();
    void free_resources();
    /// Takes gear back into storage, unless it is broken.
    void remove_pin(pin& deployed_pin);
    void remove_pin(const GearPtr& gear);
    void abandon_pin(pin& deployed_pin);
    void reset_rig_pin();
    void super_soak_pins();
    /// Puts floats on its deployed gear.
    void load_pins();
    bool is_valid_pin_location(Vec3 point) const;

private:
    /// One kind of catch: its quota and what has been counted against it.
    struct Quota {
        int limit;
        int& counted;
        float bonus_yield;
    };

    Quota quota_for(fish_type kind);
    void stow(metadata& species, int pounds);
    void fish_at_checkpoint();
    void count_distance();
    void break_down();
    void set_thrust(float thrust);
    void end_towing();
    void forget_pin(pin& deployed_pin);
    static Routine reset_ropes_routine(Ref<boat> owner);
};

}  // namespace brinehold
