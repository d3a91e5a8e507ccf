#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <vector>

#include "engine/base/maths.h"

namespace brinehold {

class MeshBuilder;

BOOST_DEFINE_ENUM_CLASS(StructureKind, boathouse, tavern, chapel, clock_tower, windmill, stilt_hut, drying_racks,
                        davit_crane, harbour_crane, warehouse, cannery, containers, storage_tanks, oil_platform,
                        factory_ship, lighthouse, keep, stone_ring, sea_arch, sea_stacks, wreck, wind_turbine)

/// A building or a monument, as the content places it.
struct Structure {
    StructureKind model = StructureKind::boathouse;
    Vec2 at{0};
    /// At 0 its front faces south.
    float heading = 0;
    /// Its main colour.
    Color color;
};
BOOST_DESCRIBE_STRUCT(Structure, (), (model, at, heading, color))

/// A model stands on y = 0 with its front towards -z, and has footings that reach down into a slope or the sea.
struct StructureModel {
    using Build = void (*)(MeshBuilder&, Color);
    /// Sails or blades, modelled about their hub. They turn about z.
    struct Rotor {
        Build build;
        Vec3 hub;
        float degrees_per_second;
    };

    Build build;
    /// How much ground it needs round its centre.
    float radius;
    /// Plans, in x and z, of what a boat can run into.
    std::vector<Area> solids = {};
    std::optional<Rotor> rotor = {};
    /// The lamp of a turning light.
    std::optional<Vec3> beacon = {};
    /// Lamps that are lit after dark.
    std::vector<Vec3> lamps = {};
};

StructureModel structure_model(StructureKind kind);

// By the source that models them.
namespace shore {
StructureModel boathouse(), tavern(), chapel(), clock_tower(), windmill(), stilt_hut(), drying_racks(), davit_crane();
StructureModel harbour_crane(), warehouse(), cannery(), containers(), storage_tanks(), oil_platform(), factory_ship();
StructureModel lighthouse_tower(), keep(), stone_ring(), sea_arch(), sea_stacks(), wreck(), wind_turbine();
}  // namespace shore

}  // namespace brinehold
