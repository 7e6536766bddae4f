/*
 * Pins down the float helpers of Mathf where results are easiest to get wrong: halves, values
 * outside the int range, NaN, negative wrapping, equal ends and a zero time step. The tests call
 * the static functions with literal inputs and share no state.
 */
#include "engine/base/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float input;
        int rounded, floored, ceiled;
    };
    // Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, but 1.5 also gives 2.
    const Case cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3}, {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3},
        {0.0f, 0, 0, 0},     {-0.2f, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.rounded) << c.input;
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floored) << c.input;
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceiled) << c.input;
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.rounded)) << c.input;
    }
}

TEST(Mathf, IntegerConversionsSaturate) {
    // 3e9 is above the int maximum of 2147483647, where a plain cast would be undefined, so the
    // result stops at the limit.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    // With length 2, an input of 3 is one step back from the top, and 5 is one step into the next
    // climb: both give 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The short way from 350 to 10 is 20 degrees up, and the result is not wrapped: halfway is
    // 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(Mathf, InterpolationClampsAndHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide zero by zero; the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // velocity is updated in place and carries the motion from one step to the next.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // A zero frame changes nothing and divides by nothing.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0f;
    const float value = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
    // A speed of 1 over 0.1 seconds allows 0.1 of travel; the rest is slack for rounding.
    EXPECT_LE(value, 0.1f + 1e-5f);
}

}  // namespace
}  // namespace engine
