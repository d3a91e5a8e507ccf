/*
 * Holds passes that prepare a scene by walking an object's direct children, and a probe that
 * samples the water each frame. The two boat passes skip children without a `boat`, while the zone
 * pass replaces every child it finds. The passes with an `editor_refresh` flag do nothing until it
 * is set.
 */
#include "game/core/scene_aids.h"

#include "engine/graphics/ocean.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/fishing/fishing_profile.h"

namespace brinehold {

void boat_editor_script::apply() {
    if (!editor_refresh) return;
    for (const Object* child : object().children()) {
        const boat* model = child->find<boat>();
        if (!model) continue;
        for (const ProfilePtr& spot : model->fishing_spots) spot->fishing_pivot->set_local_euler({0, -90, 0});
    }
}

void zone_editor_script::apply() {
    if (!editor_refresh) return;
    // Loops over a copy of the list, because each pass adds a zone to the same parent and destroys
    // a marker.
    for (Object* marker : std::vector(object().children())) {
        const Vec3 place = marker->position();
        scene().build([&] { zone_template(object()).set_position({place.x, 0, place.z}); });
        marker->destroy();
    }
}

void temp::apply() {
    for (const Object* child : object().children()) {
        boat* model = child->find<boat>();
        if (!model) continue;
        const auto match_hold = [model](float& min_quota, float& max_quota) {
            // A maximum of 0 means that the boat has no such quota, so it stays 0.
            if (max_quota == 0) return;
            min_quota = model->min_fish_storage;
            max_quota = model->max_fish_storage;
        };
        match_hold(model->min_fish_quota, model->max_fish_quota);
        match_hold(model->min_shellfish_quota, model->max_shellfish_quota);
        match_hold(model->min_crustacean_quota, model->max_crustacean_quota);
    }
}

void test::on_update() {
    const Vec3 here = object().position();
    result = ocean->height(here.x, here.z);
    projected_point->set_position({here.x, result, here.z});
}

}  // namespace brinehold
