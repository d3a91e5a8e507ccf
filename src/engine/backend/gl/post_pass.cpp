/*
 * Turns the world's finished picture into what the screen shows, by a series of draws over whole
 * surfaces. Bloom and occlusion are gathered from the world into smaller pictures and blurred
 * there, and edges are smoothed in a copy; a last draw combines whichever of these the camera has
 * enabled, so they must all come before it. The passes share one uniform, u_step, whose four
 * numbers change their meaning from pass to pass.
 */
#include "engine/backend/gl/post_pass.h"

namespace brinehold::gl {
namespace {

/// Rows in the bloom's picture, whatever the screen's size, so that it spreads alike everywhere.
constexpr int bloom_rows = 108;

const std::string common_source = R"(
uniform sampler2D u_picture;
uniform vec4 u_step;
in vec2 v_uv;
out vec4 o_color;
vec3 at(vec2 offset) { return textureLod(u_picture, v_uv + offset, 0.0).rgb; }
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }
)";

// Keeps what is brighter than the threshold in u_step.z, which must stay below 1 because
// smoothstep is undefined otherwise. Blue hardly counts: pure blue has a brightness of 0.15 and no
// red or green, so its peak is 0.075, while white's is 1.
constexpr const char* bright_shader = R"(
vec3 excess(vec2 offset) {
    vec3 color = at(offset * u_step.xy);
    float peak = mix(brightness(color), max(color.r, color.g), 0.5);
    return color * smoothstep(u_step.z, 1.0, peak);
}
void main() {
    o_color = vec4((excess(vec2(-1, -1)) + excess(vec2(1, -1)) + excess(vec2(-1, 1)) + excess(vec2(1, 1))) * 0.25, 1.0);
})";

constexpr const char* blur_shader = R"(
void main() {
    o_color = vec4((at(u_step.xy * 0.7) + at(u_step.xy * -0.7)) * 0.33 + (at(u_step.xy * 2.4) + at(u_step.xy * -2.4)) * 0.17, 1.0);
})";

// Stored depth runs evenly across a plane, so a pixel that is deeper than the mean of two opposite neighbours lies in
// a crease.
constexpr const char* occlusion_shader = R"(
uniform vec4 u_depth;  // the projection's two depth terms, the radius in metres, the intensity
float metres(float depth) { return u_depth.y / (depth * 2.0 - 1.0 - u_depth.x); }
float stored(ivec2 pixel) { return texelFetch(u_picture, pixel, 0).r; }
float crease(ivec2 pixel, float here, vec2 reach) {
    ivec2 room = min(pixel, ivec2(u_step.zw) - pixel), offset = clamp(ivec2(round(reach)), -room, room);
    float one = stored(pixel + offset), other = stored(pixel - offset);
    // A gentle hollow seen at a glancing angle is no crease.
    float sunk = (here - metres((one + other) * 0.5)) / (u_depth.z + 0.5 * abs(metres(one) - metres(other)));
    float gap = (here - metres(min(one, other))) / u_depth.z;
    return clamp(sunk * 3.5 - 0.3, 0.0, 1.0) * clamp(2.0 - gap * 0.8, 0.0, 1.0);
}
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy) * 2;
    float here = metres(stored(pixel));
    float reach = u_step.x * min(u_depth.z / here, 0.06);
    float shade = crease(pixel, here, reach * vec2(0.9, 0.3)) + crease(pixel, here, reach * vec2(-0.3, 0.9)) +
                  crease(pixel, here, reach * vec2(0.2, 0.4)) + crease(pixel, here, reach * vec2(-0.4, 0.2));
    o_color = vec4(vec3(1.0 - shade * 0.14 * u_depth.w), 1.0);
})";

// In two passes over a copy of the picture. The first marks the few pixels on edges in the depth buffer, because the
// depth test is the only branch that spares the software renderer any work.
constexpr const char* edge_shader = R"(
float neighbour(int x, int y) {
    return brightness(texelFetch(u_picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(u_step.zw)), 0).rgb);
}

#ifdef MARKING
void main() {
    // The neighbours within its own block of four come free, as derivatives.
    ivec2 outward = (ivec2(gl_FragCoord.xy) & 1) * 2 - 1;
    float here = neighbour(0, 0);
    vec4 steps = abs(vec4(dFdx(here), dFdy(here), neighbour(outward.x, 0) - here, neighbour(0, outward.y) - here));
    gl_FragDepth = step(0.05 + 0.1 * here, max(max(steps.x, steps.y), max(steps.z, steps.w)));
}
#else
// How many pixels the edge runs on from `start`, and how the brightness there differs from the edge's own.
vec2 edge_end(vec2 start, vec2 along, float level, float tolerance) {
    vec2 end = vec2(12.0, 0.0);
    const vec4 probes = vec4(8.0, 4.5, 2.5, 1.0);
    for (int i = 0; i < 4; ++i) {
        float change = brightness(at(start + along * probes[i])) - level;
        if (abs(change) > tolerance) end = vec2(probes[i], change);
    }
    return end;
}

void main() {
    float here = neighbour(0, 0);
    vec4 beside = vec4(neighbour(-1, 0), neighbour(1, 0), neighbour(0, -1), neighbour(0, 1));
    vec4 steps = abs(beside - here);
    float contrast = max(max(max(steps.x, steps.y), max(steps.z, steps.w)), 0.01);

    bool lies_flat = steps.z + steps.w >= steps.x + steps.y;
    vec2 sides = lies_flat ? beside.zw : beside.xy;
    bool before = abs(sides.x - here) > abs(sides.y - here);
    vec2 along = u_step.xy * (lies_flat ? vec2(1, 0) : vec2(0, 1));
    vec2 across = (u_step.xy - along) * (before ? -1.0 : 1.0);
    float level = (here + (before ? sides.x : sides.y)) * 0.5;

    // The nearer a pixel is to the end of its stair, the more of it lay on the other side.
    vec2 back = edge_end(across * 0.5, -along, level, contrast * 0.25), on = edge_end(across * 0.5, along, level, contrast * 0.25);
    vec2 nearer = back.x < on.x ? back : on;
    float share = nearer.y * (here - level) < 0.0 ? 0.5 - nearer.x / (back.x + on.x) : 0.0;
    float lonely = abs(dot(beside, vec4(0.25)) - here) / contrast;
    o_color = vec4(at(across * max(share, lonely * lonely * 0.5)), 1.0);
}
#endif
)";

constexpr const char* finish_shader = R"(
uniform sampler2D u_bloom, u_shade;
uniform vec4 u_tint;  // with the vignette in its alpha

void main() {
    vec3 color = at(vec2(0));
#ifdef OCCLUSION
    color *= texture(u_shade, v_uv).r;
#endif
#ifdef BLOOM
    color += texture(u_bloom, v_uv).rgb * u_step.z * (1.0 - color * 0.6);
#endif
    vec2 off_centre = v_uv - 0.5;
    float corner = dot(off_centre, off_centre) * 2.0;
    o_color = vec4(color * u_tint.rgb * (1.0 - corner * corner * u_tint.a), 1.0);
})";

}  // namespace

// The order of the switches here is the order in which use() takes its settings, so the two must
// change together.
PostPass::PostPass()
    : bright_(fill_vertex_shader, common_source + bright_shader),
      blur_(fill_vertex_shader, common_source + blur_shader),
      occlusion_(fill_vertex_shader, common_source + occlusion_shader),
      edges_(fill_vertex_shader, common_source + edge_shader, {"MARKING"}),
      finish_(fill_vertex_shader, common_source + finish_shader, {"OCCLUSION", "BLOOM"}) {}

void PostPass::draw(const View& view, const Target& world, Surface screen) {
    const auto* bloom = enabled_effect<Bloom>(view.camera);
    const auto* occlusion = enabled_effect<AmbientOcclusion>(view.camera);
    const auto* pass = enabled_effect<ScreenPass>(view.camera);
    const bool fxaa = enabled_effect<Fxaa>(view.camera) != nullptr;
    State{}.apply();
    if (bloom) gather_bloom(world, *bloom);
    if (occlusion) gather_occlusion(view, world, *occlusion);

    if (fxaa) smooth_edges(world);

    screen.bind();
    Program& program = finish_.use({occlusion != nullptr, bloom != nullptr});
    // With Fxaa off, smoothed_ may still hold an older frame, so it is read only when smooth_edges
    // has just filled it.
    program.set("u_picture", (fxaa ? smoothed_ : world).color(), 0);
    if (bloom) program.set("u_bloom", bloom_.color(), 1);
    if (occlusion) program.set("u_shade", shade_.color(), 2);
    program.set("u_step", Vec4{1.0f / Vec2{world.size()}, bloom ? bloom->intensity : 0, 0});
    // White with an alpha of 0 changes nothing. A ScreenPass without a material gets no vignette
    // either, since that travels in the tint's alpha.
    program.set("u_tint",
                pass && pass->material ? pass->material->color.with_alpha(pass->vignette) : Color{1, 1, 1, 0});
    fill_surface();
}

// Copies the world's colours, marks edge pixels with a depth of 1 and the rest with 0, then draws
// at the far plane, so that the depth test lets the costly shader through on the marked pixels.
// The rest keep the copied colour.
void PostPass::smooth_edges(const Target& world) {
    world.copy_into(smoothed_.fit(world.size(), Target::Depth::readable), false);
    smoothed_.surface().bind();
    for (const bool marking : {true, false}) {
        State{.depth_test = true, .depth_write = marking, .color_write = !marking}.apply();
        // GL writes no depth while the depth test is off, so marking leaves it on and makes it
        // pass everywhere. That also replaces the last frame's marks, which a copy without depth
        // leaves in place.
        if (marking) glDepthFunc(GL_ALWAYS);
        Program& program = edges_.use({marking});
        program.set("u_picture", world.color(), 0);
        program.set("u_step", Vec4{1.0f / Vec2{world.size()}, world.size() - 1});
        fill_surface();
    }
    // Otherwise the depth test would stay on, and the screen's own depth could reject the last
    // draw.
    State{}.apply();
}

void PostPass::gather_bloom(const Target& world, const Bloom& bloom) {
    // A world of 1920 by 1080 gives 192 by 108. The world must have at least one row, or this
    // divides by zero.
    const Size size{std::max(bloom_rows * world.size().x / world.size().y, 1), bloom_rows};
    bloom_.fit(size).surface().bind();
    Program& program = bright_.use();
    program.set("u_picture", world.color(), 0);
    // A quarter of a bloom pixel puts the four samples at the centres of that pixel's quarters.
    program.set("u_step", Vec4{0.25f / Vec2{size}, bloom.threshold, 0});
    fill_surface();
    blur(bloom_, bloom_spare_, 1.3f);
}

void PostPass::gather_occlusion(const View& view, const Target& world, const AmbientOcclusion& occlusion) {
    // The shader doubles its pixel position to find its place in the depth picture, so this must
    // stay at half size.
    shade_.fit(glm::max(world.size() / 2, 1)).surface().bind();
    Program& program = occlusion_.use();
    program.set("u_picture", world.depth(), 0);
    // The first number is how many pixels a metre spans at one metre's distance. If that is 850, a
    // radius of 0.5 seen from 10 metres reaches 0.05 * 850, about 42 pixels; the shader's limit of
    // 0.06 stops nearer surfaces at 51.
    program.set("u_step", Vec4{view.projection[1][1] * float(world.size().y) / 2, 0, world.size() - 1});
    // The shader gets distance back by solving depth * 2 - 1 = a + b / distance, where a and b are
    // these two terms. With 2 and -3, a stored depth of 1 becomes -3 / (1 - 2), or 3 metres.
    program.set("u_depth", Vec4{view.projection[2][2], view.projection[3][2], occlusion.radius, occlusion.intensity});
    fill_surface();
    blur(shade_, shade_spare_, 0.8f);
}

// Smears along x into the spare and along y back again, so the result ends in the picture, const
// though it is. The two must be different Targets, since a texture can't be read while it is drawn
// into.
void PostPass::blur(const Target& picture, Target& spare, float pixels) {
    spare.fit(picture.size());
    const Vec2 step = pixels / Vec2{picture.size()};
    const auto smear = [&](const Target& from, const Target& to, Vec2 along) {
        to.surface().bind();
        Program& program = blur_.use();
        program.set("u_picture", from.color(), 0);
        program.set("u_step", Vec4{along, 0, 0});
        fill_surface();
    };
    smear(picture, spare, {step.x, 0});
    smear(spare, picture, {0, step.y});
}

}  // namespace brinehold::gl
