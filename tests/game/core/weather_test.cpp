/*
 * Covers two stages of the weather: choosing a weather and wave type from settings, hour and sky,
 * and mixing physical values into emission rates, sky values and wind strength. The choice tests
 * call plain functions and need no scene. The mixer fixture connects its emitters, sky and wind
 * zone before load_metadata(); its tests then set VAR_physics and run frames.
 */
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sky.h"
#include "game/core/weather_manager.h"
#include "game/core/weather_rules.h"
#include "game/save/player_state.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

TEST(WeatherChoice, FollowsTheSettingOrElseTheClockAndTheSky) {
    using enum weather_type;
    const struct {
        int setting, hour;
        bool raining, cloudy;
        std::optional<weather_type> weather;
    } cases[] = {
        {-1, 5, false, false, night},
        {-1, 6, false, false, dawn},
        {-1, 10, false, false, day},
        {-1, 16, false, false, evening},
        {-1, 20, false, false, night},
        {-1, 12, false, true, cloudy_day},
        {-1, 22, true, true, cloudy_rain_night},
        {1, 22, true, true, day},
        {6, 12, false, false, cloudy_rain_night},
        {9, 0, false, false, cloudy_snow_day},
        {10, 12, false, false, std::nullopt},
    };
    // A setting of -1 leaves the choice to hour and sky, so 5 is still night and 6 is dawn. An
    // index wins over both: 1 gives plain day at 22 in rain. 10 is past the last type and gives no
    // value.
    for (const auto& c : cases) {
        const PlayerState player{.time_of_day_index = c.setting, .raining = c.raining, .cloudy = c.cloudy};
        EXPECT_EQ(choose_weather(player, c.hour), c.weather) << c.setting << " at " << c.hour;
    }
}

TEST(WeatherChoice, OnlyRealFoulWeatherRaisesAutomaticWaves) {
    PlayerState player{.time_of_day_index = -1, .wave_settings_index = -1, .cloudy = true};
    EXPECT_EQ(choose_waves(player, true), waves_type::perfect_storm);
    // The sky is still cloudy, but with a chosen time of day it no longer counts, so the waves
    // stop at rough.
    player.time_of_day_index = 1;
    EXPECT_EQ(choose_waves(player, true), waves_type::rough);
    player.wave_settings_index = 0;
    EXPECT_EQ(choose_waves(player, true), std::nullopt);
}

class WeatherMixer : public SceneTest {
protected:
    WeatherMixer() {
        for (auto* emitter : {&mixer.ref_PS_RAIN, &mixer.ref_PS_RAIN_SHEET, &mixer.ref_PS_SNOW,
                              &mixer.ref_PS_SNOW_SHEET, &mixer.ref_PS_WIND}) {
            Object& object = scene.add_object();
            *emitter = object.add<ZQ_PS>();
            (*emitter)->ref_PS = object.add<ParticleSystem>();
            (*emitter)->SetEmission(100);
        }
        mixer.ref_SKY = mixer.ref_CLOUD_ANIMATION = scene.add_object().add<Sky>();
        mixer.ref_WINDZONE = scene.add_object().add<WindZone>();
        mixer.load_metadata();
    }

    WeatherManager& mixer = scene.add_object().add<WeatherManager>();
};

TEST_F(WeatherMixer, TemperatureSplitsWhatFallsAndOnlyADownpourHasSheets) {
    const struct {
        float temperature, precipitation;
        Vec4 rain_snow_and_sheets;
    } cases[] = {
        {2.5f, 1, {50, 50, 0, 0}}, {10, 1, {100, 0, 100, 0}}, {10, 0.75f, {75, 0, 0, 0}}, {-3, 1, {0, 100, 0, 100}}};
    // Without a fade, one frame is enough to reach the full target.
    mixer.FadeTime = 0;
    // At 2.5 degrees the full rate of 100 splits into 50 and 50, and neither half brings sheets.
    // At 10 degrees a precipitation of 0.75 gives 75 rain, also without them.
    for (const auto& c : cases) {
        mixer.VAR_physics.WEA_temperature = c.temperature;
        mixer.VAR_physics.WEA_precipitation = c.precipitation;
        run_frames(1);
        EXPECT_EQ(Vec4(mixer.ref_PS_RAIN->GetEmission(), mixer.ref_PS_SNOW->GetEmission(),
                       mixer.ref_PS_RAIN_SHEET->GetEmission(), mixer.ref_PS_SNOW_SHEET->GetEmission()),
                  c.rain_snow_and_sheets)
            << c.temperature;
    }
}

TEST_F(WeatherMixer, TheSkyEasesWhileTheWindBlowsAtOnce) {
    mixer.VAR_physics.WEA_cloud = 0;
    mixer.VAR_physics.WEA_precipitation = 1;
    mixer.VAR_physics.WEA_wind_intensity = 1;
    // This frame covers a hundredth of the fade: cloud opacity goes from 1 to 0.99 on its way to
    // 0, and rain reaches 1 of 100. The wind has its strength at once.
    scene.run_frame(0.1f);
    EXPECT_FLOAT_EQ(mixer.ref_SKY->cloud_opacity, 0.99f);
    EXPECT_FLOAT_EQ(mixer.ref_SKY->cloud_brightness, 0.993f);
    EXPECT_FLOAT_EQ(mixer.ref_PS_RAIN->GetEmission(), 1);
    EXPECT_FLOAT_EQ(mixer.ref_WINDZONE->main_strength, 16.18f);
}

}  // namespace
}  // namespace brinehold
