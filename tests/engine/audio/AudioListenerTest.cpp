/*
 * Checks the link between listeners, sources and the audio backend that stands in for a sound
 * device. Listener components register with the world's AudioSystem, which lets one of them be
 * heard and passes its position to the backend when a frame is stepped. Volume and pause are
 * static settings on AudioListener that apply to the whole system. The last test runs without a
 * world, where those static calls must still work.
 */
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSpatial.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using AudioListenerTest = audio_testing::AudioFixture;

TEST_F(AudioListenerTest, OneListenerIsHeardThroughAndTheNextTakesOverWhenItGoes) {
    AudioSystem& audio = AudioSystem::Of(world);
    EXPECT_EQ(audio.activeListener(), nullptr);
    EXPECT_FALSE(audio.listenerState().present);

    GameObject* head = GameObject::Create("Head");
    head->transform()->SetPosition({0, 1.6f, 0});
    auto* first = head->AddComponent<AudioListener>();
    // Added while Head is listening, so it gets a warning and waits. It stays registered, which
    // lets it take over later.
    auto* second = GameObject::Create("Spare")->AddComponent<AudioListener>();
    EXPECT_EQ(audio.activeListener(), first);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "'Head' is already listening"));

    // The position reaches the backend when a frame is stepped, so a moved head needs another step
    // before the backend sees it.
    world.StepFrames(1);
    EXPECT_TRUE(backend().listener().present);
    EXPECT_EQ(backend().listener().position, Vector3(0, 1.6f, 0));

    head->transform()->SetPosition({2, 1.6f, 0});
    world.StepFrames(1);
    EXPECT_EQ(backend().listener().position, Vector3(2, 1.6f, 0));

    head->SetActive(false);
    // The takeover happens as soon as the object is deactivated, without a step in between.
    EXPECT_EQ(audio.activeListener(), second);
}

TEST_F(AudioListenerTest, MasterVolumeIsClampedAndReachesTheBackend) {
    AudioListener::SetVolume(0.4f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
    // Read with no frame stepped since the call, so the volume is passed on at once, unlike the
    // position.
    EXPECT_FLOAT_EQ(backend().listener().volume, 0.4f);
    AudioListener::SetVolume(3);
    // Values outside 0 to 1 are clamped to the nearer end and not refused.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioListenerTest, PauseHoldsEverySource) {
    AudioSource* music = Source("Music", Clip("Song", 5));
    AudioSource* sfx = Source("Sfx");
    music->Play();
    sfx->PlayOneShot(Clip("Click", 0.2f));
    // Uses up half of the 0.2 s click, so 0.1 s of it remains when the pause begins.
    world.StepFrames(1, 0.1f);

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(backend().listener().paused);
    // One second passes while paused, far more than the click has left. Both the music's time and
    // the one-shot must stay as they were.
    world.StepFrames(10, 0.1f);
    EXPECT_NEAR(music->time(), 0.1f, 1e-5f);
    EXPECT_EQ(sfx->oneShotCount(), 1);  // held, not over

    AudioListener::SetPause(false);
    // The next 0.1 s brings the music to 0.2 s and finishes the click, so playback resumes from
    // where it was held.
    world.StepFrames(1, 0.1f);
    EXPECT_NEAR(music->time(), 0.2f, 1e-5f);
    EXPECT_EQ(sfx->oneShotCount(), 0);
}

TEST(AudioListenerNoWorld, ReadsDefaultsWithoutAWorld) {
    // Uses a plain TEST, as the fixture would bring a world with it. Without a current system the
    // getters return full volume and not paused.
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(AudioListener::pause());
    AudioListener::SetVolume(0.2f);  // nothing to set; no crash
}

}  // namespace
}  // namespace engine
