#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class boat_point;
struct metadata;

/// A marina, a port or an oil derrick: somewhere to dock and sell. Its object's name is its id in saves.
class marina : public Component {
public:
    /// Not yet bought.
    bool locked = false;
    bool port = false, oil_derrick = false, freezer_trawler = false;
    Sprite logo;
    std::string title, location, description, description_perk;
    /// Names of flags; the state's may be empty.
    std::string flag_country_id, flag_state_id;
    /// A boat serviced here wears its hull half as fast until its next service.
    bool flag_repair_bonus = false;
    std::string promo_link;
    /// A port with a custom price costs `cash_value`.
    bool custom_price = false;
    int cash_value = 0;

    Refs<boat_point> boat_points;
    /// The species that it buys, and what it pays for a pound of each, by species id.
    std::vector<metadata*> fish, crustaceans, shellfish;
    OrderedMap<float> market_prices;

    /// Signs whose material shows `logo`. Each has a material of its own.
    Refs<MeshRenderer> logos;
    /// Its children are where a chest may turn up.
    Ref<Object> chest_points;
    Ref<Object> cull_sensor, marker;
    Ref<AudioSource> speakers;

    /// At start-up: lists its species, draws their prices and hands its sensor and marker to their holders.
    void load_data();
    /// Numbers the berths and refreshes their states.
    void load_metadata();
    void update_culling();
    void update_music(weather_type weather);
    void spawn_chest();
    void show_info();
    void enable_dock_sensors();
    void disable_dock_sensors();
    /// The first berth that is built and empty, or none.
    Ref<boat_point> free_berth() const;

    // With the market, in game/career/marina_market.cpp.
    void generate_market_price(const metadata& species);
    void regenerate_market_prices();
    /// 0 for a species that it does not trade.
    float get_market_price(const std::string& id) const { return market_prices.get(id); }
};

}  // namespace brinehold
