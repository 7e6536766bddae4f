/*
 * Drives a positional sound player against a recording audio backend and checks source volumes and
 * started clips. The volume is the config's effects volume times the saved sound setting, taken on
 * enabling and again when the hub announces a settings change. Plays are read from the backend
 * after a frame has been stepped.
 */
#include "game/gameplay/misc/Sfx3D.h"

#include <gtest/gtest.h>

#include "game/gameplay/misc/PlaySoundHelper.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class Sfx3DTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
        config->volumeSfx = 0.5f;
    }
    // A positional player whose source was authored at `volume`.
    Sfx3D* MakeSfx(float volume) {
        engine::GameObject* go = engine::GameObject::Create("BilliardHole");
        // Kept inactive until `audioSource` is set, because enabling is when the component looks
        // for its source and applies the volume.
        go->SetActive(false);
        auto* source = Source("Source", go);
        source->SetVolume(volume);
        auto* sfx = go->AddComponent<Sfx3D>();
        sfx->audioSource = source;
        go->SetActive(true);
        return sfx;
    }
};

TEST_F(Sfx3DTest, TakesTheCurrentVolumeWhenEnabledAndFollowsChanges) {
    GameManager* gm = MakeGameManager(0.8f);
    Sfx3D* sfx = MakeSfx(0.3f);
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), 0.4f);  // 0.5 x 0.8 at once, not 0.3
    gm->data.setting.soundVolume = 0.2f;
    // Writing the setting does not reach the source by itself; this event does, giving 0.5 x 0.2 =
    // 0.1.
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), 0.1f);

    sfx->SetEnabled(false);  // no longer listening
    gm->data.setting.soundVolume = 1;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), 0.1f);
    // Enabling again catches up with the change missed meanwhile: 0.5 x 1 = 0.5.
    sfx->SetEnabled(true);
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), 0.5f);
}

TEST_F(Sfx3DTest, WithoutSavedSettingsTheAuthoredVolumeStays) {
    // No game manager is made here, so there is no setting to multiply by and 0.3 is left alone.
    Sfx3D* sfx = MakeSfx(0.3f);
    EXPECT_FLOAT_EQ(sfx->audioSource->volume(), 0.3f);
}

TEST_F(Sfx3DTest, PlaysEffectsByIdAndClipsAsOneShots) {
    Sfx3D* sfx = MakeSfx(1);
    sfx->Play(TypeSound::OpenDoor);
    sfx->Play(ClipOf("Click"));
    // A null clip is ignored: three calls, two plays.
    sfx->Play(nullptr);
    world.StepFrames(1);
    ASSERT_EQ(backend().plays().size(), 2u);
    EXPECT_EQ(backend().plays()[0].clip, "Door");
    EXPECT_EQ(backend().plays()[1].clip, "Click");
}

TEST_F(Sfx3DTest, OwnSourceWhenNoneIsSet) {
    engine::GameObject* go = engine::GameObject::Create("Toilet");
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* sfx = go->AddComponent<Sfx3D>();
    go->SetActive(true);
    // With `audioSource` left empty, the component takes the source on its own object.
    EXPECT_EQ(sfx->audioSource.get(), source);
}

TEST_F(Sfx3DTest, PlaySoundHelperShootsItsId) {
    MakeAssistant();
    auto* helper = engine::GameObject::Create("Bell")->AddComponent<PlaySoundHelper>();
    helper->sound = TypeSound::Button;
    helper->Play();
    helper->Play();  // merged with the first
    // Both calls fall in the same frame, so one play comes out of the two.
    world.StepFrames(1);
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_EQ(backend().plays()[0].clip, "Button");
}

}  // namespace
}  // namespace game
