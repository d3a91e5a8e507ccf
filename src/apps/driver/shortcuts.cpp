/*
 * Reads and changes the running game through its singletons. For the player's state, a key is
 * looked up as a member pointer held in a variant, and std::visit then picks the text conversion
 * that fits the field's type. For boats, chart positions are taken relative to the game's point of
 * origin, so both reading and placing convert through that object.
 */
#include "apps/driver/shortcuts.h"

#include <fmt/format.h>

#include "apps/driver/driver.h"
#include "engine/base/format.h"
#include "engine/physics/ship.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/core/data_manager.h"
#include "game/core/fish_data.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/save/user_data.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {
PlayerField field_of(const std::string& key) {
    if (const auto field = user_data_field(key)) return *field;
    throw DriveError("the player's state has no key '" + key + "'");
}

std::string text_of(const std::string& value) { return value; }
std::string text_of(int value) { return std::to_string(value); }
// Goes through int, so true becomes "1" and false "0", the two texts that `parse_as` takes back.
std::string text_of(bool value) { return text_of(int(value)); }
std::string text_of(float value) { return fmt::format("{}", value); }
std::string text_of(DateTime value) { return value.text(); }

// An empty result means that the text does not fit the type; a string is taken as it is.
template <class T>
std::optional<T> parse_as(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>)
        return text;
    else if constexpr (std::is_same_v<T, DateTime>)
        return DateTime::parse(text);
    else if constexpr (std::is_same_v<T, float>)
        return parse_float(text);
    else if constexpr (std::is_same_v<T, bool>)
        // As `get` writes it.
        return text == "1" ? std::optional(true) : text == "0" ? std::optional(false) : std::nullopt;
    else
        return parse_int(text);
}

boat& current_boat() {
    if (!GameManager::instance->current_boat) throw DriveError("there is no boat in play");
    return *GameManager::instance->current_boat;
}
}  // namespace

std::string get_state(const std::string& key) {
    const PlayerState& player = *SaveManager::instance;
    return std::visit([&](auto field) { return text_of(player.*field); }, field_of(key));
}

// The value is parsed before the field is touched, so a bad one throws with nothing changed or
// saved. After the change the state is saved and the top bar reloaded, which needs a HUD in play.
void set_state(const std::string& key, const std::string& value) {
    PlayerState& player = *SaveManager::instance;
    std::visit(
        [&]<class T>(T PlayerState::*field) {
            const std::optional<T> parsed = parse_as<T>(value);
            if (!parsed) throw DriveError("'" + value + "' is not a value for " + key);
            player.*field = *parsed;
        },
        field_of(key));
    SaveManager::instance->save_user_data();
    ui_hud::instance->top_bar->load_metadata();
}

BoatReading read_boat() {
    const boat& boat = current_boat();
    const Vec3 at = GameManager::instance->point_of_origin->to_local(boat.object().position());
    int hold = 0;
    for (const auto& [species, stack] : boat.fish_inventory) hold += stack->quantity;
    return {{at.x, at.z}, boat.controller->speed_knots(), boat.current_fuel_capacity, boat.current_hull_health, hold};
}

// Puts the boat at the origin's own height, 0 in its local frame, and then has the boat update its
// world position from the move.
void put_boat(Vec2 chart_position) {
    boat& boat = current_boat();
    boat.object().set_position(
        GameManager::instance->point_of_origin->to_world({chart_position.x, 0, chart_position.y}));
    boat.update_world_position();
}

boat& give_boat(const boat& model, boat_point& berth) {
    boat& given = model.make_copy();
    // Takes the count as it stands and then raises it: at 4, the boat gets index 4 and the next
    // one 5.
    given.sale_index = SaveManager::instance->sale_count++;
    given.load_local_references();
    DataManager::instance->owned_boats.push_back(given);
    berth.locked = false;
    berth.load_boat(given);
    given.load();
    given.refuel();
    given.repair();
    return given;
}

}  // namespace brinehold
