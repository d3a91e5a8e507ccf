#include "game/fishing/aquarium_fish.h"

#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "game/fishing/fish.h"

namespace brinehold {
namespace {

/// The share of the remaining way that it covers in a second, and how near counts as there, in metres.
constexpr float glide_rate = 1.618f, arrival_distance = 0.001f;
constexpr float idle_animation_speed = 0.5f;

}  // namespace

void aquarium_fish::set_target(Object& destination, bool hide_on_arrival) {
    target = destination;
    turn_off = hide_on_arrival;
    tracking = true;
}

void aquarium_fish::on_update() {
    if (!tracking) return;
    // Another carrier may have taken the model over since.
    const bool carrying = fish && fish->object().parent() == &object();
    if (carrying) fish->anim->speed = idle_animation_speed;

    const Vec3 from = object().position(), to = target->position();
    if (glm::distance(from, to) >= arrival_distance)
        return object().set_position(lerp(from, to, frame_time() * glide_rate));

    object().set_position(to);
    tracking = false;
    if (!turn_off) return;
    hide();
    if (carrying) fish->hide();
}

}  // namespace brinehold
