/*
 * Turns a camera's pose, lens and picture size into matrices, culling planes and conversions
 * between world, viewport and pixels. The projection matrix and the conversions take the extent of
 * the view from one helper, so what is drawn and what is picked agree only while both keep using
 * it. A frustum is a snapshot and does not follow a camera that moves later.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace brinehold {
namespace {

/// Half the width and height, in metres, of what the camera sees at so many metres ahead.
Vec2 half_view(const Camera& camera, float ahead) {
    const Vec2 pixels = camera.pixel_size();
    const float half_height = camera.orthographic_size > 0 ? camera.orthographic_size
                                                           : ahead * std::tan(radians(camera.lens.field_of_view / 2));
    return {half_height * pixels.x / pixels.y, half_height};
}

}  // namespace

// A point is in view while x, y and z lie within -w..w, so each sum or difference of rows is
// positive on the inner side. The planes are not normalised, so only the sign of a result counts.
Frustum::Frustum(const Mat4& view_projection) {
    const Vec4 w = glm::row(view_projection, 3);
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = w + glm::row(view_projection, i);
        planes_[2 * i + 1] = w - glm::row(view_projection, i);
    }
}

bool Frustum::touches(const Bounds& box) const {
    const Vec3 centre = box.centre(), extents = box.extents();
    return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
        // Takes the box corner furthest along the plane's normal. A box outside near an edge of
        // the view may still pass, but none that is in view fails.
        return glm::dot(Vec3{plane}, centre) + glm::dot(glm::abs(Vec3{plane}), extents) + plane.w >= 0;
    });
}

Vec2 Camera::pixel_size() const {
    const Vec2 size = shown_size ? *shown_size : target ? target->size() : scene().platform().input->screen_size();
    // At least one pixel each way, since the aspect ratio and the conversions divide by this.
    return glm::max(size, Vec2{1});
}

Mat4 Camera::view_matrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection_matrix() const {
    const Vec2 half = half_view(*this, lens.near_clip);
    const auto project = orthographic_size > 0 ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, lens.near_clip, lens.far_clip);
}

Vec3 Camera::world_to_screen(Vec3 point) const { return world_to_viewport(point) * Vec3{pixel_size(), 1}; }

Vec3 Camera::world_to_viewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (point - object().position());
    constexpr float least_depth = 1e-6f;
    // With a square 90 degree view, a point 10 ahead and 5 to the right gives 5 / 10 * 0.5 + 0.5 =
    // 0.75. The least depth avoids dividing by zero beside the camera; behind it, perspective
    // mirrors the result, so check z first.
    const Vec2 half = half_view(*this, std::abs(local.z) < least_depth ? least_depth : local.z);
    return {Vec2{local} / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::screen_to_world(Vec3 screen) const { return viewport_to_world(screen / Vec3{pixel_size(), 1}); }

Vec3 Camera::viewport_to_world(Vec3 viewport) const {
    const Vec2 across = (Vec2{viewport} * 2.0f - 1.0f) * half_view(*this, viewport.z);
    return object().position() + object().rotation() * Vec3{across, viewport.z};
}

Ray Camera::viewport_ray(Vec2 viewport) const {
    const Vec2 spread = orthographic_size > 0 ? Vec2{0} : (viewport * 2.0f - 1.0f) * half_view(*this, 1);
    return {viewport_to_world({viewport, lens.near_clip}), object().rotation() * glm::normalize(Vec3{spread, 1})};
}

bool Camera::reaches(const Bounds& box, int layer) const {
    if (!sees_layer(layer)) return false;
    const float limit = cull_distances[std::size_t(layer)];
    const Vec3 eye = object().position();
    // Clamping the eye to the box gives the box's nearest point, so an eye inside is at distance
    // 0.
    return limit <= 0 || glm::distance(eye, glm::clamp(eye, box.min, box.max)) <= limit;
}

TexturePtr render_texture(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height, [=] { return Bitmap(width, height, Color::black); });
    texture->mipmaps = false;
    return texture;
}

// Copies the table, so later changes to it need another call.
void LayerCulling::apply() { object().get<Camera>().cull_distances = distances; }

}  // namespace brinehold
