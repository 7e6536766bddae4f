/*
 * Drives AudioSource inside a test world and checks what it tells the audio backend. The fixture
 * builds clips and sources, the tests change settings or start playback, and StepFrames moves time
 * on by kDt per frame. Two backend views are compared with the source's own state: plays() is a
 * log that keeps each start, while voices() holds just the voices alive now. The later tests swap
 * the backend in mid-play, and load a source from scene JSON to call it through the type registry.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Content.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using AudioSourceTest = audio_testing::AudioFixture;

// The short clips last 0.15, 0.25 or 0.35 s, half a step off a multiple of this, so rounding in
// the summed time can't move their end into another frame.
constexpr float kDt = 0.1f;

TEST_F(AudioSourceTest, PlayRecordsTheStartAndTheClipEndsByItself) {
    AudioSource* source = Source("Radio", Clip("Song", 0.35f));
    // Playing starts after two frames so that the recorded frame (2) and time (0.2) can be told
    // from zero defaults.
    world.StepFrames(2, kDt);
    source->SetVolume(0.6f);
    source->Play();

    // An assertion rather than an expectation, because the next line takes a reference to the
    // first element.
    ASSERT_EQ(backend().plays().size(), 1u);
    const PlayRecord& r = backend().plays()[0];
    EXPECT_EQ(r.clip, "Song");
    EXPECT_EQ(r.source, "Radio");
    EXPECT_FLOAT_EQ(r.volume, 0.6f);
    EXPECT_EQ(r.frame, 2);
    EXPECT_NEAR(r.time, 0.2, 1e-6);
    EXPECT_FALSE(r.oneShot);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NE(backend().FindVoice(source->voice()), nullptr);

    // Three steps reach 0.3 s, still inside the 0.35 s clip. The fourth passes the end, which
    // resets time() to 0 and removes the voice without a call to Stop.
    world.StepFrames(3, kDt);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    EXPECT_TRUE(source->isPlaying());
    world.StepFrames(1, kDt);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeAndPitchNotTheTimeScale) {
    AudioSource* source = Source("Radio", Clip("Song", 10));
    source->SetPitch(2);
    source->Play();
    // Scale 0 would freeze anything driven by scaled time. The position still advances by 5 steps
    // x 0.1 s x pitch 2 = 1.0 s.
    Time::SetTimeScale(0);
    world.StepFrames(5, kDt);
    EXPECT_NEAR(source->time(), 1.0f, 1e-5f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPlayRestartsIt) {
    AudioSource* source = Source("Music", Clip("Loop", 0.25f));
    source->SetLoop(true);
    source->Play();
    // 0.3 s into a 0.25 s loop leaves 0.05 s after the wrap, so the overshoot is carried over
    // instead of restarting at 0.
    world.StepFrames(3, kDt);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f, 1e-5f);
    EXPECT_TRUE(backend().FindVoice(source->voice())->loop);

    // Play on a playing source starts over: the log grows to two starts, yet one voice is alive.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(backend().plays().size(), 2u);
    EXPECT_EQ(backend().voices().size(), 1u);  // the first start was stopped
}

TEST_F(AudioSourceTest, OneShotsLayOverTheClipAtTheirScaleAndEndAlone) {
    AudioSource* source = Source("Sfx", Clip("Hum", 5));
    AudioClip* click = Clip("Click", 0.15f);
    source->SetVolume(0.8f);
    source->Play();
    // The scale multiplies the source's volume: 0.8 x 0.5 = 0.4. Without a scale the shot plays at
    // the full 0.8. Neither shot cuts off the hum.
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);

    ASSERT_EQ(backend().plays().size(), 3u);
    EXPECT_TRUE(backend().plays()[1].oneShot);
    EXPECT_FLOAT_EQ(backend().plays()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend().plays()[2].volume, 0.8f);
    EXPECT_EQ(source->oneShotCount(), 2);

    source->SetVolume(0.5f);  // reaches every voice at once
    // Sorted before comparing, so the test doesn't depend on the order of the voices. Each shot
    // keeps its own scale under the new volume: 0.5 x 0.5 = 0.25 for the first, 0.5 for the hum
    // and the second.
    std::vector<float> volumes;
    for (const auto& [id, voice] : backend().voices())
        volumes.push_back(voice.volume);
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<float>{0.25f, 0.5f, 0.5f}));

    // 0.2 s outlasts the 0.15 s clicks but not the 5 s hum, so one voice remains.
    world.StepFrames(2, kDt);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend().voices().size(), 1u);

    // Stop ends the one-shots together with the clip, unlike a clip or shot that runs out by
    // itself.
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceAndUnPauseGoesOn) {
    AudioSource* source = Source("Music", Clip("Song", 5));
    source->Play();
    source->PlayOneShot(Clip("Click", 1));
    world.StepFrames(2, kDt);
    // A paused source reports isPlaying() as false although its voices still exist in the backend.
    // The five steps that follow add nothing to the 0.2 s already played.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    for (const auto& [id, voice] : backend().voices())
        EXPECT_TRUE(voice.paused);
    world.StepFrames(5, kDt);
    EXPECT_NEAR(source->time(), 0.2f, 1e-5f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // One step after resuming gives 0.3 s: playback goes on from the held position, with the
    // paused frames left out.
    world.StepFrames(1, kDt);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    for (const auto& [id, voice] : backend().voices())
        EXPECT_FALSE(voice.paused);
    EXPECT_EQ(backend().plays().size(), 2u);  // resuming starts nothing new
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    AudioSource* source = Source("Music", Clip("Song", 5));
    source->SetVolume(0.7f);
    source->Play();
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    // Muting sends volume 0 to the voice and leaves the source's own 0.7 in place, which is how
    // unmuting can bring it back below.
    EXPECT_EQ(backend().FindVoice(source->voice())->volume, 0.0f);
    // A shot started while muted must begin at 0 as well, not only the voices that were there when
    // mute was set.
    source->PlayOneShot(Clip("Click", 1));
    EXPECT_EQ(backend().plays().back().volume, 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(backend().FindVoice(source->voice())->volume, 0.7f);
}

TEST_F(AudioSourceTest, ANewClipStopsThePlayingOne) {
    AudioSource* source = Source("Music", Clip("Old", 5));
    source->Play();
    // Changing the clip ends the old voice but doesn't start the new clip; that takes another
    // Play.
    source->SetClip(Clip("New", 5));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend().voices().empty());
    source->Play();
    EXPECT_EQ(backend().plays().back().clip, "New");
}

TEST_F(AudioSourceTest, RefusesToPlayWhatCannotSound) {
    // One way to make a source unplayable: setup brings it about, oneShot picks which call is
    // tried, and warning is a part of the log text that the refusal must produce.
    struct Case {
        const char* name;
        void (*setup)(AudioSource&);
        bool oneShot;
        const char* warning;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"inactive", [](AudioSource& s) { s.gameObject()->SetActive(false); }, false,
         "not active and enabled"},
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }, true, "not active and enabled"},
        {"no clip", [](AudioSource& s) { s.SetClip(nullptr); }, false, "no clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect the same text, so a warning left by the first could otherwise satisfy
        // the second.
        Log::ClearRecent();
        AudioSource* source = Source("Src", Clip("Song", 1));
        c.setup(*source);
        if (c.oneShot) {
            // The clip is still set here, so the refusal can only come from the disabled state.
            source->PlayOneShot(source->clip());
        } else {
            source->Play();
        }
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, c.warning));
    }
    // This source is active and enabled, so the calls get past that check and are refused for
    // their arguments: a clip of zero length, a null clip and a NaN scale.
    AudioSource* source = Source("Src", Clip("Empty", 0));
    source->Play();
    source->PlayOneShot(nullptr);
    source->PlayOneShot(Clip("Click", 1), std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "clip 'Empty' has no length"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "PlayOneShot ignored: no clip"));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "PlayOneShot volume scale"));
    // The log has been filling since the test began, so this covers the sources in the loop too:
    // no refused call reached the backend.
    EXPECT_TRUE(backend().plays().empty());
}

TEST_F(AudioSourceTest, SettingsAreKeptInRange) {
    AudioSource* s = Source("Src");
    // Pairs a setter with its getter through member pointers, so one loop can check unrelated
    // settings.
    struct Case {
        void (AudioSource::*set)(float);
        float (AudioSource::*get)() const;
        float in;
        float out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // All rows act on the same source, so order matters: the NaN row expects 1 because the row
    // before left the volume there. Values out of range move to the nearest bound, such as pitch 5
    // to 3 and -1 to 0, while NaN is ignored.
    const Case cases[] = {
        {&AudioSource::SetVolume, &AudioSource::volume, -1, 0},
        {&AudioSource::SetVolume, &AudioSource::volume, 2, 1},
        {&AudioSource::SetVolume, &AudioSource::volume, nan, 1},  // kept
        {&AudioSource::SetPitch, &AudioSource::pitch, 5, 3},
        {&AudioSource::SetPitch, &AudioSource::pitch, -1, 0},
        {&AudioSource::SetSpatialBlend, &AudioSource::spatialBlend, 1.5f, 1},
        {&AudioSource::SetMinDistance, &AudioSource::minDistance, -2, 0},
        {&AudioSource::SetMaxDistance, &AudioSource::maxDistance, 40, 40},
    };
    for (const Case& c : cases) {
        (s->*c.set)(c.in);
        EXPECT_EQ((s->*c.get)(), c.out) << c.in;
    }
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingOrDestroyingStops) {
    // The fixture activates the object only after the clip and the flag are set, so playback
    // begins on activation without a Play call.
    AudioSource* source = Source("Ambience", Clip("Birds", 5), /*playOnAwake=*/true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend().voices().empty());
    // Enabling again counts as a new start, hence two entries in plays().
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend().plays().size(), 2u);

    Object::Destroy(source->gameObject());
    // A frame passes before the checks, which expect both the voice and the source's entry in the
    // audio system to be gone by then.
    world.StepFrames(1, kDt);
    EXPECT_TRUE(backend().voices().empty());
    EXPECT_TRUE(AudioSystem::Of(world).sources().empty());
}

TEST_F(AudioSourceTest, TheVoiceSoundsFromTheTransform) {
    AudioSource* source = Source("Bark", Clip("Woof", 5));
    source->SetSpatialBlend(1);
    source->SetMaxDistance(20);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    // Position and spatial settings are set before Play and checked with no frame in between, so
    // the voice must start with them.
    source->transform()->SetPosition({1, 0, 2});
    source->Play();
    const NullVoice* voice = backend().FindVoice(source->voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->spatial.position, Vector3(1, 0, 2));
    EXPECT_EQ(voice->spatial.spatialBlend, 1.0f);
    EXPECT_EQ(voice->spatial.maxDistance, 20.0f);
    EXPECT_EQ(voice->spatial.rolloffMode, AudioRolloffMode::Linear);

    // A later move reaches the voice with the next frame. The voice is looked up again instead of
    // reusing the earlier pointer.
    source->transform()->SetPosition({-3, 0, 0});
    world.StepFrames(1, kDt);
    EXPECT_EQ(backend().FindVoice(source->voice())->spatial.position, Vector3(-3, 0, 0));
}

// Records what reaches it, to check that a new backend takes the voices over.
class CountingBackend final : public AudioBackend {
public:
    // Running totals of calls, not of live voices. last holds only the newest start, so it must be
    // read before another voice starts.
    int prepared = 0, started = 0, stopped = 0, mixed = 0;
    VoiceStart last;
    void PrepareClip(AudioClip&) override { ++prepared; }
    void StartVoice(VoiceId, const VoiceStart& s) override {
        ++started;
        last = s;
    }
    void StopVoice(VoiceId) override { ++stopped; }
    void SetVoicePaused(VoiceId, bool) override {}
    void SetVoiceVolume(VoiceId, float) override {}
    void SetVoicePitch(VoiceId, float) override {}
    void SetVoiceLoop(VoiceId, bool) override {}
    void SetVoiceSpatial(VoiceId, const VoiceSpatial&) override {}
    void SetListener(const ListenerState&) override {}
    void Mix(float) override { ++mixed; }
};

TEST_F(AudioSourceTest, ANewBackendTakesThePlayingVoicesOverWhereTheyAre) {
    AudioSource* source = Source("Music", Clip("Song", 5));
    source->SetLoop(true);
    source->Play();
    world.StepFrames(3, kDt);

    CountingBackend counting;
    // The switch stops the voice on the old backend and starts it on the new one at its current
    // position, 3 x 0.1 = 0.3 s, with its loop flag and clip.
    AudioSystem::Of(world).SetBackend(&counting);
    EXPECT_TRUE(backend().voices().empty());  // gone from the old one
    EXPECT_EQ(counting.started, 1);
    EXPECT_EQ(counting.prepared, 1);
    EXPECT_NEAR(counting.last.startTime, 0.3f, 1e-5f);
    EXPECT_TRUE(counting.last.loop);
    EXPECT_EQ(counting.last.clip, source->clip());

    // Click is the second clip this backend prepares. Song was prepared during the switch, so
    // playing it as a one-shot adds nothing.
    source->PlayOneShot(Clip("Click", 1));
    source->PlayOneShot(source->clip());  // prepared once per clip and backend
    EXPECT_EQ(counting.prepared, 2);
    world.StepFrames(2, kDt);
    // Mix runs once per frame, so two steps give two.
    EXPECT_EQ(counting.mixed, 2);
    // Null hands the voices back to the recording backend: the looping song and two shots, none of
    // which has run out. It also has to happen before the test returns, because counting is a
    // local and the world outlives it.
    AudioSystem::Of(world).SetBackend(nullptr);
    EXPECT_EQ(counting.stopped, 3);
    EXPECT_EQ(backend().voices().size(), 3u);
}

TEST_F(AudioSourceTest, LoadsFromASceneAndPlaysThroughAuthoredCalls) {
    world.content().AddFile("audio/Clips.json", R"({"assets": [
        {"id": "Ding", "type": "AudioClip", "tones": [{"frequency": 990, "duration": 0.3}]}]})");
    world.content().AddFile("scenes/Audio.json", R"({"objects": [
        {"id": "speaker", "name": "Speaker", "components": [
            {"type": "AudioSource", "clip": {"asset": "audio/Clips.json#Ding"}, "volume": 0.25,
             "loop": true, "playOnAwake": true, "spatialBlend": 1, "rolloffMode": "Linear"}]}]})");
    // With playOnAwake in the JSON the source is already playing when loading returns; no frame is
    // stepped before the checks.
    auto built = world.content().LoadObjects("scenes/Audio.json", world.activeScene());
    ASSERT_TRUE(built.ok()) << built.ErrorText();
    auto* source = built.value[0]->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(backend().plays()[0].volume, 0.25f);
    EXPECT_EQ(backend().plays()[0].clip, "Ding");
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);

    const OperationInfo* stop = TypeRegistry::Get().FindOperation(source, "Stop");
    ASSERT_NE(stop, nullptr);
    // Operations are found by name and take one argument value; std::monostate means there is
    // none.
    EXPECT_TRUE(stop->invoke(source, std::monostate{}));
    EXPECT_FALSE(source->isPlaying());

    const OperationInfo* shot = TypeRegistry::Get().FindOperation(source, "PlayOneShot");
    ASSERT_NE(shot, nullptr);
    // The clip goes in as a general object reference, and the operation has to turn it back into
    // an AudioClip. No volume scale is given.
    EXPECT_TRUE(shot->invoke(source, Ref<Object>(source->clip())));
    EXPECT_EQ(source->oneShotCount(), 1);
}

}  // namespace
}  // namespace engine
