/*
 * Builds two boxes on the touch layer and binds their pointer events to the camera code: the orbit
 * box reports fingers entering and leaving to its own `touchbox`, the pan box reports press and
 * release to the stage's `rig_camera`.
 */
#include "stage/screens/camera_areas.h"

#include "game/boat/rig_camera.h"

namespace brinehold {

touchbox& add_orbit_area(Panel page) {
    const Panel area = page.on_layer(ScreenLayer::touch).box("orbit area");
    touchbox& box = area.add<touchbox>();
    PointerArea& fingers = area.add<PointerArea>();
    fingers.control_name = "touchbox";
    fingers.on_enter.add(BIND(box, pointer_enter));
    fingers.on_exit.add(BIND(box, pointer_exit));
    return box;
}

Object& add_pan_area(Stage& stage, Panel page) {
    const Panel area = page.on_layer(ScreenLayer::touch).box("pan area").hidden();
    PointerArea& fingers = area.add<PointerArea>();
    fingers.on_down.add(BIND(stage.single<rig_camera>(), touch_pan_hold));
    fingers.on_up.add(BIND(stage.single<rig_camera>(), touch_pan_release));
    return area.object();
}

}  // namespace brinehold
