#pragma once

namespace brinehold {

/// What a pin marks. On the map, higher values draw over lower ones.
enum class pin_type {
    /// Deployed gear of any kind: a trap, either end of a line, towed gear.
    trap = 0,
    /// A marina or a port.
    location = 1,
    boat = 2,
    waypoint = 3,
    chest = 4,
    fish = 5,
    /// Gear placed on the map, or a point of a quick-travel route.
    auto_soak = 6,
    /// Gear placed on the map whose catch is on show.
    results = 7,
    lighthouse = 8,
    region = 9,
    landmark = 10,
};

/// The scene tags that pins and the map's colliders carry.
namespace pin_tag {
/// Within reach of the pickup sensors.
inline constexpr const char* trap = "trap";
/// Either end of two-point gear placed on the map.
inline constexpr const char* longline = "longline";
/// A fixed point of a route.
inline constexpr const char* pivot = "pivot";
/// The movable end of a route.
inline constexpr const char* flag = "flag";
inline constexpr const char* none = "Untagged";
/// Not a pin: the map's collider for open water.
inline constexpr const char* water = "Water";
}  // namespace pin_tag

}  // namespace brinehold
