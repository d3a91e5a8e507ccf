/*
 * Answers height queries from the scene's wave system, and turns a hull's movement into a smoothed
 * velocity and a list of stern marks. In each late update a wake measures how far it has moved,
 * ages its marks, drops the expired ones from the back and then places the stern at the front.
 * Places are kept relative to the graphics origin.
 */
#include "engine/graphics/ocean.h"

#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/physics/waves.h"

namespace brinehold {
namespace {

constexpr float seconds_between_marks = 0.25f;
/// Metres a second. Anything faster has been picked up and put down somewhere else.
constexpr float fastest_hull = 120;

}  // namespace

Waves& Ocean::waves() const { return scene().system<Waves>(); }

float Ocean::height(float x, float z) const { return waves().height(x, z); }

void Wake::on_enable() {
    Drawable::on_enable();
    trail_.clear();
}

void Wake::on_late_update() {
    const float dt = scene().frame_time();
    if (dt <= 0) return;
    const Vec3 place = object().position() - scene().system<Graphics>().origin();
    const Vec3 step = (place - std::exchange(last_place_, place)) / dt;
    // An empty trail means that `last_place_` may date from before the wake was enabled, so the
    // step is not trusted as a speed then, nor after a jump.
    if (trail_.empty() || glm::length(step) > fastest_hull) {
        trail_.clear();
        velocity_ = Vec3{0};
    } else {
        velocity_ = lerp(velocity_, Vec3{step.x, 0, step.z}, 5 * dt);
    }

    for (Mark& mark : trail_) mark.age += dt;
    while (!trail_.empty() && trail_.back().age > trail_life) trail_.pop_back();
    const Vec2 heading = normalized(flat(object().forward()));
    const Mark stern{flat(place) - heading * (length / 2), heading, glm::length(velocity_), 0};
    // The front mark rides with the stern until the one behind it is a quarter of a second old.
    // Only then is a new one pushed, so spacing follows time and not frame rate.
    if (trail_.size() >= 2 && trail_[1].age < seconds_between_marks)
        trail_.front() = stern;
    else
        trail_.push_front(stern);
}

}  // namespace brinehold
