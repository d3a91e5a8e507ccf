#pragma once

#include <vector>

#include "engine/backend/gl/objects.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sky.h"

namespace brinehold::gl {

/// A point light, a spot light or a flare's pool of light.
struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
    Vec3 direction = axis::forward;
    /// The cosine of half a spot's cone; below -1 it shines all round.
    float cone = -3;
};

/// What one camera sees in one frame, worked out once for all the passes.
struct View {
    View(const Graphics& all, const Camera& through, Size pixels);

    const Graphics& graphics;
    const Camera& camera;
    Size size;
    Vec3 eye, right, up, forward;
    Mat4 projection, view_projection;
    Frustum frustum;

    const Sky* sky = nullptr;
    const Ocean* ocean = nullptr;
    bool underwater = false;
    Vec3 to_sun = axis::up, sunlight{0};
    std::vector<Lamp> lamps;

    bool sees(const Component& drawable) const { return camera.sees_layer(drawable.object().layer); }
    /// The metres that one pixel covers at that point.
    float pixel_size_at(Vec3 point) const;
    /// How brightly something is lit that has no faces to speak of: spray, foam, a rope.
    Vec3 diffuse_light() const;
    Color background() const;
    /// Gives a program with the LAMPS switch the strongest few of the lamps that reach the box; none if none does.
    std::vector<Vec4> lamps_reaching(const Bounds& box) const;

private:
    void find_lights();
};

/// The component of that kind on the camera's object, if it is enabled.
template <class Effect>
const Effect* enabled_effect(const Camera& camera) {
    const Effect* effect = camera.object().find<Effect>();
    return effect && effect->enabled() ? effect : nullptr;
}

/// The uniforms that all the world's shaders share.
class FrameUniforms {
public:
    void load(const View& view);

private:
    Buffer buffer_;
};

/// GLSL that declares those uniforms, with `sky_color`, `haze_at` and `lamp_light`.
extern const std::string frame_source;

}  // namespace brinehold::gl
