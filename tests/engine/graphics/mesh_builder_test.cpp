#include "engine/graphics/mesh_builder.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

void for_each_triangle(const Geometry& geometry, const auto& visit) {
    for (const auto& slot : geometry.slots)
        for (std::size_t i = 0; i < slot.size(); i += 3)
            visit(geometry.vertices[slot[i]], geometry.vertices[slot[i + 1]], geometry.vertices[slot[i + 2]]);
}

/// Negative if it is inside out. Measured from far off, so that a hole or a turned face shows.
float volume(const Geometry& geometry) {
    const Vec3 from{3, -4, 5};
    float sum = 0;
    for_each_triangle(geometry, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        sum += glm::dot(a.position - from, glm::cross(b.position - from, c.position - from)) / 6;
    });
    return sum;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline backwards(ell.rbegin(), ell.rend());
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> model;
        float volume;
    };
    // clang-format off
    const Case cases[]{
        {"box", [](MeshBuilder& m) { m.box({1, 1, 1}, {1, 2, 3}); }, 6},
        {"bevelled box", [](MeshBuilder& m) { m.bevelled_box(Vec3{0}, Vec3{2}, 0.2f); }, 7.563f},
        {"pyramid", [](MeshBuilder& m) { m.tapered_box(Vec3{0}, {2, 2}, {0, 0}, 3, {1, 0}); }, 4},
        {"upright beam", [](MeshBuilder& m) { m.beam(Vec3{0}, {0, 4, 0}, {0.5f, 1}); }, 2},
        {"cone", [](MeshBuilder& m) { m.cone({0, 3, 0}, Vec3{0}, 1, 0, 64); }, pi},
        {"sphere", [](MeshBuilder& m) { m.sphere({1, 0, 0}, 1, 64); }, 4 * pi / 3},
        {"torus", [](MeshBuilder& m) { m.torus(Vec3{0}, axis::right, 2, 0.5f, 48, 48); }, pi * pi},
        {"lathe from the top", [](MeshBuilder& m) { m.lathe({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 64); }, pi},
        {"concave outline", [&](MeshBuilder& m) { m.extrude(ell, 0, 2); }, 6},
        {"backwards outline", [&](MeshBuilder& m) { m.extrude_x(backwards, 2, 0); }, 6},
        {"mirrored", [&](MeshBuilder& m) { m.mirrored([&] { m.extrude_y(ell, 0, 1); }); }, 6},
        {"inside out", [](MeshBuilder& m) { m.inside_out([&] { m.box(Vec3{0}, Vec3{1}); }); }, -1},
        {"mirrored copy", [](MeshBuilder& m) { m.mirrored([&] { m.add(*MeshBuilder().box(Vec3{1}, Vec3{1}).build()); }); }, 2},
    };
    // clang-format on
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        const MeshPtr mesh = make_mesh(shape.model);
        EXPECT_NEAR(volume(mesh->geometry()), shape.volume, std::abs(shape.volume) * 0.01f);
        for_each_triangle(mesh->geometry(), [](const Vertex& a, const Vertex& b, const Vertex& c) {
            ASSERT_GT(glm::dot(a.normal, glm::cross(b.position - a.position, c.position - a.position)), 0);
        });
    }
}

TEST(MeshBuilder, ACylinderIsRoundAtTheSideAndSharpAtTheRim) {
    const MeshPtr mesh = MeshBuilder().cylinder(Vec3{0}, axis::up, 1, 6).build();
    for (const Vertex& vertex : mesh->vertices()) {
        const Vec3 outward{vertex.position.x, 0, vertex.position.z};
        EXPECT_NEAR(std::max(glm::dot(vertex.normal, outward), std::abs(vertex.normal.y)), 1, 1e-4f);
    }
}

TEST(MeshBuilder, APlacedPartLeavesThePenAsItWas) {
    MeshBuilder m;
    m.color(Color::red).at({5, 0, 0}, [&] { m.color(Color::blue).slot(1).box(Vec3{0}, Vec3{1}); });
    const MeshPtr mesh = m.box(Vec3{0}, Vec3{1}).build();
    for (const std::size_t slot : {0u, 1u}) {
        const Vertex& vertex = mesh->vertices()[mesh->geometry().slots.at(slot).front()];
        EXPECT_EQ(vertex.color, slot == 0 ? Color::red : Color::blue);
        EXPECT_NEAR(vertex.position.x, slot == 0 ? 0 : 5, 0.51f);
    }
}

}  // namespace
}  // namespace brinehold
