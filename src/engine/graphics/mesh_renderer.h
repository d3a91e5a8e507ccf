#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace brinehold {

/// A wave that runs down a body from its head (+z) to its tail and moves it in x: a swimming fish.
struct Sway {
    /// How far the tail swings to each side, as a share of the body's length. 0 is still.
    float amplitude = 0;
    /// In beats; advance it to swim.
    float phase = 0;
    /// How many waves lie along the body.
    float waves = 0.8f;
    /// The way that it swings; up for a flatfish or a whale.
    Vec3 direction = axis::right;
};

/// Draws a mesh at its object: `object.add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Drawable {
public:
    static constexpr Kind kind = Kind::mesh;

    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr material = plain_material());
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slot_materials);

    MeshPtr mesh;
    /// One for each slot of the mesh; a slot beyond the last uses the last.
    std::vector<MaterialPtr> materials;
    /// Not drawn from farther than this, in metres; 0 for no limit. Anything smaller than a pixel is dropped anyway.
    float draw_distance = 0;
    Sway sway;

    const MaterialPtr& material(std::size_t slot = 0) const;
    void set_material(MaterialPtr material, std::size_t slot = 0);
    /// The slot's material, copied first if anything else holds it: the way to tint one object.
    Material& own_material(std::size_t slot = 0);

    /// In the world, as things stand now, whether or not it is live.
    virtual Bounds bounds() const;

    /// Makes the mesh follow a chain of objects, each vertex going with the two that it lies between now: a rod.
    void bind_joints(Refs<Object> joints);

    /// From now on its object's components get `on_became_visible` and `on_became_invisible`, as it enters the view of
    /// any live camera and leaves the view of all. Disabling or deactivating it makes it invisible at once.
    void report_visibility();
    /// As last reported.
    bool visible() const { return visible_; }

    /// The mesh as it is to be drawn from `distance` away, bent and swayed. May be none. Terrain is coarser far off.
    virtual MeshPtr mesh_to_draw(float distance);

    void on_enable() override;
    void on_disable() override;

private:
    friend class Graphics;
    struct Joint {
        Ref<Object> object;
        /// In the renderer's own space, when it was bound.
        Mat4 rest;
    };

    void set_visible(bool visible);
    void bend(Geometry& geometry) const;

    std::vector<Joint> joints_;
    MeshPtr posed_;
    bool reports_visibility_ = false, visible_ = false;
};

/// A new child of `parent` that draws `mesh`.
MeshRenderer& add_model(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material = plain_material(),
                        Vec3 local_position = Vec3{0});

}  // namespace brinehold
