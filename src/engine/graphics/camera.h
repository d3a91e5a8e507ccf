#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"

namespace brinehold {

struct Lens {
    /// Vertical, in degrees.
    float field_of_view = 50;
    float near_clip = 0.3f, far_clip = 6000;
};

/// The six planes round what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& view_projection);
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// Looks along its object's +z. Of the live cameras without a `target`, the one of the highest `depth` fills the
/// screen.
class Camera : public Drawable {
public:
    static constexpr Kind kind = Kind::camera;
    Camera() : Drawable(kind) {}

    Lens lens;
    /// Half the height of the view in metres, with no perspective; 0 for a view through `lens.field_of_view`.
    float orthographic_size = 0;
    int depth = 0;
    /// Shows where there is no sky.
    Color background = Color::hex(0x0b1c2c);
    /// One bit for each layer that it sees.
    std::uint32_t culling_mask = ~0u;
    /// Metres beyond which each layer is not seen; 0 for no limit short of the far plane.
    std::array<float, 32> cull_distances{};
    bool allow_msaa = false;
    /// Draws into this instead of the screen; show it in an image. Make it with `render_texture`.
    TexturePtr target;
    /// The size in pixels that projections count with, if not that of the target or the screen.
    std::optional<Vec2> shown_size;

    Vec2 pixel_size() const;
    Mat4 view_matrix() const;
    Mat4 projection_matrix() const;
    Frustum frustum() const { return Frustum(projection_matrix() * view_matrix()); }

    /// Pixels from the bottom left, and in z the metres in front of the camera: negative behind it.
    Vec3 world_to_screen(Vec3 point) const;
    /// The same in fractions of the view.
    Vec3 world_to_viewport(Vec3 point) const;
    /// The point that lies z metres in front of the camera under a pixel.
    Vec3 screen_to_world(Vec3 screen) const;
    Vec3 viewport_to_world(Vec3 viewport) const;
    Vec2 screen_to_viewport(Vec2 pixels) const { return pixels / pixel_size(); }
    /// Both rays start on the near plane.
    Ray screen_ray(Vec2 pixels) const { return viewport_ray(screen_to_viewport(pixels)); }
    Ray viewport_ray(Vec2 viewport) const;

    bool sees_layer(int layer) const { return (culling_mask >> layer & 1) != 0; }
    /// Whether the layer is seen and the box is within its cull distance. The frustum is not tested.
    bool reaches(const Bounds& box, int layer) const;
};

TexturePtr render_texture(int width, int height);

// Effects on the picture of the camera whose object they are on. Each works while it is enabled.

/// Bright things bleed light.
class Bloom : public Component {
public:
    /// The brightness, 0..1, at which it begins.
    float threshold = 0.9f;
    float intensity = 0.5f;
};

/// Softens jagged edges after the fact.
class Fxaa : public Component {};

/// Darkens corners and creases.
class AmbientOcclusion : public Component {
public:
    /// Metres.
    float radius = 0.55f;
    float intensity = 1;
};

/// Passes the whole picture through a material: its colour tints the picture, and its texture is a ramp of haze, from
/// the camera at u = 0 to the far plane at u = 1 by the square root of the distance, with the amount in its alpha.
class ScreenPass : public Component {
public:
    MaterialPtr material;
    /// Whether the pass may know how far away things are; without that there is no haze.
    bool depth_texture = true;
    /// How much the corners darken, 0..1.
    float vignette = 0;
};

/// A table of cull distances for the camera on its object.
class LayerCulling : public Component {
public:
    std::array<float, 32> distances{};
    /// Hands the table to the camera.
    void apply();
};

}  // namespace brinehold
