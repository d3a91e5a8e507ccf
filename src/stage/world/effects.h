#pragma once

#include "engine/fwd.h"

// Particle effects. Each is a new child of `parent` and waits for `play`.
namespace brinehold {

class ObjectManager;

/// A burst of drops, as from something about `size` metres across that hits the water.
ParticleSystem& add_splash(Object& parent, float size = 1);
ParticleSystem& add_sparks(Object& parent);
/// A burst of banknotes, each `size` metres long, that flutter down.
ParticleSystem& add_banknotes(Object& parent, float size = 0.45f);
/// Rising bubbles of about `size` metres.
ParticleSystem& add_bubbles(Object& parent, float size = 0.03f);

/// Gives a hull its wake, and spray from its bow and stern that follows its speed. `hull` is at the waterline
/// amidships with the bow to +z; `length` and `beam` are at the waterline.
void add_wake_and_spray(Object& hull, float length, float beam);

/// The effects that the whole game shares.
void add_shared_effects(ObjectManager& objects);

}  // namespace brinehold
