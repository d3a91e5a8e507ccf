/*
 * Flips the popped state and plays the animation that matches it.
 */
#include "game/fishing/tacklebox_toggle.h"

#include "engine/scene/animator.h"

namespace brinehold {

void tacklebox_toggle::toggle() {
    popped = !popped;
    anim->play(popped ? "pop" : "push");
}

}  // namespace brinehold
