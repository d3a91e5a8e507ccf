#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// The options page. `toggle_*` steps a setting on; `update_*` writes its label and applies it.
/// The values are the player's, and are saved on leaving the page.
class settings : public Component {
public:
    Ref<Text> quality, time_of_day, gender, sound, vibrate, controls, draw_distance, light_settings, seagulls;
    Ref<Text> aa_mode, measurements, screenshot_mode, waves_mode, music_mode, ao_mode;

    void update_all();
    void update_quality_level();
    void update_sound();
    void update_time_of_day();
    void update_vibrate();
    void update_controls();
    void update_draw_distance();
    void update_seagulls();
    void update_light_settings();
    void update_measurements();
    void update_screenshot_mode();
    void update_gender();
    void update_wave_mode();
    void update_music();
    void update_aa();
    void update_ao();

    void toggle_quality();
    void toggle_sound();
    void toggle_time_of_day();
    void toggle_vibrate();
    void toggle_controls();
    void toggle_draw_distance();
    void toggle_seagulls();
    void toggle_light_settings();
    void toggle_measurements();
    void toggle_screenshot_mode();
    void toggle_gender();
    void toggle_wave_mode();
    void toggle_music();
    void toggle_aa();
    void toggle_ao();
    void toggle_cloud_save();

    void social_callback() {}
};

}  // namespace brinehold
