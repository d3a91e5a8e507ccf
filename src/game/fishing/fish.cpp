#include "game/fishing/fish.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_context.h"

namespace brinehold {

using namespace angling;

namespace {

/// How hard a fish thrashes on the landing tool.
constexpr float landed_animation_speed = 3;

/// Hangs `model` from `tool` by its `hold` point, and takes the two of them to `place`.
void hang(Object& model, Object& hold, Object& tool, Object& place) {
    tool.show();
    // The place's own scale may be in the middle of an animation, so the two meet where there is none.
    tool.set_parent(nullptr);
    tool.set_local_scale(1);
    tool.set_position(hold.position());
    tool.set_rotation(hold.rotation());
    model.set_parent(tool);
    tool.attach_to(place);
}

}  // namespace

void fish::set_tint(Color tint) {
    for (const MaterialPtr& material : mesh_renderer->materials) material->color = tint;
}

void fish::attach_fish_pivot() {
    set_tint(Color::white);
    load_aquarium();
}

void fish::load_aquarium() {
    show();
    object().attach_to(*rod_rig().fish_pivot);
    object().set_local_scale(spot().fish_data.scale);
}

void fish::gaff() {
    rig_fishing& rig = rod_rig();
    const handline_fishing_data& caught = spot().fish_data;
    show();
    anim->speed = landed_animation_speed;
    for (const Ref<Object>& tool : {rig.gripper_hook_point, rig.gaff_hook_point, rig.gaff_side_hook_point})
        tool->hide();

    if (caught.category <= fish_size::medium)
        hang(object(), *gripper_hook_point, *rig.gripper_hook_point, *rig.gripper_snap_point);
    else if (gaff_side_hook_point)
        hang(object(), *gaff_side_hook_point, *rig.gaff_side_hook_point, *rig.gaff_side_snap_point);
    else
        hang(object(), *gaff_hook_point, *rig.gaff_hook_point, *rig.gaff_snap_point);

    if (caught.metadata->is_shark)
        rig.disable_gaff();
    else
        rig.enable_gaff();
}

}  // namespace brinehold
