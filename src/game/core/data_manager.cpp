/*
 * Builds the catalogue at load time and answers questions about boats afterwards. `load_metadata`
 * gathers scene objects and asset records into paired lists and dictionaries, lists for walking
 * through and dictionaries for lookup by name. It collects the boats first and finishes their
 * templates last, once props, records, marinas and engines are in place. The shop, the upgrade
 * viewer and the boat limit then read from these collections.
 */
#include "game/core/data_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/marina.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/metadata_gear.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/prop.h"
#include "game/zones/zone_manager.h"

namespace brinehold {
namespace {

// Loads one folder of records into a list and a table. `key` names the string member that receives
// the asset name, so each record knows its own key.
template <class T>
void load_folder(const std::string& folder, std::string T::*key, std::vector<T*>& list, OrderedMap<T*>& table) {
    for (const auto& [name, record] : resources().load_all<T>(folder)) {
        (*record).*key = name;
        // List and table hold plain pointers and own nothing, so the records must be kept alive
        // elsewhere.
        list.push_back(record.get());
        table.add(name, record.get());
    }
}

bool is_listed_under(const boat& model, const std::string& list) {
    static constexpr std::pair<std::string_view, std::string_view> classes[] = {
        {"large_workboat", "A"}, {"workboat", "B"}, {"fishing", "C"},   {"dinghy", "D"}, {"gold", "G"},
        {"novelty", "N"},        {"power", "P"},    {"freighter", "S"}, {"tender", "T"},
    };
    // "new" is a flag on the boat and cuts across the classes; the other lists compare the class
    // letter, so "fishing" accepts "C". An unknown list name matches nothing.
    if (list == "new") return model.is_new;
    return std::ranges::any_of(classes,
                               [&](const auto& row) { return row.first == list && row.second == model.class_type; });
}

}  // namespace

void DataManager::load_metadata() {
    const GameManager& game = *GameManager::instance;
    for (Object* child : game.cull_sensors->children()) cull_sensors_list.emplace_back(child->get<cull_sensor>());
    for (Object* child : game.shop->children())
        if (boat* model = child->find<boat>()) boat_list.emplace_back(model);
    load_props();
    load_records();
    ui_hud::instance->map_menu->load_charts();
    ZoneManager::instance->load_metadata();
    for (const auto& place : marinas_and_ports()) {
        place->load_data();
        place->load_metadata();
        marina_dictionary.add(place->object().name, place);
    }
    // The dictionary points into `engine_profiles`, so adding to or removing from that vector
    // later would leave the pointers dangling.
    for (engine_profile& engine : engine_profiles) engine_dictionary.add(engine.id, &engine);
    load_boat_templates();
}

void DataManager::load_props() {
    // A copy of the list, because a prop's twin may join it.
    for (Object* child : std::vector(GameManager::instance->props->children())) {
        // Children without a prop are passed over, and the child's object name becomes the key
        // that `prop_id` looks up.
        prop* model = child->find<prop>();
        if (!model) continue;
        model->generate_secondary();
        model->unload();
        prop_dictionary.add(child->name, model);
        props.emplace_back(model);
    }
}

void DataManager::load_records() {
    load_folder("metadata", &metadata::id, fish_list, fish_dictionary);
    for (metadata* species : fish_list) {
        // Runs before the species is sorted by type into one of the three lists.
        species->load_metadata();
        switch (species->type) {
            case fish_type::fish: fish.push_back(species); break;
            case fish_type::crustaceans: crustaceans.push_back(species); break;
            case fish_type::shellfish: shellfish.push_back(species); break;
        }
    }
    load_folder("metadata_gear", &metadata_gear::name, gear_list, gear_dictionary);
    load_folder("metadata_fishing_gear", &metadata_fishing_gear::name, fishing_gear_list, fishing_gear_dictionary);
}

void DataManager::load_boat_templates() {
    for (const auto& model : boat_list) {
        const std::string& name = model->object().name;
        guarded(name, [&] { model->load_local_references(); });
        if (model->chest_only) exclusive_boat_list.push_back(model);
        boat_dictionary.add(name, model);
    }
}

Refs<marina> DataManager::marinas_and_ports() const {
    Refs<marina> places = marina_list;
    places.insert(places.end(), port_list.begin(), port_list.end());
    return places;
}

// Gives null when no owned boat has this index, so callers must check.
Ref<boat> DataManager::find_boat(int sale_index) const {
    for (const auto& owned : owned_boats) {
        if (owned->sale_index == sale_index) return owned;
    }
    return nullptr;
}

int DataManager::get_boat_limit() const {
    int limit = 0;
    for (const auto& place : marina_list) {
        // A locked marina adds nothing, even for its unlocked berths. Open marinas with 3 and 2
        // unlocked berths give a limit of 5; ports are not counted.
        if (place->locked) continue;
        limit += int(std::ranges::count_if(place->boat_points, [](const auto& berth) { return !berth->locked; }));
    }
    log_info(std::to_string(limit));
    return limit;
}

void DataManager::build_boat_list(const std::string& type) {
    boat_list_temp.clear();
    for (const auto& model : boat_list) {
        // Every template is hidden, listed or not, so that none stays visible from an earlier
        // list.
        model->hide();
        if (is_listed_under(*model, type)) boat_list_temp.push_back(model);
    }
}

void DataManager::turn_off_props() {
    for (const auto& model : props) {
        // Independent props are left as they are.
        if (!model->independent) model->hide();
    }
}

}  // namespace brinehold
