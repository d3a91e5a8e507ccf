#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/graphics/mesh.h"
#include "stage/world/coast.h"

// Everything that is there to be looked at, steered round or discovered.
namespace brinehold {

class Stage;
class marina;

/// Tiles of ground with their colliders, woods, rocks and farms. Nothing grows near the `clearings`.
void build_land(Stage& stage, const CoastPtr& coast, const std::vector<Vec2>& clearings);
/// The picture of the land that the map and the GPS show.
void build_chart(Stage& stage, const CoastPtr& coast, const std::vector<HarbourPlan>& harbours);
/// A harbour's town, quay and structures. They are there whether or not the player has bought the place.
void build_harbour_scenery(Stage& stage, const HarbourPlan& plan, marina& place, const CoastPtr& coast);
/// The flock that keeps the camera company.
void build_gulls(Stage& stage);

/// A child of `parent` that draws a shore model, out to `draw_distance` metres or, at 0, as far as the land.
MeshRenderer& add_shore_model(Object& parent, std::string name, MeshPtr mesh, float draw_distance = 0);
/// Stands a structure `height` metres above its place, with its colliders, lights and moving parts.
void add_structure(Object& parent, const Structure& structure, float height);
/// Lamps that burn at night and under cloud. Each lights what is within `reach` metres.
void add_night_lamps(Object& parent, const std::vector<Vec3>& places, float glare, float reach = 0,
                     Color color = Color::hex(0xffd58f));

}  // namespace brinehold
