/*
 * Draws the sea in two steps. The first renews the wake and shoal maps and loads the ripple
 * pattern once; the second picks a shader variant, sets swell, ripples, maps and light as
 * uniforms, and draws the grid. The first must come before the second, which reads what it leaves.
 * The vertex shader lifts the grid by four sines and the fragment shader works out the same sines
 * again for slope and crests, so a change to one must be made in both.
 */
#include "engine/backend/gl/sea_pass.h"

#include <cmath>

#include "engine/backend/gl/patterns.h"
#include "engine/graphics/ocean.h"
#include "engine/physics/waves.h"

namespace brinehold::gl {
namespace {

/// One layer of the ripple pattern.
struct RippleLayer {
    /// Metres that the pattern spans, degrees that it is turned, and metres a second that it travels.
    float span, heading, speed;
};
// The shaders pick these by place: 0 and 1 tilt the surface as fine and broad ripples, 2 gives the
// gusts that roughen it. Another layer needs the arrays of three in the shared source to grow.
constexpr std::array<RippleLayer, 3> ripple_layers{{{12, 20, 0.5f}, {53, -25, 1.3f}, {610, 50, 2}}};

constexpr const char* shared_source = R"(
// Each holds one number of each of the four waves.
uniform vec4 u_wave_x, u_wave_z, u_wave_phase, u_wave_height, u_wave_number;
uniform vec4 u_ripple_axes[3], u_ripple_shifts[3];
uniform sampler2D u_ripples;
uniform vec4 u_sea;  // roughness of the ripples, whitecaps, 1 / the height of a crest, the grid's coarseness
vec2 ripple_uv(vec2 place, int layer) {
    return vec2(dot(place, u_ripple_axes[layer].xy), dot(place, u_ripple_axes[layer].zw)) + u_ripple_shifts[layer].xy;
}
)";

// A wave is shown in full until the gap between rings times its wave number reaches about 1.8, and
// is gone at 2.7: one 10 metres long flattens between gaps of 2.9 and 4.3 metres. The whole swell
// flattens between 250 and 450 metres, though the fragment shader goes on shading it, since only
// the calm's share is handed over. Gusts settle to 0.5 far off, where their factor on the
// roughness, 0.3 + 1.4 * 0.5, is 1.
constexpr const char* vertex_shader = R"(
layout(location = 0) in vec2 a_offset;
uniform vec4 u_calm;  // centre, radius, fade
uniform vec4 u_calm_floor, u_shoal_mapping;
uniform sampler2D u_shoals;
out vec3 v_point;
out vec3 v_water;  // the share of the swell that is left, shallowness, gustiness
out vec4 v_haze;
#ifdef LAMPS
out vec3 v_lamps;
#endif
void main() {
    vec2 place = eye.xz + a_offset;
    float range = length(a_offset);
    float open = mix(u_calm_floor.x, 1.0, smoothstep(u_calm.z, u_calm.z + u_calm.w, distance(place, u_calm.xy)));
    // A wave dies out where the rings are too far apart to show it.
    vec4 shown = clamp(3.0 - range * u_sea.w * u_wave_number * 1.1, 0.0, 1.0) * saturate((450.0 - range) / 200.0);
    vec4 swell = sin(u_wave_x * place.x + u_wave_z * place.y + u_wave_phase);
    v_point = vec3(place.x, open * dot(swell, u_wave_height * shown), place.y);

    float shoal = textureLod(u_shoals, place * u_shoal_mapping.z + u_shoal_mapping.xy, 0.0).r;
    float gust = textureLod(u_ripples, ripple_uv(place, 2), 0.0).a;
    v_water = vec3(open, shoal * saturate(3.0 - 3.0 * range / u_shoal_mapping.w), mix(gust, 0.5, saturate(range / 900.0)));
    v_haze = haze_at(v_point, 0.0);
#ifdef LAMPS
    v_lamps = lamp_light(v_point, vec3(0, 1, 0));
#endif
    gl_Position = view_projection * vec4(v_point, 1.0);
})";

constexpr const char* fragment_shader = R"(
uniform vec4 u_surface, u_foam, u_wake_mapping;
uniform vec4 u_ripple;  // the shares of the fine and the broad ripples in the slope, and of the wavelets' glints
uniform sampler2D u_wakes;
in vec3 v_point, v_water;
in vec4 v_haze;
#ifdef LAMPS
in vec3 v_lamps;
#endif
out vec4 o_color;

// Close to the cosine, at a fraction of the price.
vec4 wavy(vec4 turns) {
    vec4 ramp = abs(fract(turns) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
    vec3 sight = v_point - eye.xyz;
    float nearness = inversesqrt(dot(sight, sight)), range = 1.0 / nearness;
    sight *= nearness;

    vec4 fine = texture(u_ripples, ripple_uv(v_point.xz, 0)) - 0.5;
    vec4 broad = texture(u_ripples, ripple_uv(v_point.xz, 1)) - 0.5;
    vec3 wake = texture(u_wakes, v_point.xz * u_wake_mapping.z + u_wake_mapping.xy).rgb;

    // The swell's slope is taken here, not from the triangles, and fades where a pixel spans a good part of a wave.
    float stride = range * 0.004 / (abs(sight.y) + 0.004);
    vec4 heights = u_wave_height * v_water.x / (1.0 + stride * u_wave_number);
    vec4 turns = (u_wave_x * v_point.x + u_wave_z * v_point.z + u_wave_phase) * 0.159155 + broad.a * 0.22;
    vec4 rise = wavy(turns) * heights;
    float crest = dot(wavy(turns - 0.25), heights) * u_sea.z;
    float roughness = u_sea.x * (0.75 + 0.25 * v_water.x) * (0.3 + 1.4 * v_water.z);
    vec2 slope = vec2(dot(rise, u_wave_x), dot(rise, u_wave_z)) * 1.3 + (fine.rg * u_ripple.x + broad.rg * u_ripple.y) * roughness;
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    float facing = -dot(sight, normal);

#ifdef FROM_BELOW
    float window = smoothstep(0.25, 0.8, -facing);
    vec3 color = mix(u_surface.rgb, horizon.rgb, window * 0.7 + wake.r * 0.3 + fine.a * 0.4);
    o_color = vec4(mix(color, v_haze.rgb, v_haze.a), 1.0);
#else
    float shallow = square(v_water.y), leaning = dot(slope, sight.xz);
    float glowing = 0.2 + crest * 0.22 - leaning * 0.3 + (broad.a + fine.a) * 0.2 + shallow * 0.7 + wake.b * 0.55;
    vec3 color = mix(deep.rgb, u_surface.rgb, saturate(glowing)) * (1.0 - wake.g * 0.45);

    vec3 mirrored = sight + 2.0 * facing * normal;
    mirrored.y = max(mirrored.y, mirrored.y * -0.2);
    float grazing = 1.0 - saturate(facing);
    // The backs of the wavelets catch the sky with a crisp edge, which keeps the water close by from looking soft.
    float wavelet = saturate(dot(fine.rg + broad.rg * 0.6, sight.xz) * -16.0 - 1.1) * u_ripple.z;
    float mirroring = (0.015 + wavelet * (0.04 + 0.06 * roughness) + square(grazing) * (0.2 + 0.5 * square(square(grazing)))) * (1.0 - wake.g * 0.7);
    color = mix(color, sky_color(vec3(mirrored.x, mirrored.y + 0.05, mirrored.z)), mirroring);

    vec3 off_sun = mirrored - to_sun.xyz;
    float apart = dot(off_sun, off_sun);
    float glitter = saturate(1.2 - apart * 130.0) * saturate(0.45 + fine.b * 3.0) + 0.26 * square(saturate(1.0 - apart * 6.0));
    color += sunlight.rgb * (glitter * u_surface.a * (1.0 - wake.g));

    float whitecap = saturate((crest * 0.8 + broad.a * 2.0 - 0.3) * 1.7) * u_sea.y * v_water.x;
    float surf = saturate(v_water.y * 9.0 - 8.0) * 0.55;
    float froth = max(max(wake.r, whitecap), surf);
    float lace = froth + fine.b * 1.25 + broad.b * 0.45 - 0.58;
    float foam = (saturate(lace * 9.0) * 0.45 + saturate(lace * 2.0) * 0.45 + froth * 0.14) * saturate(froth * 5.0);
    vec3 foam_light = u_foam.rgb;
#ifdef LAMPS
    color += v_lamps * (vec3(0.14, 0.22, 0.2) + saturate(leaning * -2.5));
    foam_light += v_lamps * 0.6;
#endif
    color = mix(color, foam_light * (1.0 - wake.g * 0.2), foam * 0.95);
    // With multisampling a sliver at the horizon is shaded from outside itself, and its values overshoot.
    color = mix(color, v_haze.rgb, saturate(v_haze.a));

    // Where nothing lies under the surface the picture is `deep` already, so letting that through changes nothing.
    float clear = 0.52 * (1.0 - mirroring) * (1.0 - foam) * saturate(facing * 3.0) * saturate(1.6 - range * 0.02);
    o_color = vec4(color - deep.rgb * clear, 1.0 - clear);
#endif
})";

/// Returns the most that the surface can rise.
float set_swell(Program& program, const Waves& waves, Vec3 eye) {
    Vec4 along_x, along_z, phase, height, number;
    int i = 0;
    // There must be four sines, one for each component: a fifth would write past the vectors, and
    // a missing one would leave its component unset.
    for (const Waves::Sine& sine : waves.sines()) {
        along_x[i] = sine.wave_vector.x, along_z[i] = sine.wave_vector.y;
        phase[i] = sine.phase, height[i] = sine.amplitude, number[i] = glm::length(sine.wave_vector);
        ++i;
    }
    program.set("u_wave_x", along_x);
    program.set("u_wave_z", along_z);
    program.set("u_wave_phase", phase);
    program.set("u_wave_height", height);
    program.set("u_wave_number", number);
    // The shaders get a single calm, the one nearest to the eye, so the swell runs in full through
    // any other.
    const Waves::Calm calm = waves.nearest_calm({eye.x, eye.z});
    program.set("u_calm", Vec4{calm.centre, calm.radius, calm.fade});
    program.set("u_calm_floor", Vec4{Waves::calm_floor});
    return glm::dot(height, Vec4{1});
}

void set_ripples(Program& program, Vec3 origin, float seconds) {
    std::array<Vec4, ripple_layers.size()> axes, shifts;
    for (std::size_t i = 0; i < ripple_layers.size(); ++i) {
        const RippleLayer& layer = ripple_layers[i];
        const Vec2 along = Vec2{std::cos(radians(layer.heading)), std::sin(radians(layer.heading))} / layer.span;
        const Vec2 across{-along.y, along.x}, anchor{origin.x, origin.z};
        axes[i] = {along, across};
        // Taking off the origin keeps the pattern in place on the water when the view's origin
        // shifts. Whole turns are dropped, as the picture repeats and large numbers would cost
        // precision: the first layer has moved 2.5 turns after 60 seconds, which leaves 0.5.
        shifts[i] = glm::fract(
            Vec4{layer.speed * seconds / layer.span - glm::dot(anchor, along), -glm::dot(anchor, across), 0, 0});
    }
    program.set("u_ripple_axes", axes);
    program.set("u_ripple_shifts", shifts);
}

}  // namespace

SeaPass::SeaPass()
    : shader_(frame_source + shared_source + vertex_shader, frame_source + shared_source + fragment_shader,
              {"FROM_BELOW", "LAMPS"}) {}

void SeaPass::prepare(const View& view) {
    if (!ripples_.loaded()) ripples_.load(ripple_pattern(), GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    shoals_.update(view);
    wakes_.draw(view);
}

void SeaPass::draw(const View& view) {
    constexpr float everywhere = 1e5f;
    const std::vector<Vec4> lamps = view.lamps_reaching({{-everywhere, 0, -everywhere}, {everywhere, 0, everywhere}});
    // The flags stand in the same order as the names given to the constructor. The uniforms below
    // go to the variant that this returns, so it has to be chosen first.
    Program& program = shader_.use({view.underwater, !lamps.empty()});
    if (!lamps.empty()) program.set("u_lamps", lamps);

    const Waves& waves = view.ocean->waves();
    const float highest = set_swell(program, waves, view.eye);
    set_ripples(program, view.graphics.origin(), view.camera.scene().game_time());
    // A scale of 0.71 is halfway between the bounds, which gives whitecaps of 0.72 * sqrt(0.5), or
    // 0.51.
    const float roughness = 0.24f + 0.55f * waves.choppiness,
                whitecaps = 0.72f * std::sqrt(inverse_lerp(0.22f, 1.2f, waves.scale));
    // A flat sea is glassy under its slow swells and a gentle one has small ripples; a rough sea has the chop in full.
    const float chop = smooth_step(0.1f, 0.8f, waves.choppiness);
    program.set("u_ripple", Vec4{0.75f * lerp(0.12f, 1, chop), lerp(0.6f, 1, chop), chop, 0});
    // The 0.25 avoids a division by zero on a flat sea and keeps small seas dull: with a highest
    // of 0.1 a crest counts for at most 0.31, with 1 for 1.
    program.set("u_sea", Vec4{roughness, whitecaps, 1 / (highest * 0.75f + 0.25f), SeaGrid::coarseness(view)});
    // The glitter is the disc's reflection, and goes with it behind the clouds.
    program.set("u_surface", view.ocean->surface_color.with_alpha(view.sky ? view.sky->look().disc.a : 0));
    program.set("u_foam", Vec4{view.diffuse_light() * Vec3{0.91f, 0.95f, 0.97f}, 1});

    program.set("u_ripples", ripples_, 0);
    // The wake and shoal mappings belong to the pictures that prepare made, so both calls need the
    // same view.
    program.set("u_wakes", wakes_.picture(), 1);
    program.set("u_wake_mapping", wakes_.mapping());
    program.set("u_shoals", shoals_.picture(), 2);
    program.set("u_shoal_mapping", shoals_.mapping());
    // From below it is the backs of the triangles that show, so they are not culled there.
    // Blending lets what lies under the surface through.
    State{.depth_test = true, .depth_write = true, .cull_back = !view.underwater, .blend = true}.apply();
    grid_.draw(view, highest);
}

}  // namespace brinehold::gl
