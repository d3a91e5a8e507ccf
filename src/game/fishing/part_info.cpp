/*
 * Labels one part of the rig in the tacklebox. load_metadata decides whether the part counts as
 * present, fills in the text and picks a target, and on_late_update keeps the circle and the
 * line's end on that target's screen position.
 */
#include "game/fishing/part_info.h"

#include <cmath>

#include "engine/base/whole_numbers.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widgets.h"
#include "game/boat/map.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_prop.h"

namespace brinehold {
namespace {

Ref<Object> point_on_rig(tacklebox_menu part, const fishing_profile& profile) {
    const rig_fishing& rig = angling::rod_rig();
    switch (part) {
        case tacklebox_menu::rod: return rig.fishing_pole_root;
        case tacklebox_menu::reel: return profile.reel ? profile.reel->line_spool : nullptr;
        case tacklebox_menu::lure: return rig.lure_prop_static;
        default: return rig.static_lure_pt;
    }
}

}  // namespace

void part_info::load_metadata(const fishing_profile& profile) {
    const TacklePtr part = profile.get_data(type);
    // A reel that fails the compatibility check is shown as missing.
    const bool present = part && (type != tacklebox_menu::reel || profile.check_compatibility(*part));
    info->set_shown(present);
    // Bait may be absent without raising the mark.
    exclamation->set_shown(!present && type != tacklebox_menu::bait);
    target = present ? point_on_rig(type, profile) : nullptr;
    // A present part can still lack a point on the rig, such as a reel with no model; its text
    // then shows without line or circle.
    line->set_shown(bool(target));
    circle->set_shown(bool(target));
    if (!present) return;

    title->text = part->get_title();
    star_rating->sprite = ui_hud::instance->get_star(part->profile->star_rating);
    // Rounded down, so a health of 0.999 reads 99% and only an undamaged part reads 100%.
    percentage->text = std::to_string(floor_whole(part->health * 100)) + "%";
    percentage->set_shown(type != tacklebox_menu::lure);
}

void part_info::on_late_update() {
    if (!target) return;
    const Camera& camera = cam_override ? *cam_override : *GameManager::instance->map->camera_map;
    const Vec3 projected = camera.world_to_screen(target->position());
    // A point behind the camera projects mirrored, so its sign is turned back.
    const Vec2 pixel = projected.z < 0 ? -Vec2{projected} : Vec2{projected};
    circle->set_screen_position(pixel);
    line->points.at(1) = line->rect().screen_to_local(pixel);
}

}  // namespace brinehold
