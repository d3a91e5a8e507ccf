#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

#include "engine/graphics/mesh_builder.h"

namespace brinehold {

BOOST_DEFINE_ENUM_CLASS(ShellfishForm, crab, lobster, shrimp, scallop, clam, mussel, oyster, geoduck)

/// What a crustacean or a mollusc looks like, as `content/looks/shellfish` describes it.
struct ShellfishLook {
    ShellfishForm form{};
    /// `trim` is the colour of legs, rings or flesh, and `accent` that of claw tips, spots or rays.
    Color shell, trim, accent;
    /// These multiply the usual width of the shell, length of the legs and size of the claws; no claws at 0.
    std::optional<float> width, legs, claws;
    /// The length of a crab's side spikes, and of the thorns on its back, as shares of the shell's.
    std::optional<float> spikes, thorns;
    /// How many ribs a scallop has, rings a clam, or walking legs a crab on each side.
    std::optional<int> count;
    /// Degrees anticlockwise that its picture is turned.
    std::optional<float> tilt;
};
BOOST_DESCRIBE_STRUCT(ShellfishLook, (), (form, shell, trim, accent, width, legs, claws, spikes, thorns, count, tilt))

/// A model for an icon, laid out in x and y to be seen along +z.
void model_shellfish(MeshBuilder& m, const ShellfishLook& look);

}  // namespace brinehold
