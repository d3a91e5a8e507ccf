/*
 * Picks the mesh and materials to draw, and tells the object when it comes into view or leaves it.
 * A still mesh is handed out as it is; one with joints or sway is copied into `posed_`, bent and
 * then swayed. `bind_joints` records the pose that counts as rest, and later bending is measured
 * from it. Visibility is reported through a watch list in `Graphics`, joined and left as the
 * renderer is enabled and disabled.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/graphics.h"

namespace brinehold {
namespace {

// `aft` runs from 0 at the greatest z to 1 at the least. Amplitude is in body lengths: 0.1 on a
// body 2 long swings up to 0.2 at the tail and 0.12 of that, 0.024, at the head. A rising phase
// moves the wave aft.
void apply_sway(Geometry& geometry, const Bounds& body, const Sway& sway) {
    const float length = body.size().z;
    if (length <= 0) return;
    const auto swing = [&](float aft) {
        constexpr float at_the_head = 0.12f;
        return sway.amplitude * lerp(at_the_head, 1, aft * aft) * std::sin(2 * pi * (sway.phase - sway.waves * aft));
    };
    for (Vertex& vertex : geometry.vertices) {
        constexpr float step = 0.01f;
        const float aft = (body.max.z - vertex.position.z) / length;
        // The shift gained per unit of z, in which the length cancels out. The normal leans by it,
        // as under a shear.
        const float slope = (swing(aft - step) - swing(aft)) / step;
        vertex.position += sway.direction * (swing(aft) * length);
        vertex.normal.z -= slope * glm::dot(vertex.normal, sway.direction);
    }
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material)
    : MeshRenderer(std::move(shape), std::vector{std::move(material)}) {}

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slot_materials)
    : Drawable(kind), mesh(std::move(shape)), materials(std::move(slot_materials)) {}

const MaterialPtr& MeshRenderer::material(std::size_t slot) const {
    if (materials.empty()) return plain_material();
    const MaterialPtr& chosen = materials[std::min(slot, materials.size() - 1)];
    return chosen ? chosen : plain_material();
}

void MeshRenderer::set_material(MaterialPtr material, std::size_t slot) {
    // The new slots take the material they were already showing: setting B at slot 3 of {A} gives
    // {A, A, A, B}.
    if (slot >= materials.size()) materials.resize(slot + 1, MaterialPtr(this->material(slot)));
    materials[slot] = std::move(material);
}

Material& MeshRenderer::own_material(std::size_t slot) {
    // A count other than 1 means that the material is shared or, at 0, that the slot is empty.
    if (slot >= materials.size() || materials[slot].use_count() != 1) set_material(material(slot)->copy(), slot);
    return *materials[slot];
}

Bounds MeshRenderer::bounds() const {
    Bounds box = (mesh ? mesh->bounds() : Bounds{}).transformed(object().world_matrix());
    for (const Joint& joint : joints_)
        if (joint.object) box.include(joint.object->position());
    return box;
}

// The joints must be listed in order along the chain and stand in the pose that fits the unbent
// mesh. With fewer than 2, nothing bends.
void MeshRenderer::bind_joints(Refs<Object> joints) {
    const Mat4 to_local = glm::inverse(object().world_matrix());
    joints_.clear();
    for (const Ref<Object>& joint : joints) joints_.push_back({joint, to_local * joint->world_matrix()});
}

void MeshRenderer::bend(Geometry& geometry) const {
    const Mat4 to_local = glm::inverse(object().world_matrix());
    const Vec3 chain = joints_.back().rest[3] - joints_.front().rest[3];
    std::vector<Mat4> moves;
    std::vector<float> stations;
    for (const Joint& joint : joints_) {
        // Undoes the rest pose and applies the present one, so a joint that has not moved within
        // this object gives the identity.
        moves.push_back(joint.object ? to_local * joint.object->world_matrix() * glm::inverse(joint.rest) : Mat4{1});
        stations.push_back(glm::dot(Vec3{joint.rest[3]}, chain));
    }
    for (Vertex& vertex : geometry.vertices) {
        const float station = glm::dot(vertex.position, chain);
        // The search skips the first and last stations so that `after - 1` and `after` both exist.
        // With stations 0, 2 and 4, a vertex at 3 gets 2 and blends the last two joints half and
        // half.
        const auto after =
            std::size_t(std::lower_bound(stations.begin() + 1, stations.end() - 1, station) - stations.begin());
        const float share = inverse_lerp(stations[after - 1], stations[after], station);
        const Mat4 move = moves[after - 1] * (1 - share) + moves[after] * share;
        vertex.position = move * Vec4{vertex.position, 1};
        vertex.normal = move * Vec4{vertex.normal, 0};
    }
}

MeshPtr MeshRenderer::mesh_to_draw(float /*distance*/) {
    const bool jointed = joints_.size() >= 2;
    if (!mesh || (!jointed && sway.amplitude == 0)) return mesh;
    if (!posed_) posed_ = std::make_shared<Mesh>(Geometry{});
    Geometry& posed = posed_->edit();
    // Starts again from the resting shape, or the bends would add up from call to call.
    posed = mesh->geometry();
    if (jointed) bend(posed);
    if (sway.amplitude != 0) apply_sway(posed, mesh->bounds(), sway);
    return posed_;
}

void MeshRenderer::report_visibility() {
    // Joins the list once, however often this is called. If the renderer is not live yet,
    // `on_enable` adds it later.
    if (!std::exchange(reports_visibility_, true) && live()) scene().system<Graphics>().watched_.push_back(this);
}

void MeshRenderer::set_visible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        object().send(visible ? &Component::on_became_visible : &Component::on_became_invisible);
}

void MeshRenderer::on_enable() {
    Drawable::on_enable();
    if (reports_visibility_) scene().system<Graphics>().watched_.push_back(this);
}

void MeshRenderer::on_disable() {
    Drawable::on_disable();
    if (!reports_visibility_) return;
    std::erase(scene().system<Graphics>().watched_, Ref(this));
    // Once off the list it is no longer watched, so a visible renderer reports its disappearance
    // here.
    set_visible(false);
}

MeshRenderer& add_model(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 local_position) {
    return parent.add_child(std::move(name), local_position).add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace brinehold
