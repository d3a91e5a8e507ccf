/*
 * Ties the stick to one finger from touch to lift; hiding it puts the joystick back to zero if
 * reset_on_touch_up is set.
 */
#include "game/boat/touch_ring.h"

#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"

namespace brinehold {

void touch_ring::register_touch(const Pointer& finger) {
    // While shown, the ring keeps its first finger and ignores others.
    if (shown()) return;
    show();
    rt->set_screen_position(finger.position);
    joystick->follow(finger);
    finger_id = finger.id;
}

void touch_ring::on_update() {
    // A touch that can no longer be found counts as lifted.
    const Touch* touch = input().touch(finger_id);
    if (touch && !touch->over()) return;
    log_info("ENDED");
    hide();
}

void touch_ring::on_disable() {
    // Also when its screen closes under the finger.
    hide();
    if (reset_on_touch_up) joystick->set_value(Vec2{0});
}

}  // namespace brinehold
