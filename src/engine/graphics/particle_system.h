#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/texture.h"

namespace brinehold {

/// A number drawn anew for each particle.
struct Spread {
    float low = 0, high = 0;
};

/// Emits little pictures that face the camera. Hiding it clears them.
class ParticleSystem : public Drawable {
public:
    static constexpr Kind kind = Kind::particles;
    ParticleSystem() : Drawable(kind) {}

    // ---- Emission

    /// Particles a second while it plays.
    float rate = 0;
    /// Particles at once on each `play`.
    int burst_count = 0;
    /// Seconds for which it plays, unless it loops.
    float duration = 1;
    bool loop = false;
    bool play_on_enable = false;
    std::size_t max_particles = 500;

    /// They start within a box of this size about the object.
    Vec3 box{0};
    /// Relative to the object, give or take `cone_angle` degrees.
    Vec3 direction = axis::up;
    float cone_angle = 25;
    Spread speed{1, 2};
    /// Seconds.
    Spread lifetime{1, 1};
    /// Metres across.
    Spread size{0.2f, 0.3f};
    /// Degrees a second.
    Spread spin;
    /// Added to each new particle's own, in the world: that of a moving emitter.
    Vec3 carried_velocity{0};

    // ---- Flight

    /// Metres a second squared, downwards.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// Metres of sideways wandering: snow, bubbles, banknotes.
    float flutter = 0;
    /// The particles move with the object instead of staying in the world.
    bool local_space = false;
    /// `box` is repeated endlessly and the part round the camera is drawn: rain and snow.
    bool surrounds_camera = false;

    // ---- Look

    /// None is a soft round dot.
    TexturePtr texture;
    Color start_color, end_color{1, 1, 1, 0};
    /// Its size at the end of its life, as a multiple of that at the start.
    float growth = 1;
    /// Height over width.
    float aspect = 1;
    /// Drawn out along its path by so many seconds of flight: rain and sparks.
    float streak = 0;
    bool additive = false;
    /// Dims with the daylight.
    bool lit = true;

    /// Starts again from the beginning of `duration`, with a burst. Does nothing while it is not live.
    void play();
    /// Emits no more; those in flight live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    /// Emitting, or with particles still in flight.
    bool is_playing() const { return emitting_ || !particles_.empty(); }
    std::size_t particle_count() const { return particles_.size(); }

    /// One particle as it is now, in the world.
    struct Sample {
        Vec3 position, velocity;
        float size, angle;
        Color color;
        /// 0..1, its own for life.
        float seed;
    };
    Sample sample(std::size_t index) const;

    void on_enable() override;
    void on_disable() override;
    void on_late_update() override;

private:
    /// Only its birth is kept and the rest worked out on demand, so that unseen particles cost next to nothing.
    struct Particle {
        Vec3 start, velocity;
        float age, lifetime, size, spin, seed;
    };

    std::vector<Particle> particles_;
    RandomSource random_;
    float played_ = 0, owed_ = 0;
    bool emitting_ = false;
};

/// The scene's wind, along its object's +z. It carries rain and snow sideways.
class WindZone : public Component {
public:
    /// Metres a second.
    float main_strength = 0;

    void on_late_update() override;
    void on_disable() override;
};

}  // namespace brinehold
