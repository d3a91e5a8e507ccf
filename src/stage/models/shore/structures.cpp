/*
 * Turns a structure's kind into its model by calling the function that describes it. Each call
 * returns a `StructureModel` by value, lists included, so a caller that needs one often does well
 * to keep it. No mesh is made here: the model carries plain function pointers that do so when
 * called with a builder.
 */
#include "stage/models/shore/structures.h"

#include <stdexcept>

namespace brinehold {

StructureModel structure_model(StructureKind kind) {
    // There is no `default`, so that a compiler's switch warnings can point to an enumerator
    // without a case.
    switch (kind) {
        case StructureKind::boathouse: return shore::boathouse();
        case StructureKind::tavern: return shore::tavern();
        case StructureKind::chapel: return shore::chapel();
        case StructureKind::clock_tower: return shore::clock_tower();
        case StructureKind::windmill: return shore::windmill();
        case StructureKind::stilt_hut: return shore::stilt_hut();
        case StructureKind::drying_racks: return shore::drying_racks();
        case StructureKind::davit_crane: return shore::davit_crane();
        case StructureKind::harbour_crane: return shore::harbour_crane();
        case StructureKind::warehouse: return shore::warehouse();
        case StructureKind::cannery: return shore::cannery();
        case StructureKind::containers: return shore::containers();
        case StructureKind::storage_tanks: return shore::storage_tanks();
        case StructureKind::oil_platform: return shore::oil_platform();
        case StructureKind::factory_ship: return shore::factory_ship();
        case StructureKind::lighthouse: return shore::lighthouse_tower();
        case StructureKind::keep: return shore::keep();
        case StructureKind::stone_ring: return shore::stone_ring();
        case StructureKind::sea_arch: return shore::sea_arch();
        case StructureKind::sea_stacks: return shore::sea_stacks();
        case StructureKind::wreck: return shore::wreck();
        case StructureKind::wind_turbine: return shore::wind_turbine();
    }
    // Reached by a value outside the enumerators, such as one cast from a number.
    throw std::invalid_argument("no such structure");
}

}  // namespace brinehold
