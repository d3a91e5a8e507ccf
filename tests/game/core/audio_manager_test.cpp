/*
 * Plays effects and voice lines through an AudioManager limited to two sources and checks what
 * sounds afterwards. The fixture registers clips by folder, then sets up the manager within one
 * scene.build() call. Tests read the outcome through sounding(), which lists the playing clips in
 * source order.
 */
#include "game/core/audio_manager.h"

#include "game/save/save_manager.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

class Sounds : public SceneTest {
protected:
    Sounds() {
        provide("sfx", {"fx_horn", "fx_click"});
        provide("sfx_vo", {"female_strike.1", "male_strike.1"});
        scene.build([&] {
            audio = scene.add_object().add<AudioManager>();
            audio->buffer_size = 2;
            audio->ambient = audio->birds = audio->weather = audio->object().add<AudioSource>();
        });
    }

    void provide(const std::string& folder, const std::vector<std::string>& names) {
        std::vector<Asset<AudioClip>> clips;
        for (const auto& name : names) clips.push_back({name, std::make_shared<AudioClip>(name, 1, [](auto&) {})});
        scene.resources().provide<AudioClip>(folder, [clips] { return clips; });
    }

    std::string sounding() const {
        std::string names;
        for (const auto& source : audio->sound_buffers)
            names += source->is_playing() ? source->sounding()->name() + " " : "";
        return names;
    }

    Ref<AudioManager> audio;
};

TEST_F(Sounds, AnEffectIsDroppedWhileEverySourceIsBusy) {
    const LogCapture log;
    // The unknown name logs an error and takes no source, so the second horn gets the last free
    // one and the click is dropped.
    for (const char* name : {"fx_horn", "fx_kraken", "fx_horn", "fx_click"}) audio->Play(name);
    EXPECT_EQ(sounding(), "fx_horn fx_horn ");
    EXPECT_EQ(log.count("AudioManager Error: audioclip fx_krakenDNE."), 1);
    run_seconds(1.2f);
    audio->Play("fx_click");
    EXPECT_EQ(sounding(), "fx_click ");
}

TEST_F(Sounds, VoiceLinesNeedTheSettingAndFollowTheCaptain) {
    auto& save = scene.add_object().add<SaveManager>();
    save.gender_index = 1;
    audio->vo("strike");
    save.vo_lines = true;
    audio->vo("trophy");
    audio->vo("strike");
    // With two sources to fill, a line played while the setting was off would show up here as a
    // second name.
    EXPECT_EQ(sounding(), "female_strike.1 ");
}

}  // namespace
}  // namespace brinehold
