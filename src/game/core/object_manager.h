#pragma once

#include "engine/fwd.h"
#include "game/core/object_pooler.h"

namespace brinehold {

/// The game's object pools and its shared particle effects.
class ObjectManager : public Component {
public:
    using Pool = Ref<objectPooler>;

    static inline Ref<ObjectManager> instance;

    // On the water
    Pool floater_trap, floater_longline, crew_female, crew_male, rope_rig, lure_trolling, fish_point, pin;
    // In lists
    Pool title_tile, fish_tile, fish_tile_full, achievement_tile, inventory_tile, tile_fish_entry, tile_storage;
    Pool receipt_entry, tile_visibility, tile_aquarium, fishing_gear_tile, order_tile, order_tile_full, journal_tile;
    Pool tacklebox_menu_tile, avatar_menu_tile, button_flag, button_material;
    // On the map and in the aquarium
    Pool pop_up_pin, pop_up_pin_bottom, line, waypoint, boat_marker, aquarium_fish;

    Ref<ParticleSystem> waterFX, sparkFX, dollarFX, dollar_explosionFX_left, dollar_explosionFX_right;

    /// A growing pool for one of the fields above, to be filled when the manager starts:
    /// `objects.pin = objects.add_pool(8, build_pin);`
    objectPooler& add_pool(int amount, objectPooler::Template build_copy);

    void on_create() override { instance = this; }
    void on_start() override;

    void explode(ParticleSystem& particles, int count);

private:
    Refs<objectPooler> pools_;
};

}  // namespace brinehold
