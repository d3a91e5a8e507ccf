/*
 * Builds particle systems as children of a given object and sets their look and motion. Splashes
 * and hull spray start from the same water settings in `add_water`, while sparks, banknotes and
 * bubbles have their own. For a hull, `add_wake_and_spray` also adds a `Spray` component, which
 * reads the wake's velocity on each update and drives the jets from it.
 */
#include "stage/world/effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/ocean.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/waves.h"
#include "game/core/object_manager.h"

namespace brinehold {
namespace {

const TexturePtr& banknote_picture() {
    // Made on the first call and then shared, so further effects reuse one texture.
    static const TexturePtr picture = svg_texture(96, 48, [] {
        return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 48" width="96" height="48">
            <rect x="1" y="1" width="94" height="46" rx="4" fill="#8fd694"/>
            <rect x="6" y="6" width="84" height="36" rx="3" fill="#4caf62" stroke="#2c7a43" stroke-width="2"/>
            <ellipse cx="48" cy="24" rx="14" ry="15" fill="#d9f5d6"/>
            <circle cx="18" cy="24" r="4" fill="#d9f5d6"/><circle cx="78" cy="24" r="4" fill="#d9f5d6"/>
            <path d="M54 18C50 13 41 15 42 20C43 25 54 23 54 28C54 34 44 34 41 29M48 11V37" fill="none"
                  stroke="#2c7a43" stroke-width="3" stroke-linecap="round"/></svg>)svg";
    });
    return picture;
}

const TexturePtr& bubble_picture() {
    static const TexturePtr picture = make_texture(48, 48, [](Vec2 uv) {
        // `out` is 0 at the centre and 1 at the middle of each side.
        const float out = glm::length(uv - 0.5f) * 2,
                    glint = smooth_step(0.14f, 0.04f, glm::distance(uv, {0.36f, 0.66f}));
        // The fifth power keeps the middle nearly clear and thickens the rim: opacity is about
        // 0.12 at half way out and 0.51 at 0.9. Taking the larger of film and glint keeps the
        // highlight from being dimmed.
        return Color::white.with_alpha(
            std::max(smooth_step(0.98f, 0.9f, out) * (0.1f + 0.7f * std::pow(out, 5.0f)), glint));
    });
    return picture;
}

/// A clump of drops.
const TexturePtr& spray_picture() {
    static const TexturePtr picture = make_texture(64, 64, [](Vec2 uv) {
        const float body = 1 - glm::length(uv - 0.5f) * 2;
        // Noise shifts the threshold, which gives the clump a ragged edge. The second factor
        // reaches 0 at the rim, so the square of the texture never shows.
        return Color::white.with_alpha(smooth_step(0.3f, 0.62f, body + 0.42f * noise(uv * 11.0f, 3)) *
                                       smooth_step(0, 0.15f, body));
    });
    return picture;
}

// Leaves speed, lifetime, cone and the choice of burst or stream to the caller.
ParticleSystem& add_water(Object& parent, const char* name, float size) {
    auto& water = parent.add_child(name).add<ParticleSystem>();
    water.texture = spray_picture();
    water.size = {0.25f * size, 0.5f * size};
    water.growth = 2.2f;
    water.spin = {-60, 60};
    water.gravity = 9;
    water.start_color = Color::white.with_alpha(0.85f);
    return water;
}

/// Throws spray as fast as the hull is going, and more when its bow drops into a wave.
class Spray : public Component {
public:
    // `add_wake_and_spray` fills in these three, and `on_update` relies on them, with at least one
    // bow jet to measure from.
    Ref<Wake> wake;
    Refs<ParticleSystem> bows;
    Ref<ParticleSystem> stern;

    void on_update() override {
        constexpr float first_spray_speed = 2, full_spray_speed = 11;
        const float dt = scene().frame_time(),
                    drive = smooth_step(first_spray_speed, full_spray_speed, glm::length(wake->velocity()));
        const Vec3 bow = bows.front()->object().position();
        // How far the water stands above the bow; negative when the bow is clear of it. A slow
        // hull skips the wave lookup, as it throws nothing.
        const float sunk = drive > 0 ? scene().system<Waves>().height(bow) - bow.y : 0;
        // Half the speed at which the bow goes under, limited to 0 to 1: sinking 0.02 metres
        // deeper in 0.02 seconds is 1 metre a second, so 0.5. A rising bow gives 0. `exchange`
        // stores the new depth for the next update, and a frame of zero length neither divides nor
        // stores.
        const float plunge = dt > 0 ? clamp01((sunk - std::exchange(last_sunk_, sunk)) / dt / 2) : 0;
        // A bow slightly out of the water still throws spray: with a beam of 3, up to 1.2 metres
        // above it.
        const bool wet = sunk > -wake->beam * 0.4f;
        // The root makes wide hulls throw harder, but not in proportion: a beam of 2 gives a
        // factor of 1, a beam of 8 gives 2.
        const float throw_speed = (1 + 1.6f * drive + 3 * plunge) * std::sqrt(wake->beam / 2);
        for (const Ref<ParticleSystem>& side : bows) {
            side->rate = wet ? drive * (34 + 70 * plunge) : 0;
            side->speed = {throw_speed * 0.6f, throw_speed};
            side->carried_velocity = wake->velocity() * 0.6f;
        }
        stern->rate = wet ? drive * 26 : 0;
        stern->carried_velocity = wake->velocity() * 0.5f;
    }

private:
    float last_sunk_ = 0;
};

}  // namespace

ParticleSystem& add_splash(Object& parent, float size) {
    ParticleSystem& splash = add_water(parent, "splash", size);
    splash.burst_count = 24;
    splash.box = {0.5f * size, 0, 0.5f * size};
    splash.cone_angle = 32;
    // The height of a throw goes with the square of its speed, so the root makes height grow in
    // step with `size`, and the lifetime scales the same way to match. At size 4 both double.
    splash.speed = {1.6f * std::sqrt(size), 4.4f * std::sqrt(size)};
    splash.lifetime = {0.5f * std::sqrt(size), 0.95f * std::sqrt(size)};
    return splash;
}

ParticleSystem& add_sparks(Object& parent) {
    auto& sparks = parent.add_child("sparks").add<ParticleSystem>();
    sparks.burst_count = 40;
    sparks.cone_angle = 75;
    sparks.speed = {3, 9};
    sparks.lifetime = {0.35f, 0.9f};
    sparks.size = {0.04f, 0.08f};
    sparks.gravity = 9;
    sparks.drag = 1.2f;
    sparks.streak = 0.06f;
    sparks.additive = true;
    sparks.lit = false;
    sparks.start_color = Color::hex(0xffe9a8);
    sparks.end_color = Color::hex(0xff5a14, 0);
    return sparks;
}

ParticleSystem& add_banknotes(Object& parent, float size) {
    auto& notes = parent.add_child("banknotes").add<ParticleSystem>();
    notes.texture = banknote_picture();
    // Matches the 96 by 48 picture.
    notes.aspect = 0.5f;
    notes.burst_count = 25;
    notes.cone_angle = 40;
    notes.size = {size * 0.85f, size * 1.1f};
    // Speed, gravity and flutter scale with the note, so a small burst has the same shape as a
    // large one.
    notes.speed = {size * 10, size * 24};
    notes.gravity = size * 9;
    notes.drag = 2;
    notes.flutter = size * 0.6f;
    notes.spin = {-220, 220};
    notes.lifetime = {2, 3};
    notes.lit = false;
    return notes;
}

ParticleSystem& add_bubbles(Object& parent, float size) {
    auto& bubbles = parent.add_child("bubbles").add<ParticleSystem>();
    bubbles.texture = bubble_picture();
    bubbles.burst_count = 30;
    bubbles.box = Vec3{size * 16};
    bubbles.size = {size * 0.5f, size * 1.5f};
    bubbles.speed = {size * 4, size * 16};
    // Negative, so that bubbles rise.
    bubbles.gravity = -size * 14;
    bubbles.flutter = size;
    bubbles.lifetime = {1.2f, 2.6f};
    bubbles.lit = false;
    return bubbles;
}

void add_wake_and_spray(Object& hull, float length, float beam) {
    Object& place = hull.add_child("wake");
    Spray& spray = place.add<Spray>();
    spray.wake = place.add<Wake>(length, beam);
    const auto add_jet = [&](const char* name, Vec3 position, Vec3 direction) -> ParticleSystem& {
        ParticleSystem& jet = add_water(place, name, 0.35f + beam * 0.2f);
        jet.object().set_local_position(position);
        jet.direction = glm::normalize(direction);
        jet.cone_angle = 20;
        jet.lifetime = {0.35f, 0.45f + 0.06f * beam};
        // The jets run all the time and are turned on and off by the rate that `Spray` sets, which
        // is 0 for a slow hull or a dry bow.
        jet.loop = jet.play_on_enable = true;
        return jet;
    };
    // `side` mirrors both place and direction. For a hull 10 long and 3 wide, the jets sit at x =
    // -1.08 and 1.08, z = 2.7, and throw outwards.
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSystem& jet = add_jet("bow spray", {side * beam * 0.36f, 0, length * 0.27f}, {side, 0.9f, 0});
        jet.box = {0, 0, length * 0.25f};
        spray.bows.push_back(jet);
    }
    // Just behind the hull, which ends at half its length.
    spray.stern = add_jet("wash", {0, 0, -length * 0.53f}, {0, 1, -0.5f});
    spray.stern->box = {beam * 0.5f, 0, 0};
    // Set once here, because `Spray` changes only the stern's rate and carried velocity.
    spray.stern->speed = {1.2f, 2.4f};
}

void add_shared_effects(ObjectManager& objects) {
    Object& holder = objects.scene().add_object("effects");
    objects.waterFX = add_splash(holder, 1.5f);
    objects.sparkFX = add_sparks(holder);
    objects.dollar_explosionFX_left = add_banknotes(holder);
    objects.dollar_explosionFX_right = add_banknotes(holder);
    objects.dollarFX = add_banknotes(holder, 0.55f);
    // A steady stream on top of the burst that `add_banknotes` sets.
    objects.dollarFX->rate = 45;
}

}  // namespace brinehold
