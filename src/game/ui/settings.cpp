/*
 * Steps the player's options and puts them into effect. Apart from toggle_cloud_save, which just
 * sends a message, a toggle function changes the value held by player() and then calls its update
 * function. That one reads the value back, writes the label and, for many settings, passes the
 * choice on to the camera, audio, graphics or game. Options with several values go through a
 * Choices table, which ties a stored number to its label.
 */
#include "game/ui/settings.h"

#include <array>
#include <span>

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/widgets/text.h"
#include "game/boat/avatar.h"
#include "game/boat/boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

/// The labels of a setting that steps through several values.
struct Choices {
    // A view of one of the constexpr arrays below, which last for the whole run.
    std::span<const char* const> labels;
    /// The value of the first label.
    int first = 0;

    // With first = -1 and 5 labels, 3 is in range because 3 - (-1) = 4 is below 5, and 4 is not.
    // The first test keeps out values below the range, whose difference would be negative.
    bool has(int value) const { return value >= first && value - first < std::ssize(labels); }
    // A value whose successor has no label goes back to first, so one step also brings a stray
    // stored number into range. In times, 9 (Snowy Day) wraps to -1 (Real-time).
    void step(int& value) const { value = has(value + 1) ? value + 1 : first; }
    /// A value without a label leaves the text as it is.
    void write(Text& text, int value) const {
        if (has(value)) text.text = labels[std::size_t(value - first)];
    }
};

constexpr int real_time = -1;
// A label's position decides its stored number (Dawn is 0, Snowy Day 9), so inserting or
// reordering labels changes the meaning of values already saved.
constexpr std::array time_labels{"Real-time",    "Dawn",        "Afternoon", "Sunset",      "Night",    "Cloudy Day",
                                 "Cloudy Night", "Rainy Night", "Rainy Day", "Snowy Night", "Snowy Day"};
constexpr std::array control_labels{"ARROWS ONLY", "WHEEL", "ARROWS + TILT", "TILT ONLY"};
constexpr std::array distance_labels{"NORMAL", "FAR", "MAX"};
constexpr std::array light_labels{"FLARES ONLY", "FLARE + CONE"};
constexpr std::array gender_labels{"MALE", "FEMALE"};
constexpr std::array wave_labels{"Real-time", "FLAT", "GENTLE", "ROUGH", "PERFECT STORM"};
constexpr std::array music_labels{"Real-time", "ROCK", "JAZZ", "OFF"};
constexpr std::array aa_labels{"NONE", "FXAA", "MSAA"};

constexpr Choices times{time_labels, real_time}, helms{control_labels}, distances{distance_labels};
constexpr Choices lights{light_labels}, genders{gender_labels}, seas{wave_labels, real_time};
// tunes starts at 0, so its Real-time is stored as 0 and not as real_time.
constexpr Choices tunes{music_labels}, smoothings{aa_labels};

// These have to match positions in control_labels and aa_labels: WHEEL comes second, hence 1.
constexpr int wheel_controls = 1, fxaa = 1, msaa = 2;
constexpr int least_quality_for_bloom = 3, least_quality_at_full_size = 4;
constexpr int quality_levels = int(GraphicsSettings::quality_names.size());
constexpr float silent_decibels = -80;

const char* on_or_off(bool on) { return on ? "ON" : "OFF"; }

void flip(bool& value) { value = !value; }

}  // namespace

// No stored value is changed here, so the call can be repeated without moving a setting on. It
// does have side effects: the wheel is reset if chosen, and the current avatar is hidden.
void settings::update_all() {
    update_quality_level();
    update_sound();
    update_time_of_day();
    update_vibrate();
    update_controls();
    update_draw_distance();
    update_seagulls();
    update_light_settings();
    update_measurements();
    update_screenshot_mode();
    update_gender();
    update_wave_mode();
    update_music();
    update_aa();
    update_ao();
}

void settings::update_quality_level() {
    // Keeps a stored number outside the table from indexing past quality_names. The stored value
    // itself is not corrected.
    const int level = std::clamp(player().quality_index, 0, quality_levels - 1);
    quality->text = GraphicsSettings::quality_names[std::size_t(level)];
    graphics_settings().quality = level;
    // Level 0 renders at half size, 1 to 3 at two thirds and 4 upwards at full size. Bloom begins
    // at 3, so that level has it while still at the reduced scale.
    graphics_settings().render_scale = level == 0 ? 0.5f : level < least_quality_at_full_size ? 2.0f / 3 : 1;
    camera_rig().post_bloom->set_enabled(level >= least_quality_for_bloom);
}

void settings::update_sound() {
    sound->text = on_or_off(player().sound);
    // The mixer takes decibels: 0 leaves the level unchanged, and -80 is a ten-thousandth of the
    // amplitude.
    audio().audio_mixer->set_float("master", player().sound ? 0 : silent_decibels);
}

void settings::update_time_of_day() { times.write(*time_of_day, player().time_of_day_index); }

void settings::update_vibrate() { vibrate->text = on_or_off(player().vibrate); }

void settings::update_controls() {
    helms.write(*controls, player().controls_index);
    if (player().controls_index == wheel_controls) hud().boat_controls->reset_steering();
}

void settings::update_draw_distance() {
    distances.write(*draw_distance, player().draw_distance_index);
    // No value is passed, so the index has to be stored before this call.
    camera_rig().update_draw_distance();
}

void settings::update_seagulls() {
    seagulls->text = on_or_off(player().seagulls);
    player().seagulls ? audio().birds->play() : audio().birds->stop();
    camera_rig().flockController->set_shown(player().seagulls);
}

void settings::update_light_settings() { lights.write(*light_settings, player().light_settings_index); }

void settings::update_measurements() { measurements->text = player().imperial ? "IMPERIAL" : "METRIC"; }

void settings::update_screenshot_mode() { screenshot_mode->text = on_or_off(player().screenshot_mode); }

void settings::update_gender() {
    // An unknown gender leaves both the label and the avatar alone.
    if (!genders.has(player().gender_index)) return;
    genders.write(*gender, player().gender_index);
    // The old avatar must be hidden before the pointer moves to the other one, or it would stay in
    // view. The new avatar is not shown here.
    if (game().player_avatar) game().player_avatar->hide();
    game().player_avatar = player().gender_index == 0 ? game().male_avatar : game().female_avatar;
}

void settings::update_wave_mode() {
    const int mode = player().wave_settings_index;
    seas.write(*waves_mode, mode);
    // Real-time hands the waves back to the weather. Otherwise the number is cast directly, so
    // wave_labels after the first must keep the order of waves_type. A number without a label
    // changes nothing.
    if (mode == real_time)
        game().update_weather();
    else if (seas.has(mode))
        camera_rig().waves(waves_type(mode));
}

void settings::update_music() { tunes.write(*music_mode, player().music_index); }

void settings::update_aa() {
    smoothings.write(*aa_mode, player().aa_index);
    // Both switches are written each time, so the two methods are never on together. With NONE, or
    // an unknown number, both are off.
    camera_rig().post_fxaa->set_enabled(player().aa_index == fxaa);
    camera_rig().root_cam->allow_msaa = player().aa_index == msaa;
}

void settings::update_ao() {
    ao_mode->text = on_or_off(player().ao_enabled);
    camera_rig().post_ssao->set_enabled(player().ao_enabled);
}

void settings::toggle_quality() {
    // The top level is left out: only a stored value selects it.
    if (++player().quality_index >= quality_levels - 1) player().quality_index = 0;
    update_quality_level();
}

void settings::toggle_time_of_day() {
    times.step(player().time_of_day_index);
    update_time_of_day();
    // update_time_of_day writes only the label, so the weather has to be refreshed separately. In
    // update_all this call comes from update_wave_mode, when the waves are Real-time.
    game().update_weather();
}

void settings::toggle_sound() {
    flip(player().sound);
    update_sound();
}
void settings::toggle_vibrate() {
    flip(player().vibrate);
    update_vibrate();
}
void settings::toggle_controls() {
    helms.step(player().controls_index);
    update_controls();
}
void settings::toggle_draw_distance() {
    distances.step(player().draw_distance_index);
    update_draw_distance();
}
void settings::toggle_seagulls() {
    flip(player().seagulls);
    update_seagulls();
}
void settings::toggle_light_settings() {
    lights.step(player().light_settings_index);
    update_light_settings();
}
void settings::toggle_measurements() {
    flip(player().imperial);
    update_measurements();
}
void settings::toggle_screenshot_mode() {
    flip(player().screenshot_mode);
    update_screenshot_mode();
}
void settings::toggle_gender() {
    genders.step(player().gender_index);
    update_gender();
}
void settings::toggle_wave_mode() {
    seas.step(player().wave_settings_index);
    update_wave_mode();
}
void settings::toggle_music() {
    tunes.step(player().music_index);
    update_music();
}
void settings::toggle_aa() {
    // From MSAA, 2 + 1 = 3 has no label, so the next step returns to NONE.
    smoothings.step(player().aa_index);
    update_aa();
}
void settings::toggle_ao() {
    flip(player().ao_enabled);
    update_ao();
}

void settings::toggle_cloud_save() {
    hud().info_stripe->send_message("This feature is not yet available. Please check back later!");
}

}  // namespace brinehold
