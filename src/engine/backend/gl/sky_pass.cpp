/*
 * Paints the sky by finding the direction in which each pixel looks from three rays. The shader
 * starts with a gradient and lays over it the stars, the disc with its halo, and then clouds from
 * two scrolling layers of one repeating pattern, which is loaded at the first draw. The view must
 * have a sky, since its pointer is followed without a test.
 */
#include "engine/backend/gl/sky_pass.h"

#include "engine/backend/gl/patterns.h"

namespace brinehold::gl {
namespace {

/// Metres that the cloud pattern spans.
constexpr float cloud_span = 9000;

// The disc is full within about 1.4 degrees of to_sun and gone beyond 1.6. At night a second disc,
// slightly aside, darkens whatever it does not cover less than what it does not reach, so part of
// the moon drops to 0.08. The 0.17 stops the clouds from being squeezed without end towards the
// horizon, where they also fade out.
constexpr const char* fragment_shader = R"(
uniform vec4 u_rays[3];  // right, up and forward, out to the edges of the picture
uniform sampler2D u_clouds;
uniform vec4 u_drift, u_disc, u_cloud_light, u_cloud_shade;
uniform vec4 u_amounts;  // the thickness at which cloud begins, its opacity, stars
in vec2 v_uv;
out vec4 o_color;

#ifdef NIGHT
vec3 scatter(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1237, 0.1571, 0.0919));
    p += dot(p, p.yzx + 19.19);
    return fract((p.xxy + p.yzz) * p.zyx);
}

float stars(vec3 direction) {
    vec2 chart = direction.xz / (1.0 + abs(direction.y)) * 55.0;
    vec3 star = scatter(floor(chart));
    vec2 offset = fract(chart) - 0.2 - star.xy * 0.6;
    float brightness = square(square(star.z));
    return saturate(1.0 - dot(offset, offset) / (0.006 + 0.012 * brightness)) * brightness * saturate(direction.y * 6.0);
}
#endif

void main() {
    vec2 across = v_uv * 2.0 - 1.0;
    vec3 direction = normalize(u_rays[0].xyz * across.x + u_rays[1].xyz * across.y + u_rays[2].xyz);
    vec3 color = sky_color(direction);

    vec3 off_sun = direction - to_sun.xyz;
    float apart = dot(off_sun, off_sun);
    float disc = saturate((0.00075 - apart) * 7000.0);
#ifdef NIGHT
    color += vec3(0.9, 0.95, 1.0) * (stars(direction) * u_amounts.z);
    vec3 off_shadow = off_sun + vec3(0.012, -0.011, 0.018);
    disc *= 0.08 + 0.92 * saturate((dot(off_shadow, off_shadow) - 0.0006) * 4000.0);
#endif
    color += u_disc.rgb * (u_disc.a * 0.0005 / (apart + 0.003));
    color = mix(color, u_disc.rgb, disc * u_disc.a);

    vec2 overhead = direction.xz * (0.125 / (max(direction.y, 0.0) + 0.17));
    vec3 cloud = texture(u_clouds, overhead + u_drift.xy).rgb - 0.5;
    cloud += (texture(u_clouds, overhead * 3.3 + u_drift.zw).rgb - 0.5) * vec3(0.2, 0.3, 0.3);
    float thickness = cloud.r - u_amounts.x;
    // Its top is lit, which from below is the edge nearer the zenith, and so is the edge towards the sun.
    vec2 to_light = to_sun.xz * 0.6 - direction.xz * 0.8;
    float lit = saturate(0.78 - dot(cloud.gb, to_light) * 1.3 - thickness * 0.9);
    vec3 cloud_color = mix(u_cloud_shade.rgb, u_cloud_light.rgb, lit);
    cloud_color += glow.rgb * (0.018 / (apart + 0.09) * saturate(1.0 - thickness * 4.0));
    float cover = smoothstep(0.0, 0.11, thickness) * smoothstep(0.005, 0.13, direction.y) * u_amounts.y;
    color = mix(color, cloud_color, cover);

    // A little grain hides the steps of so gentle a gradient.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    o_color = vec4(color + (grain - 0.5) / 255.0, 1.0);
})";

}  // namespace

SkyPass::SkyPass() : shader_(fill_vertex_shader, frame_source + fragment_shader, {"NIGHT"}) {}

void SkyPass::draw(const View& view) {
    if (!clouds_.loaded()) clouds_.load(cloud_pattern(), GL_LINEAR, GL_REPEAT);
    const Sky& sky = *view.sky;
    const SkyLook& look = sky.look();
    // A moon without stars needs this variant too, for its shadowed part.
    Program& program = shader_.use({look.moon || look.stars > 0});
    // One over the projection's scale is the tangent of half the picture's angle: 1 for 90
    // degrees. Without perspective the rays are parallel, so each pixel looks straight ahead.
    const Vec2 reach =
        view.camera.orthographic_size > 0 ? Vec2{0} : 1.0f / Vec2{view.projection[0][0], view.projection[1][1]};
    program.set("u_rays", std::array{Vec4{view.right * reach.x, 0}, Vec4{view.up * reach.y, 0}, Vec4{view.forward, 0}});
    program.set("u_clouds", clouds_, 0);
    const Vec2 drift = -sky.drift() / cloud_span;
    // The shader scales the second layer's coordinates by 3.3, but its drift by 5, so it crosses
    // the sky about 1.5 times as fast as the first and the clouds change shape.
    program.set("u_drift", glm::fract(Vec4{drift, drift * 5.0f}));
    program.set("u_disc", look.disc);
    program.set("u_cloud_light", look.cloud_light.scaled(sky.cloud_brightness));
    program.set("u_cloud_shade", look.cloud_shade.scaled(sky.cloud_brightness));
    // Cloud begins above this thickness: 0.36 leaves only the densest parts, -0.42 nearly the
    // whole pattern.
    program.set("u_amounts", Vec4{lerp(0.36f, -0.42f, sky.cloud_coverage), sky.cloud_opacity, look.stars, 0});
    State{.depth_test = true}.apply();
    fill_surface();
}

}  // namespace brinehold::gl
