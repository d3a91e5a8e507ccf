/*
 * Ends a cast when the lure hits something solid, and hands a lure that reaches the boat's trigger
 * volume back to the rig.
 */
#include "game/fishing/lure.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "game/fishing/fishing_context.h"

namespace brinehold {

using namespace angling;

void lure::on_collision_enter(Collider& /*other*/) {
    rig_fishing& rig = rod_rig();
    if (!rig.casting) return;
    if (AudioManager::instance->loop_buffer) AudioManager::instance->loop_buffer->stop();
    rig.audio_cast->stop();
    rig.tension_controller->play("land");
    rig.activate_reeling();
}

void lure_trigger::on_trigger_stay(Collider& other) {
    // Only an object with the lure's tag is captured; others in the volume are ignored.
    if (other.object().tag != lure::tag) return;
    rod_rig().capture_lure(false);
    play("fx_splash_emerge");
}

}  // namespace brinehold
