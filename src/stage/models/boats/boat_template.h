#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "game/core/catalogue_types.h"
#include "game/core/engine_profile.h"
#include "stage/models/boats/boat_design.h"
#include "stage/models/boats/boat_meshes.h"

namespace brinehold {

class boat;

/// Everything that it takes to build one model of boat, read and checked once.
struct BoatPlan {
    struct Slot {
        std::string gear_id;
        int tier = 0;
        gear_type type{};
        /// It comes with the boat.
        bool fitted = false;
    };

    std::string id;
    BoatDesign design;
    BoatMeshes meshes;
    std::vector<Slot> traps, rigs, engines, extras;
    /// The `speed` of the engine that it comes with.
    float engine_speed = 0;
};

/// One entry of content/engines.json.
struct EngineDesign : engine_profile {
    /// Its loop among the sounds; none for sails.
    std::optional<std::string> sound;
};
BOOST_DESCRIBE_STRUCT(EngineDesign, (engine_profile), (sound))

/// The plans in content/boats, cheapest first. Throws, naming the file and the key, for one that cannot be built.
std::vector<std::shared_ptr<const BoatPlan>> read_boat_plans(const Content& content);

/// A new boat under `parent`, fully wired, whose `builder` makes more. Call it inside `Scene::build`.
boat& build_boat(const std::shared_ptr<const BoatPlan>& plan, Object& parent);

// Its stages, by topic.

/// Body, hull collider, buoyancy, ship and sensors.
void add_boat_physics(boat& built, const BoatPlan& plan);
/// Renderers, paint groups, name, mast and lights.
void add_boat_looks(boat& built, const BoatPlan& plan);
/// What comes and goes: the catch on deck and the anchor's rope.
void add_deck_life(boat& built, const BoatModel& model);

}  // namespace brinehold
