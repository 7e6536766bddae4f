/*
 * Covers the ways an AudioClip gets its sound: tones rendered by SynthesizeTones, samples handed
 * over in code, and JSON assets loaded through the world's content. Sample counts follow from
 * duration times frequency, and the tests use that to find notes and rests by index. Bad values
 * are handled in two ways: out-of-range numbers are replaced or refused and logged or silenced,
 * while an unknown field makes a load fail.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ToneSynth.h"
#include "engine/core/Content.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using AudioClipTest = audio_testing::AudioFixture;

TEST_F(AudioClipTest, TonesPlayOneAfterAnotherAndRestsAreSilent) {
    // At 1000 samples per second the notes take 100, 50 and 100 samples, 250 in all or 0.25 s.
    // Frequency 0 makes the middle one a rest at indices 100 to 149.
    auto clip = AudioClip::FromTones(
        "Chime", {Tone{880, 0.1f, Waveform::Square, 0.5f}, Tone{0, 0.05f}, Tone{440, 0.1f}}, 1000);
    EXPECT_EQ(clip->name(), "Chime");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 1000);

    const std::vector<float>& samples = clip->samples();
    ASSERT_EQ(samples.size(), 250u);
    // The square wave stays within its volume, the rest between the notes is silent.
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(std::abs(samples[i]), 0.5f + 1e-6f) << i;
    // A square wave sits at plus or minus its volume, so away from the fades the absolute value is
    // exactly 0.5.
    EXPECT_FLOAT_EQ(std::abs(samples[50]), 0.5f);  // past the fade, at full level
    for (int i = 100; i < 150; ++i)
        EXPECT_EQ(samples[i], 0.0f) << i;
    // Every note fades in and out, so neither end clicks.
    EXPECT_EQ(samples.front(), 0.0f);
    // Index 99 is the last sample of the first note, which must have faded to 0 before the rest
    // begins.
    EXPECT_EQ(samples[99], 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    for (float s : samples)
        EXPECT_LE(std::abs(s), 1.0f);
}

TEST_F(AudioClipTest, EveryWaveformStaysInRangeAndNoiseRepeats) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth,
                       Waveform::Noise}) {
        // 220 Hz for 0.05 s is 11 cycles in 400 samples, enough for the peak to show beyond the
        // fades at both ends.
        const std::vector<float> a = SynthesizeTones({Tone{220, 0.05f, w, 1}}, 8000);
        ASSERT_EQ(a.size(), 400u) << int(w);
        float peak = 0;
        for (float s : a)
            peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, 1.0f) << int(w);
        EXPECT_GT(peak, 0.5f) << int(w);
        // Rendering the same tone again must give identical samples. This matters for Noise, which
        // therefore cannot draw on a source that differs between calls.
        EXPECT_EQ(a, SynthesizeTones({Tone{220, 0.05f, w, 1}}, 8000)) << int(w);
    }
}

TEST_F(AudioClipTest, BadToneValuesMakeSilenceNotGarbage) {
    const std::vector<float> s = SynthesizeTones(
        {Tone{NAN, 0.01f}, Tone{440, -1}, Tone{440, 0.01f, Waveform::Sine, 7}}, 1000);
    // The invalid frequency keeps its time as 10 silent samples, the negative duration adds none,
    // and the tone with volume 7 adds 10 that stay within 1.
    ASSERT_EQ(s.size(), 20u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s[i], 0.0f);
    for (float v : s)
        EXPECT_LE(std::abs(v), 1.0f);
    // A sample rate of 0 gives an empty result, so no length is worked out from it.
    EXPECT_TRUE(SynthesizeTones({Tone{}}, 0).empty());
}

TEST_F(AudioClipTest, SamplesGivenInCodeSetTheLength) {
    // Samples of all channels share one array: 8000 values over 2 channels are 4000 per channel,
    // which at 8000 per second last 0.5 s.
    auto clip = AudioClip::FromSamples("Stereo", std::vector<float>(8000, 0.25f), 2, 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);

    // Zero channels would leave the length undefined, so the call changes nothing and logs an
    // error that names the clip.
    clip->SetSamples({0.1f}, 0, 8000);  // refused: keeps the old sound
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "AudioClip 'Stereo'"));
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples().size(), 8000u);
}

TEST_F(AudioClipTest, LoadsFromContentNamedAfterItsId) {
    // Three cases in one file, picked by the id after the #: a clip made of tones, one that refers
    // to a sound file, and one with negative numbers.
    world.content().AddFile("audio/Test.json", R"({"assets": [
        {"id": "Beep", "type": "AudioClip", "frequency": 8000,
         "tones": [{"frequency": 660, "duration": 0.2, "waveform": "Triangle", "volume": 0.4}]},
        {"id": "Door", "type": "AudioClip", "name": "door_open", "file": "audio/door.wav",
         "length": 0.8, "channels": 2},
        {"id": "Odd", "type": "AudioClip", "frequency": -5, "length": -1}]})");

    AssetRef<AudioClip> beep = Assets::Load<AudioClip>("audio/Test.json#Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name(), "Beep");
    EXPECT_FLOAT_EQ(beep->length(), 0.2f);
    ASSERT_EQ(beep->tones().size(), 1u);
    EXPECT_EQ(beep->tones()[0].waveform, Waveform::Triangle);
    // 0.2 s at 8000 samples per second.
    EXPECT_EQ(beep->samples().size(), 1600u);

    AssetRef<AudioClip> door = Assets::Load<AudioClip>("audio/Test.json#Door");
    ASSERT_TRUE(door);
    // An explicit name wins over the id; Beep has none and takes its id.
    EXPECT_EQ(door->name(), "door_open");
    EXPECT_EQ(door->file(), "audio/door.wav");
    // No samples are present, so the length can only be the one stated in the JSON.
    EXPECT_FLOAT_EQ(door->length(), 0.8f);
    EXPECT_EQ(door->channels(), 2);
    EXPECT_TRUE(door->samples().empty());  // no backend decoded it

    AssetRef<AudioClip> odd = Assets::Load<AudioClip>("audio/Test.json#Odd");
    ASSERT_TRUE(odd);
    // Bad numbers do not fail the load: the frequency falls back to the default with a warning,
    // and the length becomes 0.
    EXPECT_EQ(odd->frequency(), AudioClip::kDefaultFrequency);
    EXPECT_EQ(odd->length(), 0.0f);
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "AudioClip 'Odd': frequency -5"));
}

TEST_F(AudioClipTest, AnUnknownFieldFailsTheLoadWithItsPath) {
    world.content().AddFile("audio/Bad.json",
                            R"({"type": "AudioClip", "tones": [{"pitch": 440}]})");
    // Loads through the content object because its result carries the error text. The path must
    // include the index of the tone, so that the faulty entry can be found in a long list.
    auto result = world.content().Load<AudioClip>("audio/Bad.json");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.ErrorText().find("tones[0]"), std::string::npos) << result.ErrorText();
}

}  // namespace
}  // namespace engine
