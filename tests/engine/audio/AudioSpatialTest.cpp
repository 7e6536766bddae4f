/*
 * Checks the arithmetic that turns a voice's place and the listener's pose into left and right
 * gains. Attenuation handles distance and Pan handles the side; Gains joins both and blends the
 * result with flat sound. The functions are called directly, with no world or backend.
 */
#include "engine/audio/AudioSpatial.h"

#include <gtest/gtest.h>

#include "engine/base/QuaternionMath.h"

namespace engine {
namespace {

TEST(AudioSpatialTest, AttenuationByRolloff) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float expected;
    };
    // Each row uses minDistance 1 and maxDistance 20. Linear at 10.5 gives (20 - 10.5) / (20 - 1)
    // = 0.5; logarithmic at 40 stays at 1 / 20 = 0.05 and does not fall to 0.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1},    // inside minDistance
        {AudioRolloffMode::Logarithmic, 2, 0.5f},    // min / distance
        {AudioRolloffMode::Logarithmic, 40, 0.05f},  // held at its value at maxDistance
        {AudioRolloffMode::Linear, 1, 1},           {AudioRolloffMode::Linear, 10.5f, 0.5f},
        {AudioRolloffMode::Linear, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AudioSpatial::Attenuation(c.distance, 1, 20, c.mode), c.expected, 1e-5f)
            << int(c.mode) << " at " << c.distance;
}

TEST(AudioSpatialTest, PanFollowsTheListenersRight) {
    ListenerState ear;  // at the origin looking along +Z: +X is to the right
    VoiceSpatial voice;
    voice.position = {5, 0, 0};
    EXPECT_NEAR(AudioSpatial::Pan(voice, ear), 1, 1e-5f);
    voice.position = {0, 0, 5};
    EXPECT_NEAR(AudioSpatial::Pan(voice, ear), 0, 1e-5f);

    // After half a turn about Y, world +X lies on the listener's left.
    ear.rotation = QuaternionMath::Euler(0, 180, 0);  // turned around
    voice.position = {5, 0, 0};
    EXPECT_NEAR(AudioSpatial::Pan(voice, ear), -1, 1e-5f);
}

TEST(AudioSpatialTest, GainsBlendFromFlatToPositional) {
    ListenerState ear;
    VoiceSpatial voice;
    voice.position = {4, 0, 0};
    voice.minDistance = 1;
    voice.maxDistance = 10;
    voice.rolloffMode = AudioRolloffMode::Logarithmic;

    voice.spatialBlend = 0;
    StereoGains flat = AudioSpatial::Gains(voice, ear);
    EXPECT_FLOAT_EQ(flat.left, 1);
    EXPECT_FLOAT_EQ(flat.right, 1);

    // Distance 4 gives 1 / 4 = 0.25, and a voice fully to the right leaves the left side silent.
    voice.spatialBlend = 1;
    StereoGains full = AudioSpatial::Gains(voice, ear);
    EXPECT_NEAR(full.left, 0, 1e-5f);
    EXPECT_NEAR(full.right, 0.25f, 1e-5f);

    // Halfway between flat and positional: left (1 + 0) / 2 = 0.5, right (1 + 0.25) / 2 = 0.625.
    voice.spatialBlend = 0.5f;
    StereoGains half = AudioSpatial::Gains(voice, ear);
    EXPECT_NEAR(half.left, 0.5f, 1e-5f);
    EXPECT_NEAR(half.right, 0.625f, 1e-5f);
}

}  // namespace
}  // namespace engine
