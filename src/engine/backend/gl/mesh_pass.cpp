/*
 * Picks the meshes that a camera should draw, sorts them, and draws them with one shader that is
 * compiled in variants. The collecting step fills a solid and a see-through list, and the two
 * draws walk them, so it has to run first for the same view. The lists hold bare pointers to
 * loaded meshes and materials, which must stay alive and in place until both draws are done.
 * Listed meshes and loose triangles alike go through apply, which chooses the shader variant, the
 * fixed state and the uniforms.
 */
#include "engine/backend/gl/mesh_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"

namespace brinehold::gl {
namespace {

/// At each quality, anything that would be fewer pixels across than this is left out.
constexpr std::array<float, GraphicsSettings::quality_names.size()> smallest_drawn{5, 4, 3, 2.5f, 2, 1};

// A normal is divided by the squared scale before the model matrix multiplies it, which leaves it
// divided by the scale once, as normals need when there is no shear. With a scale of 2 along x,
// its x ends up 2 * 0.25 = 0.5 times as long. Haze is worked out for each vertex, with its colour
// in rgb and its amount in a.
constexpr const char* vertex_shader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform vec4 u_inverse_scale;  // squared, for normals
uniform vec4 u_air;            // 1 / reach, whether it is fogged, water level
out vec4 v_color, v_haze;
out vec3 v_point;
#ifdef LIT
out vec3 v_normal;
#endif
#if defined(TEXTURED) || defined(DECALS)
out vec2 v_uv;
#endif
void main() {
    v_point = (u_model * vec4(a_position, 1.0)).xyz;
    v_color = a_color;
    v_haze = haze_at(v_point, u_air.x) * u_air.y;
#ifdef LIT
    v_normal = normalize(mat3(u_model) * (a_normal * u_inverse_scale.xyz));
#endif
#if defined(TEXTURED) || defined(DECALS)
    v_uv = a_uv;
#endif
    gl_Position = view_projection * vec4(v_point, 1.0);
})";

// Colours leave here already multiplied by their alpha, to suit the blend function in
// State::apply. With u_finish.z at 0 the alpha written is 0, so the colour is added to what lies
// behind, and haze dims it instead of tinting it. Pictures hold multiplied colours too, so theirs
// are divided by alpha first, with a floor against dividing by zero. In the roll-off a colour of
// 1.0 is 0.28 over and comes out as about 0.86. The deep hides a surface wholly from 4.8 below the
// water level.
constexpr const char* fragment_shader = R"(
uniform vec4 u_color, u_emission, u_air;
uniform vec4 u_finish;  // gloss, metal, how solid (0 adds light), 1 if alpha is ignored
in vec4 v_color, v_haze;
in vec3 v_point;
out vec4 o_color;
#if defined(TEXTURED) || defined(DECALS)
in vec2 v_uv;
#endif
#ifdef TEXTURED
uniform sampler2D u_picture;
uniform vec4 u_mapping;
#endif

#ifdef DECALS
uniform sampler2D u_decal_a, u_decal_b;
uniform vec4 u_decal_mappings[2], u_decal_colors[2], u_decal_limits;
vec3 under_decal(vec3 paint, sampler2D picture, vec4 mapping, vec4 color, float limit) {
    vec2 uv = v_uv * mapping.xy + mapping.zw, off_centre = abs(uv - 0.5);
    vec4 decal = texture(picture, uv) * (color.a * step(max(off_centre.x, off_centre.y), limit));
    return paint * (1.0 - decal.a) + decal.rgb * color.rgb;
}
#endif

#ifdef LIT
in vec3 v_normal;
vec3 shade(vec3 paint) {
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    float sunny = dot(normal, to_sun.xyz);
    vec3 sight = normalize(v_point - eye.xyz);
    float facing = -dot(sight, normal);
    // The shaded side keeps some of its form, and a boat seen against the sun some of its colour.
    vec3 light = ambient.rgb * (0.92 + 0.16 * normal.y + 0.08 * sunny + 0.26 * facing) +
                 sunlight.rgb * (0.62 * saturate(sunny * 0.9 + 0.1));
#ifdef LAMPS
    light += lamp_light(v_point, normal);
#endif
    vec3 color = paint * light;
#ifdef GLOSSY
    vec3 mirrored = sight + 2.0 * facing * normal;
    vec3 surroundings = mix(mix(around.rgb, above.rgb, saturate(mirrored.y * 1.6)), below.rgb, saturate(-mirrored.y * 3.0));
    color = mix(color, paint * (surroundings + light * 0.3), u_finish.y * 0.65);
    color = mix(color, surroundings, u_finish.x * (0.05 + 0.45 * square(square(1.0 - saturate(facing)))));
    float glint = saturate(dot(mirrored, to_sun.xyz));
    glint /= mix(6.0, 90.0, square(u_finish.x)) * (1.0 - glint) + 1.0;
    color += sunlight.rgb * (glint * glint * u_finish.x * 0.6 * saturate(sunny * 4.0));
#endif
    // White paint in full sun rolls off instead of burning out.
    vec3 over = max(color - 0.72, 0.0);
    return color - over + over / (1.0 + over * 3.4);
}
#endif

void main() {
    vec4 paint = v_color * u_color;
#ifdef TEXTURED
    vec4 picture = texture(u_picture, v_uv * u_mapping.xy + u_mapping.zw);
    paint *= vec4(picture.rgb / max(picture.a, 0.004), picture.a);
#endif
#ifdef CUTOUT
    if (paint.a < 0.5) discard;
#endif
#ifdef DECALS
    paint.rgb = under_decal(paint.rgb, u_decal_a, u_decal_mappings[0], u_decal_colors[0], u_decal_limits.x);
    paint.rgb = under_decal(paint.rgb, u_decal_b, u_decal_mappings[1], u_decal_colors[1], u_decal_limits.y);
#endif
    vec3 color = paint.rgb;
#ifdef LIT
    color = shade(color);
#endif
    // What shines keeps its own colour instead of washing out to white.
    color = color * u_emission.a + u_emission.rgb * v_color.rgb;
    float sunk = max(u_air.z - v_point.y, 0.0);
    color = mix(color, deep.rgb, saturate(sunk * 1.25 / (sunk + 1.2)));
    color = mix(color, v_haze.rgb * u_finish.z, v_haze.a);
    o_color = vec4(color, u_finish.z) * max(paint.a, u_finish.w);
})";

// Solid things write depth and are drawn without blending. Cutouts count, because their pixels are
// either kept whole or discarded, and so do water masks. What is on top never does, since it
// ignores depth and has to come after the rest.
bool is_solid(const Material& material) {
    return !material.on_top && material.blend != Blend::transparent && material.blend != Blend::additive;
}

// A decal with no alpha would leave the paint as it is, so it does not call for the DECALS
// variant.
bool has_decals(const Material& material) {
    return std::any_of(material.decals.begin(), material.decals.end(),
                       [](const Decal& decal) { return decal.texture && decal.color.a > 0; });
}

// Gloss and metal are read only while shading, which unlit materials skip, so those need no GLOSSY
// variant.
bool is_glossy(const Material& material) { return material.lit && material.gloss + material.metal > 0; }

State state_for(const Material& material) {
    // A water mask writes depth but no colour, so whatever is depth tested after it and lies
    // behind it stays hidden.
    return {.depth_test = !material.on_top,
            .depth_write = is_solid(material),
            .color_write = material.blend != Blend::water_mask,
            .cull_back = !material.two_sided,
            .blend = !is_solid(material)};
}

/// The lowest that the surface comes across the box, so that no part which is in the air is tinted.
float water_level_at(const Ocean& ocean, const Bounds& box) {
    const Vec3 middle = box.centre();
    return std::min({ocean.height(middle.x, middle.z), ocean.height(box.min.x, box.min.z),
                     ocean.height(box.min.x, box.max.z), ocean.height(box.max.x, box.min.z),
                     ocean.height(box.max.x, box.max.z)});
}

}  // namespace

unsigned kind_of(const Material& material) {
    // Each answer gets its own digit, so that two different kinds cannot give the same number.
    // Four yes-or-no answers follow the blend, then one digit of base 8 for each picture: 0 if
    // there is none, 4 for a plain one, 6 with mipmaps and 7 if it repeats as well. Lamps are left
    // out, because they depend on where a thing stands and not on its material.
    auto kind = unsigned(material.blend);
    for (const bool on : {material.lit, is_glossy(material), has_decals(material), material.on_top})
        kind = kind * 2 + on;
    for (const TexturePtr& texture : {material.texture, material.decals[0].texture, material.decals[1].texture})
        kind = kind * 8 + (texture ? 4 + 2 * texture->mipmaps + texture->repeats : 0);
    return kind;
}

// The frame source goes first because both shaders use names from it, such as view_projection and
// haze_at. The order of the switches has to match the list of settings in apply, which are told
// apart by position alone.
MeshPass::MeshPass(Store& store)
    : store_(store),
      shader_(frame_source + vertex_shader, frame_source + fragment_shader,
              {"LIT", "GLOSSY", "LAMPS", "TEXTURED", "DECALS", "CUTOUT"}) {}

void MeshPass::collect(const View& view) {
    solid_.clear();
    see_through_.clear();
    for (MeshRenderer* renderer : view.graphics.all<MeshRenderer>())
        if (view.sees(*renderer)) guarded(renderer->object().name, [&] { add(view, *renderer); });

    // Near things go first so that they hide the pixels of those behind them before these are
    // shaded. Being stable, the sort keeps ties in the order they were found.
    std::stable_sort(solid_.begin(), solid_.end(), [](const Item& a, const Item& b) {
        return std::pair(a.material->blend, a.distance) < std::pair(b.material->blend, b.distance);
    });
    // Far things go first, because blending needs what lies behind to be there already. A
    // material's order outranks distance, and what is on top comes after everything else.
    std::stable_sort(see_through_.begin(), see_through_.end(), [](const Item& a, const Item& b) {
        return std::tuple(a.material->on_top, a.material->order, -a.distance) <
               std::tuple(b.material->on_top, b.material->order, -b.distance);
    });
}

void MeshPass::add(const View& view, MeshRenderer& renderer) {
    const int layer = renderer.object().layer;
    const float reach = view.camera.cull_distances[std::size_t(layer)];
    // Asking for its bounds would make its mesh, which is wasted on something far away.
    constexpr float largest_detail = 300;
    // This first test is rough, from the object's position, and takes it that no mesh stretches
    // further than the margin. With a draw distance of 200, only what is more than 500 away is
    // dropped here; the exact test follows once the bounds are known.
    if (renderer.draw_distance > 0 &&
        glm::distance(view.eye, renderer.object().position()) > renderer.draw_distance + largest_detail)
        return;

    const Bounds box = renderer.bounds();
    if (!view.camera.reaches(box, layer) || !view.frustum.touches(box)) return;
    // The point of the box closest to the eye, or the eye itself when it is inside, which makes
    // the distance 0. A long object is therefore kept while any part of its box is near enough.
    const Vec3 nearest = glm::clamp(view.eye, box.min, box.max);
    const float distance = glm::distance(view.eye, nearest);
    if (renderer.draw_distance > 0 && distance > renderer.draw_distance) return;
    // Where a pixel spans 0.02, the lowest quality leaves out boxes with a diagonal under 5 * 0.02
    // = 0.1, and the highest those under 0.02.
    if (glm::length(box.size()) < view.pixel_size_at(nearest) * smallest_drawn[view.graphics.settings.level()]) return;
    const MeshPtr mesh = renderer.mesh_to_draw(distance);
    if (!mesh) return;

    Placing placing{renderer.object().world_matrix(), box, reach};
    // Otherwise the level keeps its very low default, which no surface sinks below, so nothing is
    // tinted.
    if (view.ocean && !view.underwater) placing.water_level = water_level_at(*view.ocean, box);
    const LoadedMesh& loaded = store_.mesh(mesh);
    // Slot n owns the indices from its own start up to the next one, so there is one more start
    // than there are slots. With starts of 0, 36, 36 and 60, slot 1 is empty and is skipped, and
    // slot 2 has 24 indices. Adding 1 on the left, not subtracting it on the right, keeps an empty
    // list from wrapping round.
    for (std::size_t slot = 0; slot + 1 < loaded.slot_starts.size(); ++slot) {
        if (loaded.slot_starts[slot] == loaded.slot_starts[slot + 1]) continue;
        const Material& material = *renderer.material(slot);
        if (is_solid(material))
            solid_.push_back({&loaded, slot, &material, placing, distance});
        else
            see_through_.push_back({&loaded, slot, &material, placing, glm::distance(view.eye, box.centre())});
    }
}

void MeshPass::draw_solid(const View& view) {
    // The software renderer sets up triangles on this thread, and its other threads fill none until they are flushed.
    constexpr std::size_t indices_in_a_flush = 18000;
    // Counts indices since the last flush. Draws of 10000 and 9000 make 19000, so the flush comes
    // after the second and the count starts again.
    std::size_t waiting = 0;
    for (const Item& item : solid_) {
        draw(view, item);
        waiting += item.mesh->slot_starts[item.slot + 1] - item.mesh->slot_starts[item.slot];
        if (waiting < indices_in_a_flush) continue;
        glFlush();
        waiting = 0;
    }
}

void MeshPass::draw_see_through(const View& view) {
    for (const Item& item : see_through_) draw(view, item);
}

void MeshPass::draw(const View& view, const Item& item) {
    apply(view, *item.material, item.placing);
    const std::vector<std::size_t>& starts = item.mesh->slot_starts;
    item.mesh->array.draw_indexed(starts[item.slot], starts[item.slot + 1] - starts[item.slot]);
}

void MeshPass::draw_loose(const View& view, const std::vector<Vertex>& triangles, const Material& material) {
    if (triangles.empty()) return;
    // One vertex array serves all loose draws, and each load replaces what it held. The vertices
    // are in the world already, so the default placing, with its identity matrix, leaves them
    // where they are.
    load_vertices(loose_, triangles, GL_STREAM_DRAW);
    apply(view, material, {});
    loose_.draw(0, triangles.size());
}

void MeshPass::apply(const View& view, const Material& material, const Placing& placing) {
    const std::vector<Vec4> lamps = material.lit ? view.lamps_reaching(placing.box) : std::vector<Vec4>{};
    const bool decals = has_decals(material), glossy = is_glossy(material);
    // These settings stand in the order of the switch names in the constructor. The program has to
    // be in use before the uniforms below are set, since they go to the current one.
    Program& program = shader_.use(
        {material.lit, glossy, !lamps.empty(), material.texture != nullptr, decals, material.blend == Blend::cutout});
    state_for(material).apply();

    const glm::mat3 axes{placing.matrix};
    // A mirrored object, such as one scaled by -1 along x, has its triangles wound the other way,
    // so the front has to be swapped or the wrong side would be culled and lit. This must follow
    // the state above, which sets the usual winding again for each draw.
    if (glm::determinant(axes) < 0) glFrontFace(GL_CCW);
    // The squared length of each column is the squared scale along that axis. The floor below
    // keeps an axis flattened to 0 from dividing by zero.
    const Vec3 scale_squared{glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])};
    program.set("u_model", placing.matrix);
    program.set("u_inverse_scale", Vec4{1.0f / glm::max(scale_squared, 1e-12f), 0});
    program.set("u_air", Vec4{placing.reach > 0 ? 1 / placing.reach : 0, material.fogged, placing.water_level, 0});

    program.set("u_color", material.color);
    const Vec3 shine = material.emission.rgb() * (material.glows_at_night ? view.graphics.lighting.darkness() : 1);
    // The brighter the shine, the less of the shaded colour is kept. A strongest channel of 0.4
    // leaves 1 - 0.34 = 0.66 of it, and 1 or more leaves 0.15.
    program.set("u_emission", Vec4{shine, 1 - 0.85f * clamp01(std::max({shine.r, shine.g, shine.b}))});
    const bool ignores_alpha = material.blend == Blend::opaque || material.blend == Blend::cutout;
    program.set("u_finish", Vec4{material.gloss, material.metal, material.blend != Blend::additive, ignores_alpha});
    if (!lamps.empty()) program.set("u_lamps", lamps);
    if (material.texture) {
        // Only the fraction is kept, so that the offset stays small however long the game runs and
        // the coordinates keep their precision. A scroll of 0.25 after 10 seconds is 2.5, which
        // becomes 0.5.
        const Vec2 scrolled = glm::fract(material.scroll * view.camera.scene().game_time());
        program.set("u_picture", store_.picture(material.texture), 0);
        program.set("u_mapping", Vec4{material.tiling, material.offset + scrolled});
    }
    if (decals) apply_decals(program, material);
}

void MeshPass::apply_decals(Program& program, const Material& material) {
    const auto& [a, b] = material.decals;
    // The DECALS variant reads both decals even if just one is there. An alpha of 0 for the
    // missing one makes it add nothing and cover nothing.
    const auto tint = [](const Decal& decal) { return Vec4{decal.color.rgb(), decal.texture ? decal.color.a : 0}; };
    // The shader compares this with the distance from the middle of the picture, where 0.5 is the
    // edge. At a coordinate of 1.2 the distance is 0.7, so a single decal shows nothing there,
    // while a repeating one goes on.
    const auto limit = [](const Decal& decal) { return decal.texture && decal.texture->repeats ? 1e6f : 0.5f; };
    program.set("u_decal_a", store_.picture(a.texture), 1);
    program.set("u_decal_b", store_.picture(b.texture), 2);
    program.set("u_decal_mappings", std::array{Vec4{a.tiling, a.offset}, Vec4{b.tiling, b.offset}});
    program.set("u_decal_colors", std::array{tint(a), tint(b)});
    program.set("u_decal_limits", Vec4{limit(a), limit(b), 0, 0});
}

}  // namespace brinehold::gl
