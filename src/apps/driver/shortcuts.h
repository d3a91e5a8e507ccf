#pragma once

#include <string>

#include "engine/base/maths.h"

// The few things that the driver does behind the player's back, to read the game or to set a scene quickly.
namespace brinehold {

class boat;
class boat_point;

/// The player's state by its preference key. Both throw DriveError for an unknown key.
std::string get_state(const std::string& key);
void set_state(const std::string& key, const std::string& value);

struct BoatReading {
    /// Chart x and z.
    Vec2 position;
    float knots, fuel, hull;
    /// Pounds.
    int hold;
};

/// Of the current boat. Both throw DriveError if there is none.
BoatReading read_boat();
/// Takes no fuel and no time.
void put_boat(Vec2 chart_position);
/// A new boat of that model, fuelled and loaded, in a berth that is built for it if need be. Nothing is saved.
boat& give_boat(const boat& model, boat_point& berth);

}  // namespace brinehold
