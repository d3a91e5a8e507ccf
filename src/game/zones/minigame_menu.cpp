/*
 * Runs a spinning wheel whose speed fills a progress bar, and pays out when the bar is full.
 * load_metadata resets the wheel and must run before each round; the first tap sets it going, and
 * later taps are judged by the cursor's angle. on_update does nothing while primed is set, which
 * holds both before the first tap and after the finish. A full bar and the auto-complete button
 * both end in finish, whose routine repairs the engine or hauls the gear and then returns to the
 * boat menu.
 */
#include "game/zones/minigame_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

constexpr float least_speed = 40, starting_speed = 160, top_speed = 360;
/// A hit gains this once, and again for perfect timing; a miss loses it.
constexpr float speed_per_tap = 80;
/// The share of its speed that the wheel loses each second.
constexpr float friction = 0.36f;
/// The speed above the least at which the wheel glows its brightest.
constexpr float glow_range = 300;
// How fast stage_lerp closes on its target, per second.
constexpr float glow_rate = 1.618f;
// Both are in percentage points of bonus_value.
constexpr int miss_penalty = 5, worst_bonus = -20;
constexpr float finish_seconds = 1.618f;
constexpr float spark_scale = 3;

float angle_of(const Rect& rect) { return rect.object().local_euler().z; }

void set_angle(Rect& rect, float angle) { rect.object().set_local_euler({0, 0, angle}); }

boat& current_boat() { return *GameManager::instance->current_boat; }

}  // namespace

// Takes the shorter way round to the top. With a spread of 40, an angle of 350 is 10 degrees off
// and scores 0.75, 20 scores 0.5, and 40 or more off scores 0.
float tap_accuracy(float angle, float angle_spread) {
    return std::max(0.0f, 1 - std::min(angle, 360 - angle) / angle_spread);
}

void minigame_menu::load_metadata() {
    primed = true;
    finishing_ = false;
    current_speed = current_fill = stage_lerp = 0;
    bonus_value = 0;
    set_angle(*cursor_rt, 0);
    set_angle(*gear_rt, 0);
    gear_anim->set_float("stage", 0);
    prompt->text = "TAP ANYWHERE";
    show_progress();
    show_bonus();
    cursor_rt->show();
    button_pull->show();
    hit_range->set_fill(angle_spread / 360);
    set_angle(*hit_range_rt, angle_spread * 0.5f);

    const ui_hud& hud = *ui_hud::instance;
    hud.boat_controls->force_throttle(0);
    const bool repair = minigame_type == minigame_type::repair;
    // A repair has no pin, so hauled_pin_ may only be used for the other types.
    hauled_pin_ = repair ? nullptr : hud.boat_controls->gear_pin;
    icon->sprite = repair ? hud.icon_repair : hauled_pin_->gear_data->metadata_gear->icon;
    // A repair never calls haul, so its bonus would count for nothing and is not shown.
    bonus->set_shown(!repair);
    bonus_delta = repair ? 0 : int(std::ceil(std::min(1.0f, 2 * current_boat().crew_speed_modifier)));
}

void minigame_menu::toggle_pull() {
    // finish sets primed again, so without this check a tap during the closing routine would start
    // the wheel anew.
    if (finishing_) return;
    // The first tap only starts the wheel; its timing is not judged.
    if (primed) {
        primed = false;
        return spin_up(starting_speed);
    }
    if (const float accuracy = tap_accuracy(angle_of(*cursor_rt), angle_spread); accuracy > 0) {
        // At speed 200 an accuracy of 0.75 gives 200 + 60 + 80 = 340. From 250 the same tap would
        // give 390 and is held at 360.
        spin_up(std::min(current_speed + accuracy * speed_per_tap + speed_per_tap, top_speed));
        bonus_value += bonus_delta;
    } else {
        // This can fall below the least speed; the next update lifts it back to 40.
        current_speed -= speed_per_tap;
        // From -18 a miss leads to -20, not -23.
        bonus_value = std::max(bonus_value - miss_penalty, worst_bonus);
        outline_anim->restart("flash_red");
        AudioManager::instance->Play("fx_error");
    }
    show_bonus();
}

void minigame_menu::spin_up(float speed) {
    current_speed = speed;
    outline_anim->restart("flash_green");
    AudioManager::instance->Play("fx_power_drill", current_speed / top_speed * 0.4f + 0.8f);
    current_boat().impulse(current_boat().pt_engine, spark_scale);
}

void minigame_menu::show_bonus() {
    // A negative number brings its own sign, so only a gain needs one added: 3 shows as "+3%", -5
    // as "-5%" and 0 as nothing.
    bonus->text = bonus_value == 0 ? "" : (bonus_value > 0 ? "+" : "") + std::to_string(bonus_value) + "%";
    bonus->color = bonus_value < 0 ? Color::red : Color::green;
}

void minigame_menu::show_progress() {
    progress_bar->set_fill(current_fill);
    // The icon follows the fill read back from the bar, so at half full it stands at 225.
    icon_rt->position.x = progress_bar->fill() * bar_width;
}

void minigame_menu::on_update() {
    if (primed) return;
    const float dt = GameManager::deltaTime;
    // Friction takes a share of the speed, so a fast wheel loses more: 200 drops by 1.44 in 0.02
    // seconds. The floor keeps the wheel turning without taps.
    current_speed = std::max(current_speed - current_speed * friction * dt, least_speed);
    set_angle(*cursor_rt, angle_of(*cursor_rt) - current_speed * cursor_speed_modifer * dt);
    set_angle(*gear_rt, angle_of(*gear_rt) - current_speed * gear_speed_modifer * dt);
    // The target is 0 at speed 40, 0.5 at 190 and 1 from 340 upwards, and the glow eases towards
    // it.
    stage_lerp = lerp(stage_lerp, std::min((current_speed - least_speed) / glow_range, 1.0f), dt * glow_rate);
    gear_anim->set_float("stage", stage_lerp);

    current_fill += fill_rate * current_speed * dt;
    show_progress();
    if (current_fill >= 1) finish();
}

void minigame_menu::finish() {
    // Auto-complete can be pressed again while the routine waits; this keeps a second one from
    // hauling twice.
    if (finishing_) return;
    finishing_ = primed = true;
    start_routine(finish_routine());
}

Routine minigame_menu::finish_routine() {
    button_pull->hide();
    cursor_rt->hide();
    current_speed = 0;
    // Auto-complete can get here with the bar part full.
    current_fill = 1;
    show_progress();
    gear_anim->play("burst");
    prompt->text = "DONE!";
    const bool repair = minigame_type == minigame_type::repair;
    AudioManager::instance->Play(repair ? "fx_engine_start" : "fx_splash_emerge");
    if (repair) current_boat().repair_engine();

    co_await wait_seconds(finish_seconds);
    if (!repair) haul();
    ui_hud::instance->switch_menu(menu_state::boat);
}

void minigame_menu::haul() {
    // The bonus scales the soak payout: a modifier of 1.5 with a bonus of 10 gives 1.65, and a
    // bonus of -20 leaves 0.8 of it.
    const float modifier = hauled_pin_->calculate_payout_modifier() * (float(bonus_value) / 100 + 1);
    current_boat().pick_up_pin(*hauled_pin_, modifier, minigame_type == minigame_type::retrieve);
    ui_hud::instance->boat_controls->update_gear_display();
}

}  // namespace brinehold
