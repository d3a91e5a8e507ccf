/*
 * Builds the see-through extras of a view on the CPU: lines, lamp beams, particles, glares and
 * lens ghosts. The helpers append world-space triangles to lists, with light and fading already
 * worked into the vertex colours, and `draw_effects` hands the lists to the mesh pass with unlit,
 * two-sided materials. Cards and ribbons are turned towards the eye of the given view, so the
 * geometry is made anew for each call and cannot be shared between cameras.
 */
#include "engine/backend/gl/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"

namespace brinehold::gl {
namespace {

using Triangles = std::vector<Vertex>;

/// The share of rain and snow that is drawn at each quality.
constexpr std::array<float, GraphicsSettings::quality_names.size()> weather_share{0.3f, 0.45f, 0.6f, 0.75f, 1, 1};

/// White, with an alpha that depends on the distance from the middle, 0..1.
TexturePtr round_texture(int pixels, float (*alpha)(float)) {
    // The distance is doubled so that it is 1 at the middle of an edge; in the corners it reaches
    // about 1.41, where the alpha functions used here give 0.
    TexturePtr texture = make_texture(
        pixels, pixels, [alpha](Vec2 uv) { return Color::white.with_alpha(alpha(glm::length(uv - 0.5f) * 2)); });
    texture->mipmaps = false;
    return texture;
}

const TexturePtr& soft_dot() {
    // The edges are given in reverse, so it is opaque out to 0.25 and gone at 0.95.
    static const TexturePtr texture = round_texture(32, [](float out) { return smooth_step(0.95f, 0.25f, out); });
    return texture;
}

const TexturePtr& glare() {
    // A small bright core with a wide, faint skirt: full within about 0.06 of the middle, and
    // roughly 0.09 halfway out. The second factor brings it to nothing before the edge, so the
    // square card does not show.
    static const TexturePtr texture =
        round_texture(96, [](float out) { return clamp01(1.15f / (1 + 45 * out * out)) * smooth_step(1, 0.4f, out); });
    return texture;
}

Material effect_material(TexturePtr texture, bool additive) {
    return {.texture = std::move(texture),
            .lit = false,
            .blend = additive ? Blend::additive : Blend::transparent,
            .two_sided = true};
}

Color in_light(Color color, Vec3 light) { return color * Color{light.r, light.g, light.b}; }

void add_quad(Triangles& triangles, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The corners must go round the quad in order, as it is split along the line from a to c.
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// `right` and `up` reach from its middle to its edges.
void add_card(Triangles& triangles, Vec3 middle, Vec3 right, Vec3 up, Color color) {
    const auto corner = [&](float u, float v) {
        return Vertex{middle + right * (2 * u - 1) + up * (2 * v - 1), axis::up, {u, v}, color};
    };
    add_quad(triangles, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

// An orthographic camera looks along parallel lines, so its direction is the same for any point.
// The result is not of unit length.
Vec3 sight_to(const View& view, Vec3 point) {
    return view.camera.orthographic_size > 0 ? view.forward : point - view.eye;
}

// Makes a flat ribbon that faces the eye. At each point it runs along the line between the two
// neighbours, which shares the bend between both segments; an end point uses its one neighbour.
// Fewer than two points draw nothing, which also keeps `count - 1` from being zero as a divisor.
void add_line(Triangles& triangles, const View& view, const LineRenderer& line) {
    // Pixels. A thinner line is drawn this wide and fainter.
    constexpr float thinnest = 1.3f, faintest = 0.45f;
    const std::size_t count = line.points.size();
    const auto point = [&](std::size_t i) {
        return line.world_space ? line.points[i] : line.object().to_world(line.points[i]);
    };
    const Color color = line.lit ? in_light(line.color, view.diffuse_light()) : line.color;
    Vertex last_left, last_right;
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        const Vec3 here = point(i), along = point(std::min(i + 1, count - 1)) - point(i > 0 ? i - 1 : 0);
        const float width = lerp(line.start_width, line.end_width, float(i) / float(count - 1));
        const float drawn = std::max(width, thinnest * view.pixel_size_at(here));
        const Vec3 side = normalized(glm::cross(normalized(along), sight_to(view, here))) * (drawn / 2);
        const Color faded = color.with_alpha(color.a * std::max(width / drawn, faintest));
        const Vertex left{here - side, axis::up, Vec2{0}, faded}, right{here + side, axis::up, Vec2{0}, faded};
        // Starts from the previous point's two corners, so neighbouring pieces meet without a gap.
        if (i > 0) add_quad(triangles, last_left, left, right, last_right);
        last_left = left, last_right = right;
    }
}

/// A cone that is brightest where the eye looks through most of it, and fades along its length.
void add_beam(Triangles& triangles, const View& view, const LightBeam& beam) {
    constexpr int sides = 12;
    // Closer together near the lamp, where the squared fade is steepest: its values here are 1,
    // 0.56, 0.16 and 0, and the colours between stations are interpolated.
    constexpr std::array stations{0.0f, 0.25f, 0.6f, 1.0f};
    const Vec3 lamp = beam.object().position(), along = beam.object().forward();
    const Quat facing = beam.object().rotation();
    // Radius gained per unit of length. A beam of 30 degrees and length 10 ends about 2.7 wide
    // from its axis to its rim.
    const float flare = std::tan(radians(beam.angle / 2));
    // Warmed, because pale light added to a blue night looks grey.
    const Color tint = beam.color * Color{1, 0.92f, 0.72f};
    // True when the eye is inside the cone's angle, looking back towards the lamp, where the beam
    // has an opacity of its own.
    const bool within = angle_between(view.eye - lamp, along) < beam.angle / 2;
    const float opacity = (within ? beam.inner_opacity : beam.outer_opacity) * 1.6f;
    const auto corner = [&](std::size_t station, int side) {
        const float angle = 2 * pi * float(side) / sides, out = stations[station];
        const Vec3 outward = facing * Vec3{std::cos(angle), std::sin(angle), 0};
        // The last term gives the cone a small radius at the lamp, so it does not start from a
        // single point.
        const Vec3 point = lamp + (along + outward * flare) * (out * beam.length) + outward * 0.05f;
        // Compares the wall's normal with the line of sight: 1 where the wall is seen face on, 0
        // at the silhouette, which softens the edges. It is squared below, so the near and far
        // walls count alike.
        const float through = glm::dot(normalized(outward - along * flare), normalized(point - view.eye));
        return Vertex{point, axis::up, Vec2{0}, tint.with_alpha(opacity * through * through * (1 - out) * (1 - out))};
    };
    // Joins each ring to the one before it. Side 12 falls on the same angle as side 0, which
    // closes the cone.
    for (std::size_t station = 1; station < stations.size(); ++station)
        for (int side = 0; side < sides; ++side)
            add_quad(triangles, corner(station - 1, side), corner(station, side), corner(station, side + 1),
                     corner(station - 1, side + 1));
}

Triangles particle_cards(const View& view, const ParticleSystem& system) {
    const Vec3 light = system.lit ? view.diffuse_light() : Vec3{1};
    const float share = system.surrounds_camera ? weather_share[view.graphics.settings.level()] : 1;
    // The box is centred ahead of the eye by 0.4 of its x size, so more of the particles fall
    // where they can be seen.
    const Vec3 box_corner = view.eye + view.forward * (system.box.x * 0.4f) - system.box * 0.5f;
    Triangles triangles;
    for (std::size_t i = 0; i < system.particle_count(); ++i) {
        ParticleSystem::Sample particle = system.sample(i);
        if (particle.seed > share) continue;
        // Wraps the particle into the box around the eye, so a limited number fills the air
        // wherever the camera goes. On one axis, with the corner at 10 and a size of 20, a
        // particle at 5 lands at 25. glm::mod gives no negative result here, so either side of the
        // box works.
        if (system.surrounds_camera)
            particle.position = box_corner + glm::mod(particle.position - box_corner, system.box);
        const float depth = glm::dot(particle.position - view.eye, view.forward);
        if (depth < view.camera.lens.near_clip) continue;

        // Draws nothing narrower than 1.5 pixels, which would flicker. The alpha is cut by the
        // same ratio below, so a particle half a pixel wide has a third of its alpha.
        const float width = std::max(particle.size, 1.5f * view.pixel_size_at(particle.position));
        // Not so close that one drop blots out the view.
        const float near_fade =
            system.surrounds_camera ? smooth_step(1, 3.5f, depth) : smooth_step(2, 7, depth / particle.size);
        const Color color =
            in_light(particle.color, light).with_alpha(particle.color.a * near_fade * particle.size / width);
        const float turn = radians(particle.angle);
        Vec3 right = view.right * std::cos(turn) + view.up * std::sin(turn);
        // Already scaled to half the height, while `right` stays a unit vector until the card is
        // added.
        Vec3 up = glm::cross(view.forward, right) * (width * system.aspect / 2);
        // A streak replaces the turned card by one along the velocity, and ignores angle and
        // aspect. At speed 10 and streak 0.05 it is 0.5 long plus the particle's width.
        if (system.streak > 0) {
            right = normalized(glm::cross(particle.velocity, sight_to(view, particle.position)));
            up = particle.velocity * (system.streak / 2) + normalized(particle.velocity) * (width / 2);
        }
        add_card(triangles, particle.position, right * (width / 2), up, color);
    }
    return triangles;
}

void add_glare(Triangles& triangles, const View& view, const LensFlare& flare) {
    constexpr float smallest_pixels = 9;
    const Vec3 lamp = flare.object().position(), to_eye = view.eye - lamp;
    const float range = glm::length(to_eye), limit = view.camera.cull_distances[std::size_t(flare.object().layer)];
    // A limit of 0 means none. The check on range also protects the division by it just below.
    if (range < 0.01f || (limit > 0 && range > limit)) return;
    // Brought forward, clear of the lamp's own housing.
    const float nearer = std::min(flare.size * 0.5f / range, 0.5f);
    // Shrinks by the same share as the card moves closer, so under perspective it looks as large
    // as it would at the lamp. With size 1 and range 10 it moves 0.5 forward and is drawn at 0.95
    // of its size.
    const float half = std::max(flare.size, smallest_pixels * view.pixel_size_at(lamp)) * (1 - nearer) / 2;
    add_card(triangles, lamp + to_eye * nearer, view.right * half, view.up * half, flare.color);
}

/// Faint discs along the line from the sun through the middle of the picture.
void add_ghosts(Triangles& triangles, const View& view, const LensFlare& flare) {
    struct Ghost {
        // `along` is 1 at the sun, 0 in the middle of the picture and negative on the far side.
        // `size` is the half-width as a share of the picture's height.
        float along, size;
        Color tint;
    };
    constexpr std::array<Ghost, 5> ghosts{{{1, 0.3f, {1, 0.9f, 0.7f, 0.1f}},
                                           {0.55f, 0.03f, {1, 0.8f, 0.4f, 0.13f}},
                                           {0.2f, 0.055f, {0.5f, 1, 0.7f, 0.07f}},
                                           {-0.3f, 0.035f, {0.5f, 0.7f, 1, 0.11f}},
                                           {-0.7f, 0.1f, {1, 0.6f, 0.5f, 0.06f}}}};
    // The sun has a direction but no place, so a point far off against the flare's forward axis
    // stands for it.
    const Vec3 sun = view.camera.world_to_viewport(view.eye - flare.object().forward() * 1000.0f);
    const Vec2 off_centre = Vec2{sun} - 0.5f;
    // Full while the sun is within 0.35 of the middle, half at 0.45, and gone at 0.55, just past
    // the picture's edge at 0.5, so the ghosts do not vanish suddenly.
    const float strength = smooth_step(0.55f, 0.35f, std::max(std::abs(off_centre.x), std::abs(off_centre.y)));
    if (sun.z <= 0 || strength <= 0 || view.underwater || !view.sky) return;
    // Twice the near distance keeps the cards from being clipped. The height is that of the
    // visible picture at this depth, which makes ghost sizes independent of the lens.
    const float depth = view.camera.lens.near_clip * 2, height = 2 * depth / view.projection[1][1];
    for (const Ghost& ghost : ghosts)
        add_card(triangles, view.camera.viewport_to_world({0.5f + off_centre * ghost.along, depth}),
                 view.right * (ghost.size * height), view.up * (ghost.size * height),
                 flare.color * ghost.tint.with_alpha(ghost.tint.a * strength));
}

}  // namespace

std::vector<Material> effect_materials() {
    // Stands for a texture that a particle system brings itself. Being static, it is the same
    // object on later calls.
    static const TexturePtr own_picture = std::make_shared<Texture>(Bitmap(2, 2));
    return {effect_material(nullptr, false), effect_material(soft_dot(), false), effect_material(glare(), true),
            effect_material(own_picture, false)};
}

void draw_effects(const View& view, MeshPass& meshes) {
    Triangles lines, beams, glares, ghosts;
    for (const LineRenderer* line : view.graphics.all<LineRenderer>())
        if (view.sees(*line)) add_line(lines, view, *line);
    for (const LightBeam* beam : view.graphics.all<LightBeam>()) {
        const Vec3 lamp = beam->object().position();
        // A box of the beam's length to either side of the lamp, whichever way it points, so the
        // test needs no rotation.
        const Bounds reach{lamp - beam->length, lamp + beam->length};
        if (view.camera.reaches(reach, beam->object().layer) && view.frustum.touches(reach))
            add_beam(beams, view, *beam);
    }
    for (const LensFlare* flare : view.graphics.all<LensFlare>())
        if (view.sees(*flare)) flare->distant ? add_ghosts(ghosts, view, *flare) : add_glare(glares, view, *flare);

    // Lines, beams, glares and ghosts go out as one batch per kind. Particle systems are drawn one
    // by one, since their texture and blending may differ, and those that surround the camera are
    // left out under water or in a view without an ocean. The additive glares and ghosts come
    // last, so they brighten what is already drawn.
    meshes.draw_loose(view, lines, effect_material(nullptr, false));
    meshes.draw_loose(view, beams, effect_material(nullptr, true));
    for (const ParticleSystem* system : view.graphics.all<ParticleSystem>())
        if (view.sees(*system) && !(system->surrounds_camera && (view.underwater || !view.ocean)))
            meshes.draw_loose(view, particle_cards(view, *system),
                              effect_material(system->texture ? system->texture : soft_dot(), system->additive));
    meshes.draw_loose(view, glares, effect_material(glare(), true));
    meshes.draw_loose(view, ghosts, effect_material(soft_dot(), true));
}

}  // namespace brinehold::gl
