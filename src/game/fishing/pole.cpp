/*
 * Bends a rod's joints to follow the rig's bend body. load_local_data records the straight pose
 * once, update_deflection measures the tip's displacement, and bend() spreads it over the joints,
 * starting from the recorded pose each time so that errors do not pile up.
 */
#include "game/fishing/pole.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"

namespace brinehold {

void pole::load_local_data() {
    fishing_prop::load_local_data();
    // A second call would append the joints again and break the match between the lists.
    if (!rod_w_ratio.empty()) return;

    const float reach = glm::length(joints.back()->local_position());
    for (const Ref<Object>& joint : joints) {
        original_positions.push_back(joint->local_position());
        original_radius.push_back(glm::length(joint->local_position()));
        rod_w_ratio.push_back(cantilever_share(original_radius.back(), reach));
    }
}

void pole::load(const fishing_gear_profile& profile) {
    MeshRenderer& blank = *material_groups.at(0).skinned_mesh_renderer;
    // The blank takes one colour per slot, so a profile with fewer than two colours throws here.
    for (std::size_t slot : {0, 1}) blank.own_material(slot).color = profile.colors.at(slot);
}

void pole::update_deflection() {
    const rig_fishing& rig = angling::rod_rig();
    if (length == 6) rod_delta = rig.bend_rb_pole_6->position() - rig.normal_pole_6->position();
    if (length == 9) rod_delta = rig.bend_rb_pole_9->position() - rig.normal_pole_9->position();
    if (length == 12) rod_delta = rig.bend_rb_pole_12->position() - rig.normal_pole_12->position();
    bend();
}

void pole::bend() {
    const Vec3 up = -object().forward();
    // The rest positions are local to the joints' root, so the world displacement is turned into
    // that space first.
    const Vec3 local_delta = glm::inverse(joints.front()->parent()->rotation()) * rod_delta;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Each joint keeps its distance from the butt, so the rod bends without stretching.
        const Vec3 pulled = original_positions[i] + local_delta * rod_w_ratio[i];
        joints[i]->set_local_position(normalized(pulled) * original_radius[i]);
        // A joint can be aimed only after the next one is placed, hence the step back by one.
        if (i > 0) joints[i - 1]->look_at(joints[i]->position(), up);
    }
    // The tip has no next joint to face and copies its neighbour's rotation, so a rod needs at
    // least two joints.
    joints.back()->set_local_rotation(joints.at(joints.size() - 2)->local_rotation());
}

}  // namespace brinehold
