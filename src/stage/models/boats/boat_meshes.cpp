/*
 * Turns a boat's design into geometry, and makes the small fittings that are modelled apart from
 * the hull. A BoatMeshes builds the boat as one mesh with a slot for each surface, then offers
 * every slot as a mesh of its own. The fitting functions keep one static mesh each and return it
 * to every caller, except the lamp, whose colour varies. All the recipes are lambdas handed to a
 * mesh, so whatever they capture must outlive the call that made them.
 */
#include "stage/models/boats/boat_meshes.h"

#include <unordered_map>

#include "stage/models/boats/shipwright.h"

namespace brinehold {
namespace {

using namespace boat_colors;

void model_boat(MeshBuilder& m, const BoatModel& model) {
    const HullLines lines{model.hull};
    model_hull(m, lines);
    for (const Deckhouse& house : model.houses) model_deckhouse(m, house, lines);
    for (const Fitting& fitting : model.fittings) model_fitting(m, fitting, lines);
    model_helm(m, model.helm);
    model_mast(m, model);
}

/// One slot of a mesh as a mesh of its own, since each paint group needs its own renderer.
Geometry slot_alone(const Geometry& whole, std::size_t slot) {
    Geometry part;
    auto& triangles = part.slots.emplace_back();
    // A boat without any triangles for a surface still gets a mesh, with one empty slot and no
    // vertices.
    if (slot >= whole.slots.size()) return part;
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (const std::uint32_t index : whole.slots[slot]) {
        // Numbers each vertex at its first use, so shared corners stay shared and unused ones are
        // left out: indices 7, 3, 7 copy vertices 7 and 3 and become 0, 1, 0.
        const auto [entry, fresh] = renumbered.try_emplace(index, std::uint32_t(part.vertices.size()));
        if (fresh) part.vertices.push_back(whole.vertices[index]);
        triangles.push_back(entry->second);
    }
    return part;
}

}  // namespace

BoatMeshes::BoatMeshes(const BoatModel& model) {
    // The model is captured by value because the caller's design may be gone by the time the
    // recipe runs. The slot meshes in turn hold on to the whole one.
    const MeshPtr whole = make_mesh([model](MeshBuilder& m) { model_boat(m, model); });
    for (std::size_t slot = 0; slot < surfaces_.size(); ++slot)
        surfaces_[slot] = std::make_shared<Mesh>([whole, slot] { return slot_alone(whole->geometry(), slot); });
}

MeshPtr outboard_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        const auto ring = [](float y, float width, float length, float z) {
            Path points;
            // The ellipse lies in x and y, so its y becomes z here to lay the ring flat at the
            // given height.
            for (const Vec3& p : ellipse(Vec3{0}, {width, length}, 10, 3)) points.push_back({p.x, y, p.y + z});
            return points;
        };
        // Both rings are used twice, so that the cowling parts meet the stripe edge to edge.
        const Path waist = ring(0.2f, 0.21f, 0.33f, -0.28f), stripe = ring(0.26f, 0.215f, 0.335f, -0.28f);
        m.color(0x23282e).loft({ring(0.02f, 0.15f, 0.24f, -0.26f), waist});
        m.loft({stripe, ring(0.46f, 0.19f, 0.3f, -0.3f), ring(0.55f, 0.11f, 0.19f, -0.33f)});
        m.color(0xe9e6da).loft({waist, stripe}, false);
        // The outline is given as z and then y.
        m.color(0x3a4148).extrude_x({{-0.1f, 0.05f}, {-0.42f, 0.05f}, {-0.38f, -0.85f}, {-0.18f, -0.95f}}, -0.06f,
                                    0.06f);
        m.box({0, -0.62f, -0.36f}, {0.26f, 0.025f, 0.42f}).box({0, -0.1f, -0.03f}, {0.26f, 0.3f, 0.16f});
    });
    return mesh;
}

MeshPtr paddle_wheel_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        // Each paddle spans 0.66 to 1.0 from the axle, which makes the outer radius exactly 1, as
        // scaling by a wanted radius requires.
        m.color(0xc23a2b).radial(
            10,
            [&] {
                m.box({0, 0.83f, 0}, {1, 0.34f, 0.04f});
            },
            axis::right);
        m.mirrored([&] {
            m.color(white).torus({0.46f, 0, 0}, axis::right, 0.66f, 0.02f, 10, 3);
            // Five bars of 1.7 metres pass through the axle, making ten spokes of 0.85 that reach
            // into the ten paddles.
            m.color(0xc23a2b).radial(
                5,
                [&] {
                    m.box({0.46f, 0, 0}, {0.02f, 1.7f, 0.05f});
                },
                axis::right);
        });
        m.color(iron).cylinder({-0.56f, 0, 0}, {0.56f, 0, 0}, 0.07f, 6);
    });
    return mesh;
}

MeshPtr rod_holder_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        m.color(steel).cylinder({0, -0.08f, 0}, {0, 0.22f, 0}, 0.032f, 6);
        m.color(rubber).cylinder({0, 0.22f, 0}, {0, 0.245f, 0}, 0.038f, 6);
    });
    return mesh;
}

MeshPtr downrigger_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        m.color(iron).box({0, 0.07f, 0}, {0.14f, 0.14f, 0.2f}).cylinder({-0.05f, 0.2f, 0}, {0.05f, 0.2f, 0}, 0.1f, 8);
        m.sphere({0, 0.02f, 0.8f}, 0.06f, 6);
        m.color(steel)
            .tube({{0, 0.15f, 0}, {0, 0.3f, 0.8f}}, 0.015f, 4)
            .tube({{0, 0.3f, 0.8f}, {0, 0, 0.8f}}, 0.005f, 3);
    });
    return mesh;
}

MeshPtr lamp_mesh(Color glass) {
    return make_mesh([glass](MeshBuilder& m) { m.color(glass).box(Vec3{0}, Vec3{0.11f}); });
}

}  // namespace brinehold
