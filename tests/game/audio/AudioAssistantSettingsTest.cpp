/*
 * Checks how the saved sound and music settings and the closed mode become the volumes of the
 * sound player's two sources. SetUp installs the test configuration before a player is made. A
 * test then usually creates a game manager holding the saved values, raises the settings event or
 * calls the update directly, and reads the volumes back. Change stores both values before it
 * raises the event, so listeners find the new ones.
 */
#include <gtest/gtest.h>

#include "game/utils/AudioAssistant.h"
#include "game/utils/BgmHelper.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class SoundSettingsTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
    }
    // The settings popup's way: change the saved value, then raise the settings event.
    void Change(GameManager* gm, float sound, float music) {
        gm->data.setting.soundVolume = sound;
        gm->data.setting.musicVolume = music;
        Hub()->OnUpdateSetting.Invoke();
    }
};

TEST_F(SoundSettingsTest, VolumesFollowEachSettingsChange) {
    GameManager* gm = MakeGameManager();
    AudioAssistant* assistant = MakeAssistant();
    struct Case {
        float sound, music, sfxVolume, musicVolume;
    };
    // The effects source takes the saved value as it is, while music is also scaled by the
    // configured 0.5: a saved 0.6 gives 0.6 * 0.5 = 0.3. The rows with one zero show that neither
    // setting mutes the other.
    const Case cases[] = {
        {1, 1, 1, 0.5f},
        {0, 1, 0, 0.5f},
        {1, 0, 1, 0},
        {0.4f, 0.6f, 0.4f, 0.3f},
    };
    for (const Case& c : cases) {
        Change(gm, c.sound, c.music);
        EXPECT_FLOAT_EQ(assistant->sfx->volume(), c.sfxVolume) << c.sound;
        EXPECT_FLOAT_EQ(assistant->music->volume(), c.musicVolume) << c.music;
        EXPECT_FLOAT_EQ(assistant->MusicVolume(), c.music * 0.5f);
    }
}

TEST_F(SoundSettingsTest, WithSoundOffAShotRightAfterTheChangeIsSilent) {
    GameManager* gm = MakeGameManager();
    MakeAssistant();
    Change(gm, 0, 1);
    AudioAssistant::Shot(TypeSound::OpenDoor);
    // The shot still reaches the backend, so silence shows as one play at volume 0, not as a
    // missing play.
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_EQ(backend().plays()[0].volume, 0.0f);
}

TEST_F(SoundSettingsTest, TheSavedSettingsReachAPlayerThatStartsAfterThem) {
    // Start-up raised the settings before the scene with the player loaded.
    GameManager* gm = MakeGameManager(0, 0.5f);
    Hub()->OnUpdateSetting.Invoke();
    (void)gm;
    // This player missed the event, so it has to pick up the saved values while starting: music
    // becomes 0.5 * 0.5 = 0.25.
    AudioAssistant* assistant = MakeAssistant();
    EXPECT_EQ(assistant->sfx->volume(), 0.0f);
    EXPECT_FLOAT_EQ(assistant->music->volume(), 0.25f);
}

TEST_F(SoundSettingsTest, TheClosedModeLowersOnlyTheMusicLevel) {
    GameManager* gm = MakeGameManager(1, 0.8f);
    AudioAssistant* assistant = MakeAssistant();
    auto* helper = engine::GameObject::Create("Popup")->AddComponent<BgmHelper>();

    helper->EnableClosed();  // raises the settings event itself
    EXPECT_TRUE(AudioAssistant::closedBgm());
    EXPECT_FLOAT_EQ(assistant->music->volume(), 0.65f * 0.8f);
    EXPECT_FLOAT_EQ(assistant->sfx->volume(), 1.0f);
    // Updating again must not scale twice; the music stays at 0.65 * 0.8 = 0.52.
    assistant->UpdateSoundSetting();
    EXPECT_FLOAT_EQ(assistant->music->volume(), 0.65f * 0.8f);

    helper->DisableClosed();
    EXPECT_FALSE(AudioAssistant::closedBgm());
    EXPECT_FLOAT_EQ(assistant->music->volume(), 0.5f * 0.8f);
    (void)gm;
}

TEST_F(SoundSettingsTest, NothingIsAppliedWithoutAGameManager) {
    AudioAssistant* assistant = MakeAssistant();
    // 0.9 and 0.7 differ from the configured levels of 1 and 0.5, so an update that applied those
    // would show.
    assistant->sfx->SetVolume(0.9f);
    assistant->music->SetVolume(0.7f);
    Hub()->OnUpdateSetting.Invoke();
    assistant->UpdateSoundSetting();
    EXPECT_FLOAT_EQ(assistant->sfx->volume(), 0.9f);
    EXPECT_FLOAT_EQ(assistant->music->volume(), 0.7f);
    EXPECT_FLOAT_EQ(assistant->MusicVolume(), 0.5f);
}

TEST_F(SoundSettingsTest, ADestroyedPlayerNoLongerListens) {
    GameManager* gm = MakeGameManager();
    AudioAssistant* assistant = MakeAssistant();
    const int listeners = Hub()->OnUpdateSetting.Count();
    engine::Object::Destroy(assistant->gameObject());
    // The frame step lets the destruction finish before the listeners are counted.
    world.StepFrames(1);
    EXPECT_EQ(Hub()->OnUpdateSetting.Count(), listeners - 1);
    Change(gm, 0, 0);  // reaches nothing freed
}

}  // namespace
}  // namespace game
