#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Where the game asks how high the sea stands.
class WaterInterface : public Component {
public:
    float GetWaterHeightAtLocation(float x, float z) const;
};

}  // namespace brinehold
