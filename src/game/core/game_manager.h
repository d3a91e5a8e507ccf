#pragma once

#include <array>
#include <memory>

#include "engine/fwd.h"
#include "engine/platform.h"
#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class AdsManager;
class WaterInterface;
class avatar;
class boat;
class boat_point;
class fishing_profile;
class flag;
class loot_scene;
class map;
class marina;
class rig_boat_controls;
class rig_camera;
class rig_fishing;
class rope_controller;
class social_login;

/// Brings the game up, and then holds what everything else needs to know of the scene.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;
    static inline float deltaTime = 0;  ///< Real seconds since the previous frame, whatever the time scale.
    static inline float _lastframetime = 0;
    static inline float fixedDeltaTime = 0;  ///< Seconds in a physics step.
    static inline PlatformKind platform = PlatformKind::desktop;
    static inline int layer_boat = 0;
    static inline int layer_no_collision = 0;

    Ref<brinehold::social_login> social_login;
    Ref<AdsManager> ads;

    // Sets that the screens switch on and off
    Ref<Object> prop_scene;  ///< Where the upgrade screens show gear.
    Ref<Object> props;       ///< Its children are the gear props.
    Ref<brinehold::loot_scene> loot_scene;
    Ref<Object> aquarium_scene;
    Ref<Object> shop;  ///< Its children are the boat templates.

    // The world
    Ref<brinehold::map> map;
    Ref<Object> point_of_origin;
    Ref<Object> world;       ///< Its children are the terrains.
    Ref<Object> boat;        ///< The frame in which boats' positions are saved. It moves with the origin.
    Ref<Object> boat_group;  ///< Holds the boats in play. It does not move with the origin.
    Ref<Object> pins;        ///< Holds deployed gear and map markers, and is the frame they are saved in.
    Ref<Object> extras;
    Ref<Object> cull_sensors;
    Ref<Object> chest;       ///< The chest that turns up on the map.
    Ref<Object> boat_range;  ///< Rings on the map.
    Ref<Object> trap_range;
    Ref<Ocean> ocean;
    Ref<WaterInterface> water_interface;
    Ref<Object> water_collider;
    Ref<Object> discovery;  ///< Its children are the discovery pins.
    Ref<Object> locations;
    Ref<Object> zones;

    // What goes along with the boat in play
    Ref<brinehold::flag> flag;
    Ref<avatar> player_avatar, female_avatar, male_avatar;
    Ref<rope_controller> rope_rig_primary_left, rope_rig_primary_right;
    Ref<rope_controller> rope_rig_secondary_left, rope_rig_secondary_right;
    Ref<rope_controller> rope_fishing;  ///< The rod's resting line.
    std::shared_ptr<fishing_profile> current_fishing_profile;
    Ref<DroneFlight> drone_controller;
    Ref<brinehold::rig_camera> rig_camera;
    Ref<brinehold::rig_fishing> rig_fishing;
    Ref<brinehold::rig_boat_controls> rig_boat_controls;

    Ref<brinehold::boat> current_boat;  ///< Changed only by `set_current_boat`.
    Ref<boat_point> current_boat_point;
    Ref<marina> current_marina;
    int marina_unlock_count = 0;

    float super_soak_time = 0;  ///< Minutes after which soaking gear pays its bonus.
    brinehold::weather_type weather_type = brinehold::weather_type::day;
    int original_width = 0, original_height = 0;  ///< The screen at start, in pixels.

    void on_create() override;
    void on_start() override;
    void on_update() override;

    Routine StartRoutine();
    /// Start-up is over and the home page has been opened.
    bool started() const { return started_; }

    void update_weather();
    void update_music(brinehold::weather_type type);

    std::array<Ref<rope_controller>, 4> rope_rigs() const;
    void disable_ropes();
    Routine enable_ropes();

    // What the rope rigs' events are bound to.
    void gear_lowered_primary();
    void gear_lowered_secondary();
    void gear_raised_primary();
    void gear_raised_secondary();

    /// None leaves no boat in play. The current boat is loaded anew.
    void set_current_boat(Ref<brinehold::boat> next);

    /// The reward for a social login.
    void SocialLoggedInHandler();

private:
    void load_catalogue_and_player();
    void load_world();
    void open_home();
    void put_away_current_boat(Ref<brinehold::boat> next);

    bool started_ = false;
};

}  // namespace brinehold
