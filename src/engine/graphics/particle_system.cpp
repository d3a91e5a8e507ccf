/*
 * Emits particles and works out where they are from how they began. `emit` stores a particle's
 * birth state, the late update only ages and removes particles, and `sample` computes position,
 * velocity and look from the age, so no error builds up from frame to frame. Bursts from `play`
 * and the steady rate both go through `emit`. Particles in world space are stored relative to the
 * graphics origin, which `sample` adds back.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"

namespace brinehold {

void ParticleSystem::play() {
    if (!live()) return;
    emitting_ = true;
    played_ = owed_ = 0;
    emit(burst_count);
}

// Stops at `max_particles`; what does not fit is dropped and not owed to a later frame.
void ParticleSystem::emit(int count) {
    const auto draw = [this](Spread spread) { return random_.range(spread.low, spread.high); };
    const Quat to_world = local_space ? Quat{1, 0, 0, 0} : object().rotation();
    const Vec3 place = local_space ? Vec3{0} : object().position() - scene().system<Graphics>().origin();
    for (int i = 0; i < count && particles_.size() < max_particles; ++i) {
        const Vec3 within = box * (Vec3{random_.value(), random_.value(), random_.value()} - 0.5f);
        // The square root makes up for the wider rings farther from the axis; without it particles
        // would crowd the middle. A draw of 0.25 lands at half of `cone_angle`.
        const float off_axis = radians(cone_angle) * std::sqrt(random_.value()), round = random_.range(0.0f, 2 * pi);
        const Vec3 in_cone{std::sin(off_axis) * std::cos(round), std::cos(off_axis),
                           std::sin(off_axis) * std::sin(round)};
        const Vec3 heading = to_world * (from_to_rotation(axis::up, direction) * in_cone);
        // With `surrounds_camera` the start is only an offset within the box, without the
        // emitter's place.
        particles_.push_back({.start = surrounds_camera ? within : place + to_world * within,
                              .velocity = heading * draw(speed) + carried_velocity,
                              .age = 0,
                              .lifetime = draw(lifetime),
                              .size = draw(size),
                              .spin = draw(spin),
                              .seed = random_.value()});
    }
}

ParticleSystem::Sample ParticleSystem::sample(std::size_t index) const {
    const Particle& particle = particles_[index];
    const Graphics& all = scene().system<Graphics>();
    const float age = particle.age, progress = age / particle.lifetime;
    const Vec3 pull = -axis::up * gravity;

    Vec3 position = particle.start, velocity;
    // Drag pulls the velocity towards a terminal one, and the excess over it decays exponentially.
    // With gravity 10 and drag 2 the terminal speed is 5 down; a particle released at rest falls
    // at about 3.2 after half a second. Zero drag needs its own branch, as this one divides by it.
    if (drag > 0) {
        const Vec3 terminal = pull / drag, excess = particle.velocity - terminal;
        const float left = std::exp(-drag * age);
        position += terminal * age + excess * ((1 - left) / drag);
        velocity = terminal + excess * left;
    } else {
        position += (particle.velocity + pull * (age / 2)) * age;
        velocity = particle.velocity + pull * age;
    }
    if (flutter > 0) {
        const float phase = particle.seed * 40 + age * (1.5f + 2 * particle.seed);
        // The wandering grows to full width over the first half second, so that a particle does
        // not jump away from its start.
        position += Vec3{std::sin(phase), 0, std::cos(phase * 0.8f)} * (flutter * std::min(age * 2, 1.0f));
    }
    if (surrounds_camera) position += all.wind * age, velocity += all.wind;

    // The colour follows the square of progress: halfway through its life a particle is only a
    // quarter of the way to `end_color`.
    return {.position = local_space ? object().to_world(position) : position + all.origin(),
            .velocity = local_space ? object().rotation() * velocity : velocity,
            .size = particle.size * lerp(1, growth, progress),
            .angle = particle.spin == 0 ? 0 : particle.seed * 360 + particle.spin * age,
            .color = lerp(start_color, end_color, progress * progress),
            .seed = particle.seed};
}

void ParticleSystem::on_enable() {
    Drawable::on_enable();
    if (play_on_enable) play();
}

void ParticleSystem::on_disable() {
    Drawable::on_disable();
    stop();
    clear();
}

void ParticleSystem::on_late_update() {
    if (!is_playing()) return;
    const float dt = scene().frame_time();
    for (Particle& particle : particles_) particle.age += dt;
    // Ageing and removal come before emission, so new particles are first seen at age 0 and find
    // room that expired ones have left.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;
    owed_ += rate * dt;
    // Only whole particles are emitted and the fraction is carried over. At a rate of 50 and
    // frames of 0.016 s, 0.8 is owed after the first frame and 1.6 after the second, which emits
    // one and keeps 0.6.
    const float due = std::floor(owed_);
    owed_ -= due;
    if (due > 0) emit(int(due));
    played_ += dt;
    if (!loop && played_ >= duration) stop();
}

void WindZone::on_late_update() { scene().system<Graphics>().wind = object().forward() * main_strength; }

void WindZone::on_disable() { scene().system<Graphics>().wind = Vec3{0}; }

}  // namespace brinehold
