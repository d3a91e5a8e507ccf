/*
 * Puts a boat into a berth and keeps the berth's state in step with it. load_boat links berth and
 * boat both ways, moves the boat and then works out the state. dock does this for the current
 * boat, after ending the voyage and before saving. The state that load_metadata derives is what
 * load_state turns into an icon.
 */
#include "game/boat/boat_point.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/widgets/widgets.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/rig_boat_controls.h"
#include "game/boat/sensor_dock.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void boat_point::on_create() { sensor_dock->boat_point = this; }

void boat_point::load_boat(brinehold::boat& docked) {
    boat = docked;
    docked.boat_point = this;
    reposition_boat();
    load_metadata();
}

void boat_point::load_metadata() {
    if (index == -1) return;
    if (pier) pier->set_shown(!locked);
    // A boat outranks the lock, so a locked berth that holds one still counts as docked.
    if (boat)
        boat_point_state = boat_point_state::docked;
    else
        boat_point_state = locked ? boat_point_state::locked : boat_point_state::empty;
}

void boat_point::reposition_boat() {
    if (!boat) return;
    // The sensor goes off and the body is stopped before the boat is moved, so that it does not
    // bring its speed into the berth.
    sensor_dock->turn_off();
    boat->rb->stop();
    boat->object().set_position(object().position());
    boat->object().set_rotation(object().rotation());
    GameManager::instance->rig_boat_controls->reset_physics();
}

void boat_point::dock() {
    GameManager& game = *GameManager::instance;
    ui_hud& hud = *ui_hud::instance;
    brinehold::boat& arriving = *game.current_boat;

    hud.overlay->black_flash();
    game.player_avatar->turn_off();
    hud.boat_controls->close_notification();
    hud.boat_controls->force_throttle(0);
    arriving.stop_engine();
    arriving.deployed = arriving.driving = false;
    game.current_marina = marina;
    game.current_boat_point = this;
    load_boat(arriving);

    arriving.cancel_trolling();
    // Must follow load_boat, which moves the boat; otherwise the sensor would stay where the boat
    // came in.
    arriving.cull_sensor->object().set_position(arriving.object().position());
    arriving.cull_sensor->object().set_parent(game.cull_sensors);
    arriving.flush_inventory();
    if (arriving.gear_equipped(gear_type::insurance)) {
        AudioManager::instance->Play("fx_power_drill");
        arriving.repair();
    }
    arriving.show();
    // Saved after the inventory flush and any insurance repair, so that the save holds their
    // results.
    SaveManager::instance->save_progress();
    hud.switch_menu(menu_state::dock);
}

void boat_point::load_state(Image& image) const {
    const ui_hud& hud = *ui_hud::instance;
    switch (boat_point_state) {
        case boat_point_state::locked: image.sprite = hud.icon_boat_point_locked; break;
        case boat_point_state::empty: image.sprite = hud.icon_boat_point_empty; break;
        case boat_point_state::docked: image.sprite = hud.icon_boat_point_docked; break;
        case boat_point_state::auto_soak: image.sprite = hud.icon_boat_point_auto_soak; break;
        case boat_point_state::auto_soak_finished: image.sprite = hud.icon_boat_point_auto_soak_finished; break;
    }
}

}  // namespace brinehold
