#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class pin;

enum class minigame_type { repair = 0, retrieve = 1, check = 2 };

/// How well a tap was timed with the cursor at `angle` degrees (0..360): 1 at the top, 0 for a miss.
float tap_accuracy(float angle, float angle_spread);

/// The winch wheel: well-timed taps speed up the repair of an engine or the haul of a line.
class minigame_menu : public Component {
public:
    /// The icon rides this far along the progress bar.
    static constexpr float bar_width = 450;

    /// Set by the helm before the screen opens.
    brinehold::minigame_type minigame_type = brinehold::minigame_type::repair;
    /// The caption of the auto-complete button. It never names a price, as the button is free.
    Ref<Text> auto_complete_cost;
    Ref<Text> prompt, bonus;
    /// State "burst" and parameter "stage", 0..1 with the speed.
    Ref<Animator> gear_anim;
    /// States "flash_green" and "flash_red".
    Ref<Animator> outline_anim;
    Ref<Rect> gear_rt, hit_range_rt, cursor_rt, icon_rt;
    Ref<Image> hit_range, progress_bar, icon;
    Ref<Object> button_pull;
    /// Degrees a second for each unit of speed.
    float gear_speed_modifer = 1, cursor_speed_modifer = 1;
    /// Of the bar, each second for each unit of speed.
    float fill_rate = 0;
    /// The hit arc, in degrees.
    float angle_spread = 0;
    float current_speed = 0, current_fill = 0, stage_lerp = 0;
    /// Percent of the catch: so far, and for each hit.
    int bonus_value = 0, bonus_delta = 0;
    /// The wheel stands still.
    bool primed = true;

    void load_metadata();
    void toggle_pull();
    void toggle_auto_complete() { finish(); }

    void on_update() override;

private:
    void finish();
    Routine finish_routine();
    void haul();
    void spin_up(float speed);
    void show_bonus();
    void show_progress();

    /// The gear that the screen was opened for; others may drift into reach meanwhile.
    Ref<pin> hauled_pin_;
    bool finishing_ = false;
};

}  // namespace brinehold
