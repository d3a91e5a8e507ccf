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
vec3 at(vec2 offset) { return texture(u_picture, v_uv + offset).rgb; }
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }
)";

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
float stored(vec2 offset) { return texture(u_picture, v_uv + offset).r; }
float metres(float depth) { return u_depth.y / (depth * 2.0 - 1.0 - u_depth.x); }
float crease(float here, vec2 offset) {
    float sunk = (here - metres((stored(offset) + stored(-offset)) * 0.5)) / u_depth.z;
    return clamp(sunk * 4.0 - 0.15, 0.0, 1.0) * clamp(2.0 - sunk * 1.3, 0.0, 1.0);
}
void main() {
    float here = metres(stored(vec2(0)));
    vec2 reach = u_step.xy * min(u_depth.z / here, 0.07);
    float shade = crease(here, reach * vec2(0.9, 0.3)) + crease(here, reach * vec2(-0.3, 0.9)) +
                  crease(here, reach * vec2(0.2, 0.4)) + crease(here, reach * vec2(-0.4, 0.2));
    o_color = vec4(vec3(1.0 - shade * 0.15 * u_depth.w * clamp(2.0 - here / 80.0, 0.0, 1.0)), 1.0);
})";

constexpr const char* finish_shader = R"(
uniform sampler2D u_bloom, u_shade;
uniform vec4 u_tint;  // with the vignette in its alpha

// Finds which way an edge runs from the four corners of the pixel, and blends along it.
vec3 smoothed() {
    vec2 corner = u_step.xy * 0.5;
    float a = brightness(at(-corner)), b = brightness(at(vec2(corner.x, -corner.y)));
    float c = brightness(at(vec2(-corner.x, corner.y))), d = brightness(at(corner));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    float contrast = max(abs(along.x), abs(along.y));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -2.6, 2.6);
    along *= u_step.xy * (0.3 * clamp(contrast * 12.0 - 0.5, 0.0, 1.0));
    return (at(along) + at(-along)) * 0.5;
}

void main() {
#ifdef FXAA
    vec3 color = smoothed();
#else
    vec3 color = at(vec2(0));
#endif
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

constexpr const char* enlarge_shader = "void main() { o_color = vec4(at(vec2(0)), 1.0); }";

}  // namespace

PostPass::PostPass()
    : bright_(fill_vertex_shader, common_source + bright_shader),
      blur_(fill_vertex_shader, common_source + blur_shader),
      occlusion_(fill_vertex_shader, common_source + occlusion_shader),
      finish_(fill_vertex_shader, common_source + finish_shader, {"FXAA", "OCCLUSION", "BLOOM"}),
      enlarge_(fill_vertex_shader, common_source + enlarge_shader) {}

void PostPass::draw(const View& view, const Target& world, Surface screen) {
    const auto* bloom = enabled_effect<Bloom>(view.camera);
    const auto* occlusion = enabled_effect<AmbientOcclusion>(view.camera);
    const auto* pass = enabled_effect<ScreenPass>(view.camera);
    const bool fxaa = enabled_effect<Fxaa>(view.camera) != nullptr;
    State{}.apply();
    if (bloom) gather_bloom(world, *bloom);
    if (occlusion) gather_occlusion(view, world, *occlusion);

    // Costly effects are cheaper on the small picture, even with one more pass to enlarge it.
    const bool enlarges_after = world.size() != screen.size && (fxaa || (bloom && occlusion));
    (enlarges_after ? finished_.fit(world.size()).surface() : screen).bind();
    Program& program = finish_.use({fxaa, occlusion != nullptr, bloom != nullptr});
    program.set("u_picture", world.color(), 0);
    if (bloom) program.set("u_bloom", bloom_.color(), 1);
    if (occlusion) program.set("u_shade", shade_.color(), 2);
    program.set("u_step", Vec4{1.0f / Vec2{world.size()}, bloom ? bloom->intensity : 0, 0});
    program.set("u_tint",
                pass && pass->material ? pass->material->color.with_alpha(pass->vignette) : Color{1, 1, 1, 0});
    fill_surface();
    if (!enlarges_after) return;

    screen.bind();
    enlarge_.use().set("u_picture", finished_.color(), 0);
    fill_surface();
}

void PostPass::gather_bloom(const Target& world, const Bloom& bloom) {
    const Size size{std::max(bloom_rows * world.size().x / world.size().y, 1), bloom_rows};
    bloom_.fit(size).surface().bind();
    Program& program = bright_.use();
    program.set("u_picture", world.color(), 0);
    program.set("u_step", Vec4{0.25f / Vec2{size}, bloom.threshold, 0});
    fill_surface();
    blur(bloom_, bloom_spare_, 1.3f);
}

void PostPass::gather_occlusion(const View& view, const Target& world, const AmbientOcclusion& occlusion) {
    shade_.fit(glm::max(world.size() / 2, 1)).surface().bind();
    Program& program = occlusion_.use();
    program.set("u_picture", world.depth(), 0);
    program.set("u_step", Vec4{view.projection[0][0] / 2, view.projection[1][1] / 2, 0, 0});
    program.set("u_depth", Vec4{view.projection[2][2], view.projection[3][2], occlusion.radius, occlusion.intensity});
    fill_surface();
    blur(shade_, shade_spare_, 0.8f);
}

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
