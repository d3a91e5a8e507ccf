/*
 * Drives the strip of berths. Loading fills one circle per berth and marks the current one, and
 * each update works out from the camera's yaw which side of the pier is in view. That side decides
 * whether left means a lower or a higher index, so the arrows and the step both ask `neighbour`. A
 * step changes the shared `current_boat_point` and has the dock screen load again.
 */
#include "game/boat/dock_navigation.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/widgets/image.h"
#include "game/boat/boat_point.h"
#include "game/boat/dock.h"
#include "game/boat/marina.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

bool has_berth(int index) {
    return index >= 0 && index < std::ssize(GameManager::instance->current_marina->boat_points);
}

}  // namespace

void show_berth_states(const marina& place, const BerthImages& circles) {
    for (std::size_t i = 0; i < circles.size(); ++i) {
        Image& circle = **circles[i];
        circle.set_shown(i < place.boat_points.size());
        // Only a circle with a berth behind it is shown, so this test also keeps the index in
        // range.
        if (circle.shown()) place.boat_points[i]->load_state(circle);
    }
}

void dock_navigation::load_metadata() {
    const GameManager& game = *GameManager::instance;
    const marina& place = *game.current_marina;
    game.rig_camera->register_touchbox(touchbox);

    hud->set_shown(!place.port);
    show_berth_states(place, circles());
    // The berth's `index` is given out by `marina::load_metadata`, which has to run before this
    // for the right ring to show.
    for (int i = 0; const Ref<Image>* ring : rings()) (*ring)->set_shown(i++ == game.current_boat_point->index);
    face_camera();
}

void dock_navigation::on_update() {
    // `face_camera` dereferences the current berth, so nothing is done while there is none.
    if (GameManager::instance->current_boat_point) face_camera();
}

void dock_navigation::face_camera() {
    const GameManager& game = *GameManager::instance;
    const boat_point& berth = *game.current_boat_point;
    const float angle =
        game.rig_camera->vcam_freelook->horizontal.value + game.current_marina->object().euler().y + 180;
    const bool in_window = angle > berth.side_switch_min_angle && angle <= berth.side_switch_max_angle;
    // The flag says which side the window stands for: when it is false, an angle outside the
    // window counts as the front.
    front_side_facing = in_window == berth.side_switch_front_facing;

    button_left->set_shown(has_berth(neighbour(-1)));
    button_right->set_shown(has_berth(neighbour(1)));
}

int dock_navigation::neighbour(int side) const {
    const boat_point& berth = *GameManager::instance->current_boat_point;
    const int rightwards = berth.invert_index_increment ? -1 : 1;
    // At berth 2 without inversion, right is 3 when the two flags agree and 1 when they differ;
    // `invert_index_increment` swaps these.
    return berth.index + side * (berth.side_switch_front_facing == front_side_facing ? rightwards : -rightwards);
}

void dock_navigation::step(int side) {
    const int index = neighbour(side);
    // At the end of the pier the neighbour is -1 or one past the last berth, and the current berth
    // stays.
    if (!has_berth(index)) return;
    GameManager::instance->current_boat_point = GameManager::instance->current_marina->boat_points[index];
    ui_hud::instance->dock->load_metadata();
}

}  // namespace brinehold
