#include "game/ui/compass.h"

#include "engine/widgets/image.h"

namespace brinehold {

void compass::on_update() {
    if (!target) return;
    // The strip starts at north, which is a yaw of -90.
    const float offset = (target->local_euler().y + 90) / 360;
    image->uv = {{offset, 0}, {offset + 1, 1}};
}

}  // namespace brinehold
