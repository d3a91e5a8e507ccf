/*
 * Works out what one camera sees in a frame and hands it to the shaders. The View constructor
 * gathers matrices, sky, sea, sun and lamps in an order that matters: the projection needs the
 * ocean, and find_lights needs the eye, the frustum and the sky. FrameUniforms::load packs the
 * result with the scene's lighting into one uniform block, whose layout the GLSL at the end
 * repeats. Lamps go separately, picked for a box by lamps_reaching and packed as that GLSL unpacks
 * them.
 */
#include "engine/backend/gl/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/ocean.h"

namespace brinehold::gl {
namespace {

// Each lamp takes three vectors, which makes the nine of `u_lamps`, and `lamp_light` names all
// three lamps, so this number cannot change alone.
constexpr std::size_t lamps_per_draw = 3;
/// Metres. The sea runs out to the horizon, whatever the camera's far plane.
constexpr float beyond_the_horizon = 200000;
// A fog density: the shader hides 1 - exp(-0.055 * range), so about 42% at 10 metres and 94% at
// 50.
constexpr float underwater_murk = 0.055f;
/// Lamps farther from the camera than so many times their range light nothing that could be made out.
constexpr float lamp_sight = 25;

/// Laid out as the `Frame` block below.
struct FrameBlock {
    // Nothing but a matrix and four-float vectors, so std140 adds no padding that C++ lacks. A
    // lone float or Vec3 could shift what follows it.
    Mat4 view_projection;
    Vec4 eye, to_sun, sunlight, ambient;
    Vec4 zenith, horizon, glow;
    Vec4 above, around, below;
    Vec4 fog, haze_color, haze_amounts, deep;
};

template <class T>
const T* first_seen(const View& view) {
    for (const T* drawable : view.graphics.all<T>())
        if (view.sees(*drawable)) return drawable;
    return nullptr;
}

/// The shaders take the ramp as its amounts at u = 1/8, 1/4, 1/2 and 1, and its colour in the middle.
void read_haze(const View& view, FrameBlock& block) {
    const ScreenPass* pass = enabled_effect<ScreenPass>(view.camera);
    if (!pass || !pass->depth_texture || !pass->material || !pass->material->texture) return;
    const Bitmap& ramp = pass->material->texture->bitmap();
    const auto at = [&](int eighths) { return ramp.get((ramp.width - 1) * eighths / 8, 0); };
    block.haze_amounts = {at(1).a, at(2).a, at(4).a, at(8).a};
    // The shader takes u as sqrt(range * w). At a quarter of the far clip u is 1/2, its stretches
    // are 1, 1, 1, 0, and the differences add up to the third amount, at(4).a.
    block.haze_color = {at(4).rgb(), 1 / view.camera.lens.far_clip};
}

}  // namespace

View::View(const Graphics& all, const Camera& through, Size pixels)
    : graphics(all),
      camera(through),
      size(pixels),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      projection(camera.projection_matrix()),
      frustum(camera.frustum()) {
    sky = first_seen<Sky>(*this);
    ocean = first_seen<Ocean>(*this);
    underwater = ocean && eye.y < ocean->height(eye.x, eye.z);
    // Rebuilt to push the far plane out, while the frustum stays the camera's own. The ratio of
    // the two scales gives back the aspect: at 90 degrees and 16:9 it is 1 / 0.5625 = 1.78.
    if (ocean && camera.orthographic_size <= 0)
        projection = glm::perspectiveLH_NO(radians(camera.lens.field_of_view), projection[1][1] / projection[0][0],
                                           camera.lens.near_clip, beyond_the_horizon);
    view_projection = projection * camera.view_matrix();
    find_lights();
}

void View::find_lights() {
    const auto add_lamp = [&](const Lamp& lamp) {
        const Bounds reach{lamp.position - lamp.range, lamp.position + lamp.range};
        if (glm::length(lamp.color) > 0 && glm::distance(eye, lamp.position) < lamp.range * lamp_sight &&
            frustum.touches(reach))
            lamps.push_back(lamp);
    };
    for (const Light* light : graphics.all<Light>()) {
        if (!sees(*light)) continue;
        const Object& place = light->object();
        const Vec3 color = light->color.rgb() * light->intensity;
        // What is neither point nor spot competes to be the sun, and the brightest wins. The
        // strict comparison starts from zero, so a black light never sets `to_sun` and the first
        // of two equals stays.
        if (light->type == Light::Type::point)
            add_lamp({place.position(), light->range, color});
        else if (light->type == Light::Type::spot)
            add_lamp(
                {place.position(), light->range, color, place.forward(), std::cos(radians(light->spot_angle / 2))});
        else if (glm::length(color) > glm::length(sunlight))
            sunlight = color, to_sun = -place.forward();
    }
    // A lamp's glare shows at noon, but its light does not.
    const float lamplight = 0.9f * graphics.lighting.darkness();
    for (const LensFlare* flare : graphics.all<LensFlare>())
        if (sees(*flare) && !flare->distant)
            add_lamp({flare->object().position(), flare->light_range, flare->color.rgb() * lamplight});
    // Dimmed only after the loop, which compares the lights at their full strength.
    if (sky) sunlight *= sky->daylight_intensity / Sky::full_daylight;
}

float View::pixel_size_at(Vec3 point) const {
    // The view is 2 * depth / projection[1][1] high: at 90 degrees, 10 metres away and 1000 pixels
    // high, a pixel covers 0.02. The floor of 0.01 keeps points beside or behind the eye from
    // giving zero or less.
    const float depth = camera.orthographic_size > 0 ? 1 : std::max(glm::dot(point - eye, forward), 0.01f);
    return 2 * depth / (projection[1][1] * float(size.y));
}

Vec3 View::diffuse_light() const { return glm::min(graphics.lighting.ambient.rgb() * 1.15f + sunlight * 0.55f, 1.0f); }

Color View::background() const {
    if (!ocean) return camera.background.with_alpha(1);
    return (underwater ? lerp(ocean->water_color, ocean->surface_color, 0.3f) : ocean->water_color).with_alpha(1);
}

std::vector<Vec4> View::lamps_reaching(const Bounds& box) const {
    std::vector<std::pair<float, const Lamp*>> near;
    // Clamping a position to the box gives the box's nearest point, so a lamp inside it is at
    // distance 0. The order goes by distance from the point nearest the eye, counted in ranges: 20
    // metres at range 40 (0.5) comes before 8 at range 10 (0.8).
    for (const Lamp& lamp : lamps)
        if (glm::distance(lamp.position, glm::clamp(lamp.position, box.min, box.max)) < lamp.range)
            near.emplace_back(glm::distance(lamp.position, glm::clamp(eye, box.min, box.max)) / lamp.range, &lamp);
    if (near.empty()) return {};
    std::sort(near.begin(), near.end());
    // Slots left at zero have a black colour and add no light, so the shader needs no count of
    // lamps.
    std::vector<Vec4> packed(3 * lamps_per_draw, Vec4{0});
    for (std::size_t i = 0; i < std::min(near.size(), lamps_per_draw); ++i) {
        const Lamp& lamp = *near[i].second;
        packed[3 * i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        // The shader multiplies how far the cosine lies above `cone` by this, so light is full
        // from 40% of the way between edge and axis. With the cone of -3 the factor is 0.625, and
        // even straight behind gives 2 * 0.625, clamped to 1.
        packed[3 * i + 1] = {lamp.color, 2.5f / (1 - lamp.cone)};
        packed[3 * i + 2] = {lamp.direction, lamp.cone};
    }
    return packed;
}

void FrameUniforms::load(const View& view) {
    const Lighting& light = view.graphics.lighting;
    const Color backdrop = view.camera.background;
    // Without a sky all three colours are the camera's background, so `sky_color` gives the same
    // in every direction.
    const SkyLook look =
        view.sky ? view.sky->look() : SkyLook{.zenith = backdrop, .horizon = backdrop, .glow = backdrop};
    const float brightness = view.sky ? view.sky->atmosphere_brightness : 1;
    const Color zenith = lerp(look.zenith, look.horizon, view.sky ? view.sky->fogginess : 0);
    FrameBlock block{
        .view_projection = view.view_projection,
        .eye = {view.eye, 0},
        .to_sun = {view.to_sun, 0},
        .sunlight = {view.sunlight, 0},
        .ambient = {light.ambient.rgb(), 0},
        .zenith = {zenith.rgb() * brightness, 0},
        .horizon = {look.horizon.rgb() * brightness, 0},
        .glow = {look.glow.rgb() * brightness, 0},
        .above = {light.reflection.above.rgb(), 0},
        .around = {light.reflection.around.rgb(), 0},
        .below = {light.reflection.below.rgb(), 0},
        .fog = {light.fog_color.rgb(), light.fog ? light.fog_density : 0},
        .deep = {view.background().rgb(), 0},
    };
    // Under water the murk takes the place of the scene's fog, and the haze members, not named
    // above, stay zero.
    if (view.underwater)
        block.fog = {view.background().rgb(), underwater_murk};
    else
        read_haze(view, block);
    // The buffer stays bound at 0 for the passes that follow. Each load replaces its contents, so
    // one view must be drawn in full before the next is loaded.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.get());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

const std::string frame_source = R"(
layout(std140) uniform Frame {
    mat4 view_projection;
    vec4 eye, to_sun, sunlight, ambient;
    vec4 zenith, horizon, glow;
    vec4 above, around, below;
    vec4 fog, haze_color, haze_amounts, deep;
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float square(float x) { return x * x; }

vec3 sky_color(vec3 direction) {
    float low = square(square(1.0 - saturate(direction.y)));
    low = mix(low, low * low, 0.5);
    float sunward = square(square(dot(direction, to_sun.xyz) * 0.5 + 0.5));
    float gathered = sunward * low * 0.55 + square(square(square(sunward))) * 0.45;
    return mix(mix(zenith.rgb, horizon.rgb, low), glow.rgb, gathered);
}

// The air between the eye and a point: its colour, and how much it hides. Towards `1 / inverse_reach` it hides all.
vec4 haze_at(vec3 point, float inverse_reach) {
    vec3 sight = point - eye.xyz;
    float range = max(length(sight), 0.001);
    vec4 stretches = clamp(sqrt(range * haze_color.w) * vec4(8, 8, 4, 2) - vec4(0, 1, 1, 1), 0.0, 1.0);
    float haze = dot(stretches, haze_amounts - vec4(0.0, haze_amounts.xyz));
    haze = mix(haze, 1.0, smoothstep(0.6, 1.0, range * inverse_reach));
    vec3 color = mix(haze_color.rgb, sky_color(sight / range), haze);
    float murk = 1.0 - exp(-fog.w * range);
    float hidden = haze + murk - haze * murk;
    return vec4(mix(color, fog.rgb, murk / max(hidden, 0.0001)), hidden);
}

#ifdef LAMPS
uniform vec4 u_lamps[9];
vec3 one_lamp(vec3 point, vec3 normal, vec4 place, vec4 color, vec4 cone) {
    vec3 to_lamp = place.xyz - point;
    float squared = dot(to_lamp, to_lamp) + 0.0001;
    to_lamp *= inversesqrt(squared);
    float reach = square(saturate(1.0 - squared * place.w));
    float within = saturate((-dot(to_lamp, cone.xyz) - cone.w) * color.w);
    return color.rgb * (reach * within * saturate(dot(normal, to_lamp) * 0.7 + 0.3));
}
vec3 lamp_light(vec3 point, vec3 normal) {
    return one_lamp(point, normal, u_lamps[0], u_lamps[1], u_lamps[2]) +
           one_lamp(point, normal, u_lamps[3], u_lamps[4], u_lamps[5]) +
           one_lamp(point, normal, u_lamps[6], u_lamps[7], u_lamps[8]);
}
#endif
)";

}  // namespace brinehold::gl
