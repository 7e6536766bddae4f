/*
 * Checks the mixer by rendering short stretches of made-up clips and comparing the samples that
 * come out. Constant clips show gain, since every sample is the same, and ramps show position,
 * since each sample tells which frame it came from. Tests start voices under an id, change them
 * through that id, and call Render, which moves each playing voice on, so consecutive calls
 * continue where the last one stopped.
 */
#include "frontend/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace frontend {
namespace {

// At 1000 frames a second one frame is a millisecond, which keeps times and frame counts easy to
// convert.
constexpr int kRate = 1000;

std::shared_ptr<const ClipSamples> Constant(float value, int frames, int channels = 1,
                                            int rate = kRate) {
    auto c = std::make_shared<ClipSamples>();
    c->samples.assign(size_t(frames * channels), value);
    c->channels = channels;
    c->frequency = rate;
    return c;
}

// A ramp 0, 1, 2, ... so positions can be read back from the output.
std::shared_ptr<const ClipSamples> Ramp(int frames) {
    // Frame i holds i / 1000, so the 100-frame ramps stay far below the level where the mix is
    // clipped.
    auto c = std::make_shared<ClipSamples>();
    for (int i = 0; i < frames; ++i)
        c->samples.push_back(float(i) / 1000.0f);
    c->frequency = kRate;
    return c;
}

std::vector<float> Render(AudioMixer& m, int frames) {
    // Two floats a frame, left then right. The buffer starts at 7, a value the clipped mix cannot
    // produce, so a sample that Render leaves unwritten shows up.
    std::vector<float> out(size_t(frames) * 2, 7.0f);
    m.Render(out.data(), frames);
    return out;
}

engine::VoiceStart Flat(float volume = 1) {
    engine::VoiceStart s;
    s.volume = volume;
    return s;
}

TEST(AudioMixerTest, AVoicePlaysAtItsVolumeOnBothSides) {
    AudioMixer m(kRate);
    m.Start(1, Constant(0.5f, 100), Flat(0.5f));
    const auto out = Render(m, 10);
    for (float s : out)
        EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST(AudioMixerTest, SilenceWithoutVoicesReplacesWhatWasInTheBuffer) {
    AudioMixer m(kRate);
    for (float s : Render(m, 8))
        EXPECT_EQ(s, 0.0f);
}

TEST(AudioMixerTest, VoicesAddUpAndTheSumIsClipped) {
    AudioMixer m(kRate);
    m.Start(1, Constant(0.4f, 100), Flat());
    m.Start(2, Constant(0.4f, 100), Flat());
    EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.8f);
    // The third voice would bring the sum to 1.2; the output stops at 1.
    m.Start(3, Constant(0.4f, 100), Flat());
    EXPECT_FLOAT_EQ(Render(m, 1)[0], 1.0f);
}

TEST(AudioMixerTest, AClipThatDoesNotLoopEndsAndStaysSilent) {
    AudioMixer m(kRate);
    m.Start(1, Constant(1, 5), Flat());
    const auto out = Render(m, 8);
    // Index 2 * n is the left sample of frame n. A clip of 5 frames sounds in frames 0 to 4 and is
    // silent from frame 5.
    EXPECT_FLOAT_EQ(out[2 * 4], 1.0f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.0f);
    EXPECT_EQ(m.soundingCount(), 0u);
    EXPECT_EQ(m.voiceCount(), 1u);  // the engine stops it; until then it is only silent
    m.Stop(1);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixerTest, ALoopingClipWrapsAround) {
    AudioMixer m(kRate);
    engine::VoiceStart s = Flat();
    s.loop = true;
    m.Start(1, Ramp(4), s);
    const auto out = Render(m, 6);
    // Frame 3 is the last of the four; frame 4 then reads the first sample again and frame 5 the
    // second.
    EXPECT_FLOAT_EQ(out[2 * 3], 0.003f);
    EXPECT_FLOAT_EQ(out[2 * 4], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.001f);
    EXPECT_EQ(m.soundingCount(), 1u);
}

TEST(AudioMixerTest, PitchAndTheClipsRateSetTheSpeed) {
    AudioMixer m(kRate);
    engine::VoiceStart s = Flat();
    s.pitch = 2;
    m.Start(1, Ramp(100), s);
    auto out = Render(m, 3);
    // At double pitch, output frame 2 reads clip frame 4.
    EXPECT_FLOAT_EQ(out[2 * 2], 0.004f);
    // A clip at half the output rate is read at half the speed, in between samples.
    auto slow = std::make_shared<ClipSamples>(*Ramp(100));
    // The ramp is copied because Ramp hands out const samples and the rate has to change.
    slow->frequency = kRate / 2;
    m.Start(2, slow, Flat());
    m.Stop(1);
    out = Render(m, 2);
    // Output frame 1 falls at clip position 0.5, halfway between 0 and 0.001.
    EXPECT_FLOAT_EQ(out[2 * 1], 0.0005f);
}

TEST(AudioMixerTest, StartTimeSkipsIntoTheClip) {
    AudioMixer m(kRate);
    engine::VoiceStart s = Flat();
    s.startTime = 0.010f;  // 10 frames
    m.Start(1, Ramp(100), s);
    EXPECT_NEAR(Render(m, 1)[0], 0.010f, 1e-6f);
}

TEST(AudioMixerTest, PausedVoicesHoldTheirPlace) {
    AudioMixer m(kRate);
    m.Start(1, Ramp(100), Flat());
    // Plays frames 0 to 4, so the voice must resume at frame 5. Had the pause let it run on, the
    // last check would read 0.010.
    Render(m, 5);
    m.SetPaused(1, true);
    EXPECT_FLOAT_EQ(Render(m, 5)[0], 0.0f);
    m.SetPaused(1, false);
    EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.005f);
}

TEST(AudioMixerTest, TheListenerSetsTheMasterVolumeAndPause) {
    AudioMixer m(kRate);
    m.Start(1, Constant(1, 100), Flat());
    engine::ListenerState l;
    l.volume = 0.25f;
    m.SetListener(l);
    EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.25f);
    l.paused = true;
    // The new state is handed over again; the test does not count on the mixer seeing a change to
    // its own `l`.
    m.SetListener(l);
    EXPECT_FLOAT_EQ(Render(m, 1)[0], 0.0f);
}

TEST(AudioMixerTest, PositionalVoicesFadeWithDistanceAndPan) {
    AudioMixer m(kRate);
    engine::VoiceStart s = Flat();
    s.spatial.spatialBlend = 1;
    s.spatial.minDistance = 1;
    s.spatial.maxDistance = 100;
    // Twice the minimum distance halves the gain, and straight ahead both sides get the same 0.5.
    s.spatial.position = {0, 0, 2};  // straight ahead, twice the min distance
    m.Start(1, Constant(1, 100), s);
    engine::ListenerState l;
    l.present = true;
    m.SetListener(l);
    auto out = Render(m, 1);
    EXPECT_NEAR(out[0], 0.5f, 1e-4f);
    EXPECT_NEAR(out[1], 0.5f, 1e-4f);
    // To the right: the left side fades out.
    s.spatial.position = {2, 0, 0};
    // Moves the voice while it plays. The distance is still 2, so the right side stays at 0.5 and
    // only the left one drops.
    m.SetSpatial(1, s.spatial);
    out = Render(m, 1);
    EXPECT_NEAR(out[0], 0.0f, 1e-4f);
    EXPECT_NEAR(out[1], 0.5f, 1e-4f);
}

TEST(AudioMixerTest, StereoClipsKeepTheirSides) {
    AudioMixer m(kRate);
    auto c = std::make_shared<ClipSamples>();
    c->channels = 2;
    c->frequency = kRate;
    // Three frames of left and right pairs; a mixer that blended the sides would give 0.5 on both.
    c->samples = {0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f};
    m.Start(1, c, Flat());
    const auto out = Render(m, 2);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[1], 0.9f);
}

TEST(AudioMixerTest, BadSettingsAndEmptyClipsAreSilentNotBroken) {
    AudioMixer m(kRate);
    engine::VoiceStart s = Flat(std::numeric_limits<float>::quiet_NaN());
    m.Start(1, Constant(1, 10), s);
    m.Start(2, nullptr, Flat());
    m.Start(3, std::make_shared<ClipSamples>(), Flat());
    s = Flat();
    // 5 seconds are 5000 frames, into a clip of 10.
    s.startTime = 5;  // past the end
    m.Start(4, Constant(1, 10), s);
    // A NaN that reached the mix would fail here too, as it compares unequal to everything.
    for (float v : Render(m, 4))
        EXPECT_EQ(v, 0.0f);
    m.SetVolume(99, 1);  // unknown voices are ignored
}

}  // namespace
}  // namespace frontend
