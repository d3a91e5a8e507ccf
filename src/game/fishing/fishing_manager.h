#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/core/fish_profile.h"
#include "game/fishing/aquarium_data.h"
#include "game/fishing/fishing_profile.h"

namespace brinehold {

class fish;
class objectPooler;

/// Rod fishing's catalogue and inventories, and the course of a catch from the bite to the results.
class FishingManager : public Component {
public:
    static inline Ref<FishingManager> instance;
    static constexpr int loadout_count = 4;

    // ---- Catalogue and inventories

    /// By asset name.
    OrderedMap<const metadata_fishing_gear*> gear_dictionary;
    /// Owned items by item key. Every tier that is not a bait has a list, even an empty one.
    OrderedMap<std::vector<TacklePtr>> gear_inventory;
    /// Counts by item key. A bait that has been used up has no entry.
    OrderedMap<int> bait_inventory;
    /// Pools of tackle models by model name.
    OrderedMap<Ref<objectPooler>> prop_dictionary;
    // By species id, for the species that have a model.
    OrderedMap<Ref<brinehold::fish>> fish_dictionary;
    OrderedMap<aquarium_data> aquarium_dictionary;
    OrderedMap<fish_level_data> fish_level_dictionary;

    ProfilePtr loadout_A = std::make_shared<fishing_profile>(), loadout_B = std::make_shared<fishing_profile>(),
               loadout_C = std::make_shared<fishing_profile>(), loadout_D = std::make_shared<fishing_profile>();
    bool loadout_A_unlocked = false, loadout_B_unlocked = false, loadout_C_unlocked = false, loadout_D_unlocked = false;

    /// Its children are the tackle models' pools.
    Ref<Object> props;
    /// Its children are the species' models, named by species id.
    Ref<Object> fish;
    fish_profile very_small, small, medium, large, very_large;

    void on_create() override { instance = this; }
    void load_metadata();

    /// Loadouts A to D by index 0 to 3.
    const ProfilePtr& loadout(int index) const;
    bool& loadout_unlocked(int index);
    const fish_profile& size_table(fish_size size) const;

    std::vector<const metadata_fishing_gear*> get_category(tacklebox_menu category) const;
    /// The inventory lists of a kind that hold something.
    std::vector<std::vector<TacklePtr>> get_inventory(fishing_gear_type kind) const;
    const metadata_fishing_gear* get_gear(std::string_view asset_name) const { return gear_dictionary.get(asset_name); }
    /// A model from the pool of that name, or none. It goes back by being hidden.
    Ref<Object> get_prop(std::string_view model_name);
    /// Puts away `current_fish`, then gives the species' model, or none.
    Ref<brinehold::fish> get_fish(std::string_view species_id);
    void hide_current_fish();

    // These three ignore an item that is marked empty.
    void store_gear(TacklePtr item);
    void remove_gear(TacklePtr item);
    void add_bait(const fishing_gear_data& bait, int quantity);
    void remove_bait(std::string_view key, int quantity);

    // ---- Bite and fight

    /// A fish is nibbling at a "j" or "k" hook.
    bool fish_biting = false;
    /// The moment in which the hook can be set.
    bool fish_hooked = false;
    bool fish_on = false;
    bool fish_sprinting = false;
    /// Metres a second.
    float fish_speed = 0;
    /// Its heading; 0 is straight away from the rod.
    float fish_angle = 0;
    /// Seconds that the present sprint or rest lasts.
    float fish_wait_time = 0;
    Ref<AudioSource> fish_audio;
    /// The model on the line or the landing tool.
    Ref<brinehold::fish> current_fish;
    RoutineHandle fish_bite_handle, fish_battle_handle;

    /// Tries the current boat's lines in random order and starts a bite on the first that gets one.
    void ping_fish_query();
    Routine fish_bite_routine(ProfilePtr spot);
    void start_fish_battle() { strike("STRIKE!"); }
    void start_shark_battle() { strike("SHARK ATTACK!"); }
    Routine fish_battle_routine();
    void fish_sprint();
    void fish_rest();
    void stop();

    // ---- Results

    Ref<ParticleSystem> dollar_FX;

    /// Shows, pays and counts the fish that has just been landed.
    void load_results();
    /// True if the fish is its species' new record.
    bool register_fish(const handline_fishing_data& caught);

private:
    void load_prop_pools();
    void load_species_models();
    void load_catalogue();
    Routine nibble();
    Routine offer_hook_set();
    void strike(const std::string& notice);
    void set_pace(bool sprinting);
};

}  // namespace brinehold
