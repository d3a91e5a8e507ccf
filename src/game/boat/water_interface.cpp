/*
 * Answers each height query by passing x and z to the scene's Waves system.
 */
#include "game/boat/water_interface.h"

#include "engine/physics/waves.h"
#include "engine/scene/scene.h"

namespace brinehold {

float WaterInterface::GetWaterHeightAtLocation(float x, float z) const { return scene().system<Waves>().height(x, z); }

}  // namespace brinehold
