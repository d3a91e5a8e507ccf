#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue_types.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/handline_fishing_data.h"
#include "game/fishing/tacklebox_menu.h"

namespace brinehold {

class boat;
class fishing_prop;
class handle;
class lure_trolling;
class pole;
class reel;

/// The tackle of one fishing spot of a boat, or of one saved loadout. Always held by a `ProfilePtr`.
class fishing_profile : public std::enable_shared_from_this<fishing_profile> {
public:
    Ref<boat> parent_boat;
    /// The spot has yet to be bought.
    bool locked = false;
    /// Not ready to fish: it lacks a reel, rod, line or lure, or the reel does not suit the rod.
    bool isEmpty = true;
    bool troll_enabled = false;
    bool downrigger_enabled = false;

    Ref<Object> rod_holder;
    /// The rod selector shows only on a boat whose first spot has one.
    Ref<Object> rod_cylinder;
    /// Where the rod stands while the spot trolls; the rod runs along its y axis.
    Ref<Object> fishing_stand;
    Ref<Object> downrigger;
    /// The angler's feet, with z pointing out over the water.
    Ref<Object> fishing_pivot;

    // The five slots. Never null: an item marked empty is an empty slot.
    TacklePtr data_reel = std::make_shared<fishing_gear_data>();
    TacklePtr data_rod = std::make_shared<fishing_gear_data>();
    TacklePtr data_line = std::make_shared<fishing_gear_data>();
    TacklePtr data_lure = std::make_shared<fishing_gear_data>();
    TacklePtr data_flasher = std::make_shared<fishing_gear_data>();

    bool trolling = false;

    // The models on show, on loan from their pools.
    Ref<brinehold::handle> handle;
    Ref<brinehold::pole> pole;
    Ref<brinehold::reel> reel;
    Ref<fishing_prop> lure_static, lure_active, bait_static, bait_active;
    Ref<brinehold::lure_trolling> lure_trolling;
    /// The trolling lure's position minus the boat's.
    Vec3 local_trolling_position{0};

    std::string bait_key;
    /// None until a bait has been chosen.
    const metadata_fishing_gear* bait_metadata = nullptr;
    /// The bait's tier.
    int bait_index = 0;

    // Derived from the tackle by `load_props`.
    depth_profile depth_type = depth_profile::top;
    /// The largest size class that bites.
    brinehold::fish_size fish_size = brinehold::fish_size::very_small;
    float cast_power = 0;
    /// Metres on the reel.
    float line_length = 0;
    /// How far below the surface the lure may sink, in metres.
    float depth_offset = 0;
    float legendary_chance = 0, trophy_chance = 0, large_chance = 0;
    /// Line taken in by a quarter turn of the crank.
    float meter_per_crank = 0;
    float crank_velocity_per_second = 0;

    handline_fishing_data fish_data;

    // ---- Slots

    void update_isEmpty();
    /// Whether a reel suits the installed rod, or a rod the installed reel. Anything else does.
    bool check_compatibility(const fishing_gear_data& item) const;
    /// Rebuilds the models and the derived values from the slots.
    void load_props();
    /// Moves an owned item, which must not be marked empty, into its slot; what was there goes to the inventory.
    void install_gear(TacklePtr item);
    /// Empties the slot of the item's kind. What was there does not go to the inventory.
    void uninstall_gear(const fishing_gear_data& item);
    void reset();
    /// Returns every part to the inventory.
    void dismantle();
    /// This loadout becomes a copy of the source's slots.
    void save_loadout(const fishing_profile& source);
    /// Installs those of the loadout's parts that the inventory holds.
    void load_loadout(const fishing_profile& loadout);
    void update_depth();
    std::string get_lure_capabilities() const;
    std::string get_lure_setup() const { return {}; }
    /// The installed item of a category, or none.
    TacklePtr get_data(tacklebox_menu category) const;
    TacklePtr get_data(tacklebox_menu category, std::string_view sub_category) const;
    bool check_metadata(const fishing_gear_data& item) const;
    /// Reel, rod, line, lure, flasher.
    std::array<TacklePtr, 5> slots() const { return {data_reel, data_rod, data_line, data_lure, data_flasher}; }
    /// None for a kind that has no slot.
    TacklePtr* slot_for(fishing_gear_type kind);
    /// Whether the rod rig is on this spot.
    bool is_current() const;

    // ---- Models

    /// Readies the spot when its boat comes into play.
    void load();
    void unload();
    void free_models();
    /// When the rig leaves the spot: a trolling rod stays in its stand.
    void free_props();
    void free_baits();
    void assign_reel(const fishing_gear_data& item);
    void assign_rod(const fishing_gear_data& item);
    void assign_lure(const fishing_gear_data& item);
    void assign_line();
    void assign_bait(const metadata_fishing_gear& bait, int tier);
    /// Shows an item on the rod without installing it.
    void load_prop_temp(const fishing_gear_data& item);
    void stop_reel();
    /// Turns the reel by `delta` metres of line taken in.
    void update_reel(float delta);
    /// Opens the bail for a cast.
    void pop_reel();
    void push_reel();
    void update_trolling_position();
    void calculate_trolling_position();
    /// The points that the line runs through, from the reel to the rod's tip; none without both models.
    Refs<Object> guide_points() const;

private:
    void load_lure_values();
    void load_bait_chances();
    void take_chances(const fishing_gear_profile& tier);
    void mount_reel();
    void free_lures();
    Object& rod_mount() const;

    /// The reel on show, which in the tacklebox need not be the installed one.
    const metadata_fishing_gear* shown_reel_ = nullptr;
};
using ProfilePtr = std::shared_ptr<fishing_profile>;

}  // namespace brinehold
