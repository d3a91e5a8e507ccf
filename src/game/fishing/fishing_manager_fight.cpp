/*
 * Runs a catch from the first bite to the end of the fight, as routines that share the manager's
 * flags. ping_fish_query picks a line and starts fish_bite_routine, which moves the rig to that
 * spot and either strikes at once or, for a "j" or "k" hook, nibbles and then opens the chance to
 * set the hook. If that chance passes without a strike, the bite just ends. strike replaces the
 * bite routine with fish_battle_routine, which switches the fish between sprint and rest.
 */
#include "engine/physics/body.h"
#include "engine/scene/animator.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/core/metadata.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/lure_trolling.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

using namespace angling;

namespace {

/// The seconds that the nibbling lasts, and then the chance to set the hook.
float draw_phase_seconds() { return rng().range(0.618f, 2.4f); }
constexpr float seconds_between_tugs = 0.618f;

/// Jerks the lure down by `speed` metres a second.
void tug_lure(float speed) {
    // Multiplying by the mass makes a tug equally fast for a light and a heavy lure: at speed 1, a
    // mass of 0.2 gets an impulse of 0.2.
    Body& lure = *rod_rig().rb_lure_active;
    lure.add_impulse_at(-axis::up * lure.mass * speed, rod_rig().lure_pt->position());
}

/// Where a spot's lure is, if it is in the water.
std::optional<Vec3> lure_position(const fishing_profile& candidate) {
    // A trolled line can get a bite while the rig is elsewhere; a hand line only on the reeling
    // screen and at the rig's own spot.
    if (candidate.trolling && candidate.lure_trolling) return candidate.lure_trolling->object().position();
    if (on_screen(menu_state::fishing_reel) && candidate.is_current())
        return rod_rig().rb_lure_active->object().position();
    return std::nullopt;
}

}  // namespace

void FishingManager::ping_fish_query() {
    // This is a copy, so the shuffle leaves the boat's own order of spots alone.
    std::vector<ProfilePtr> spots = GameManager::instance->current_boat->fishing_spots;
    const int count = int(spots.size());
    for (int i = 0; i < count; ++i) std::swap(spots[i], spots[rng().range(i, count)]);

    for (const ProfilePtr& candidate : spots) {
        const std::optional<Vec3> position = lure_position(*candidate);
        if (!position || !ZoneManager::instance->grab_fish(*position, *candidate)) continue;

        fish_bite_handle.stop();
        fish_biting = fish_on = false;
        controls().bob->play("idle");
        fish_bite_handle = start_routine(fish_bite_routine(candidate));
        return;
    }
}

Routine FishingManager::fish_bite_routine(ProfilePtr bitten) {
    rig_fishing& rig = rod_rig();
    const bool trolled = bitten->trolling;
    if (!rig.shown()) rig.open();
    if (!bitten->is_current()) rig.switch_fishing_spot(bitten);
    if (trolled) rig.load_active_lure();

    ui_hud::instance->switch_menu(menu_state::fishing_reel);
    controls().exclamation->hide();
    controls().bob->play("idle");
    fish_biting = fish_hooked = false;
    current_fish = get_fish(bitten->fish_data.metadata->id);
    if (current_fish) current_fish->attach_fish_pivot();

    const std::string& hook = bitten->data_lure->metadata->flag;
    if (trolled || (hook != "j" && hook != "k")) {
        start_fish_battle();
        co_return;
    }
    co_await nibble();
    co_await offer_hook_set();
}

Routine FishingManager::nibble() {
    fish_biting = true;
    controls().bob->play("biting");
    controls().exclamation->show();
    controls().exclamation_instructions->text = "Wait";

    float pause = 0;
    // Each tug is as strong as the pause before it was long, so the first has no force. With 1.5
    // seconds drawn and pauses of 0.6, 0.5 and 0.7, the tugs are 0, 0.6 and 0.5, and the phase
    // ends after 1.8 seconds, since the last pause runs out in full.
    for (float left = draw_phase_seconds(); left > 0; left -= pause) {
        tug_lure(pause);
        pause = rng().range(0.24f, 1.0f);
        co_await wait_seconds(pause);
    }
    fish_biting = false;
}

Routine FishingManager::offer_hook_set() {
    fish_hooked = true;
    controls().exclamation_instructions->text = "Tilt back to set hook";
    controls().bob->play("hooked");

    // The chance lasts a whole number of tugs: a draw of 2.0 counts down 2.0, 1.382, 0.764, 0.146,
    // which makes four tugs and about 2.47 seconds.
    for (float left = draw_phase_seconds(); left > 0; left -= seconds_between_tugs) {
        if (SaveManager::instance->vibrate) current_platform().device->vibrate();
        tug_lure(1);
        co_await wait_seconds(seconds_between_tugs);
    }
    fish_hooked = false;
}

void FishingManager::strike(const std::string& notice) {
    ui_hud::instance->overlay->explode(notice);
    play("fx_fish_on");
    AudioManager::instance->vo("strike");
    controls().bob->hide();
    controls().fish_compass->show();
    controls().button_troll->hide();
    controls().exclamation->hide();
    for (const TacklePtr& part : {spot().data_rod, spot().data_reel, spot().data_lure, spot().data_line})
        part->deteriorate();

    // A strike can come while the hook is still on offer or an older battle is running; both must
    // end, or two routines would drive the same fish.
    fish_bite_handle.stop();
    fish_battle_handle.stop();
    fish_biting = false;
    fish_on = true;
    fish_battle_handle = start_routine(fish_battle_routine());
}

// With `waves` at 2, a sprint that ends clear of the boat leaves 1 and the fish rests; coming near
// sets off another, which leaves 0. From then on it only rests, though the loop keeps running
// until the handle is stopped. A sprint that ends near the boat costs nothing and is followed by
// another.
Routine FishingManager::fish_battle_routine() {
    set_pace(true);
    while (true) {
        co_await wait_seconds(fish_wait_time);
        handline_fishing_data& hooked = spot().fish_data;
        const bool near_boat = rod_rig().distance < float(hooked.distance_trigger);
        if (!fish_sprinting) {
            if (hooked.waves > 0 && near_boat) set_pace(true);
        } else if (hooked.waves < 0) {
            set_pace(false);
            co_return;
        } else {
            // Only a sprint that has carried it clear of the boat tires it.
            if (!near_boat) --hooked.waves;
            set_pace(near_boat);
        }
    }
}

// Change pace through here: fish_sprint and fish_rest alone leave the flag and the waiting time
// that the battle loop reads untouched.
void FishingManager::set_pace(bool sprinting) {
    fish_sprinting = sprinting;
    if (sprinting)
        fish_sprint();
    else
        fish_rest();
    fish_wait_time = rng().range(2.4f, 5.2f);
}

void FishingManager::fish_sprint() {
    rod_rig().fish_pivot->show();
    if (current_fish) current_fish->anim->speed = 10;
    fish_speed = rng().range(5.0f, 8.0f);
    fish_angle = float(rng().range(-45, 45));
    fish_audio->pitch = rng().range(1.15f, 1.35f);
    fish_audio->volume = 1;
}

void FishingManager::fish_rest() {
    rod_rig().fish_pivot->show();
    if (current_fish) current_fish->anim->speed = 5;
    fish_speed = rng().range(2.0f, 3.0f);
    fish_angle = float(rng().range(-90, 90));
    fish_audio->pitch = rng().range(0.65f, 0.72f);
    fish_audio->volume = 0.6f;
}

// Leaves `current_fish` in place; the results still read it.
void FishingManager::stop() {
    fish_bite_handle.stop();
    fish_battle_handle.stop();
    fish_biting = fish_hooked = fish_on = false;
}

}  // namespace brinehold
