/*
 * Tests keyframed curves from evaluation to storage. Expected values come from independent
 * arithmetic: a Hermite formula for plain segments, a Bezier solved by Newton steps for weighted
 * ones, and hand-worked numbers for wrapping. Other tests edit the key list, which must stay
 * sorted by time with no two keys at one time, and send a curve through the field system and back.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// The tangents here are per unit of u, not per second, so a caller has to multiply a key's slope
// by the segment's length in time. At u = 0 the result is v0 and at u = 1 it is v1.
double Hermite(double u, double v0, double m0, double v1, double m1) {
    const double u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * v0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * v1 +
           (u3 - u2) * m1;
}

// A curve without keys reads 0 at any time tried here. With one key its value holds on both sides,
// and the tangents of 5 have no effect.
TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);

    const AnimationCurve single{Keyframe(0.3f, 7.0f, 5.0f, 5.0f)};
    for (float t : {-10.0f, 0.3f, 0.9f, 100.0f})
        EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, HelpersBuildLineSCurveAndConstant) {
    // The arguments are start time, start value, end time, end value. The slope is (6 - 2) / (3 -
    // 1) = 2, so half a second after the start the value is 2 + 0.5 * 2 = 3.
    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5.0f);

    const AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.25f), 0.15625f);  // 3u^2 - 2u^3
    EXPECT_FLOAT_EQ(s.Evaluate(0.75f), 0.84375f);

    const AnimationCurve flat = AnimationCurve::Constant(0, 2, 4);
    EXPECT_FLOAT_EQ(flat.Evaluate(1.3f), 4.0f);
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangents) {
    // Keyframe takes time, value, in tangent, out tangent. The first segment uses the out tangent
    // 2 of its left key and the in tangent -1 of its right key; the in tangent of the first key
    // plays no part inside the keys.
    const AnimationCurve curve{Keyframe(0, 1, 0, 2), Keyframe(2, 3, -1, 0), Keyframe(3, 0, 4, 4)};
    for (double t : {0.25, 0.5, 1.0, 1.75}) {
        // first segment: dt 2, tangents scaled by it
        EXPECT_NEAR(curve.Evaluate(static_cast<float>(t)), Hermite(t / 2, 1, 2 * 2, 3, -1 * 2),
                    1e-5)
            << t;
    }
    // The second segment lasts 1 s, so its tangents need no scaling. Halfway it gives 0.5 * 3 -
    // 0.125 * 4 = 1.
    EXPECT_NEAR(curve.Evaluate(2.5f), Hermite(0.5, 3, 0, 0, 4), 1e-5);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 3.0f) << "exactly on a key";
}

TEST(AnimationCurve, WeightedKeysAreBezierSegments) {
    // The left key leaves with slope 3 and the right key arrives with slope -2, from (0, 0) to (1,
    // 2). A weight sets how far a handle reaches along its tangent, as a share of the segment's
    // length.
    Keyframe a(0, 0, 0, 3);
    Keyframe b(1, 2, -2, 0);
    const AnimationCurve plain{a, b};

    // Weights of a third reproduce the plain Hermite segment.
    a.weighted = KeyWeight::Out;
    // Handles at a third and two thirds of the time make time linear in the Bezier parameter,
    // which is why the weighted form then equals the plain one.
    b.weighted = KeyWeight::In;
    const AnimationCurve thirds{a, b};
    for (float t : {0.1f, 0.4f, 0.8f})
        EXPECT_NEAR(thirds.Evaluate(t), plain.Evaluate(t), 1e-5);

    // Handles pulled onto their keys make a straight line whatever the tangents.
    a.outWeight = 0;
    b.inWeight = 0;
    const AnimationCurve collapsed{a, b};
    for (float t : {0.1f, 0.4f, 0.8f})
        EXPECT_NEAR(collapsed.Evaluate(t), 2 * t, 1e-5);

    // Full handles: Bezier (0,0) (1,3) (0,4) (1,2); solve its time for t = 0.5 by Newton.
    a.outWeight = 1;
    b.inWeight = 1;
    const AnimationCurve full{a, b};
    // The Bezier's time as a function of its parameter s. The handle times are 1 and 0, so the
    // third term drops out.
    auto x = [](double s) { return 3 * (1 - s) * (1 - s) * s + s * s * s; };
    auto dx = [](double s) { return 3 * (1 - s) * (1 - s) - 6 * (1 - s) * s + 3 * s * s; };
    // The derivative equals 3(1 - 2s)^2 and is zero at s = 0.5, where a Newton step would divide
    // by zero. Starting at 0.3 avoids that point, and the loop settles near s = 0.078, where the
    // time is 0.2.
    double s = 0.3;
    for (int i = 0; i < 50; ++i)
        s -= (x(s) - 0.2) / dx(s);
    // The same s put into the value polynomial with control values 0, 3, 4, 2 gives about 0.667.
    const double y = 3 * (1 - s) * (1 - s) * s * 3 + 3 * (1 - s) * s * s * 4 + s * s * s * 2;
    EXPECT_NEAR(full.Evaluate(0.2f), y, 1e-4);
}

// An infinite out tangent turns the segment into a step: the left value holds right up to the next
// key, and at exactly that key's time the new value applies.
TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)};
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapModesBeforeAndAfterTheKeys) {
    struct WrapCase {
        CurveWrap mode;
        float time;
        float expected;
    };
    // The line runs from time 1 to 3 with value equal to time, so each expected value is the
    // wrapped time itself. Loop at -4.5 is 5.5 before the start; adding three spans of 2 gives
    // 1.5. PingPong at 4.5 is 1.5 past the end, so it has come back from 3 to 1.5.
    const WrapCase cases[] = {
        {CurveWrap::Clamp, -1.0f, 1.0f},    {CurveWrap::Clamp, 9.0f, 3.0f},
        {CurveWrap::Loop, 3.5f, 1.5f},      {CurveWrap::Loop, 0.5f, 2.5f},
        {CurveWrap::Loop, -4.5f, 1.5f},     {CurveWrap::PingPong, 3.5f, 2.5f},
        {CurveWrap::PingPong, 4.5f, 1.5f},  {CurveWrap::PingPong, 0.5f, 1.5f},
        {CurveWrap::PingPong, -0.5f, 2.5f},
    };
    for (const WrapCase& c : cases) {
        AnimationCurve line = AnimationCurve::Linear(1, 1, 3, 3);
        line.SetPreWrapMode(c.mode);
        line.SetPostWrapMode(c.mode);
        EXPECT_NEAR(line.Evaluate(c.time), c.expected, 1e-5)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationCurve mixed = AnimationCurve::Linear(0, 0, 1, 1);
    mixed.SetPostWrapMode(CurveWrap::Loop);
    EXPECT_FLOAT_EQ(mixed.Evaluate(-0.5f), 0.0f) << "only the side asked for wraps";
    EXPECT_NEAR(mixed.Evaluate(1.25f), 0.25f, 1e-6);
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
    AnimationCurve curve{Keyframe(1, 10), Keyframe(0, 0), Keyframe(2, 20)};
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[2].time, 2.0f);

    // AddKey returns the index where the key landed, or -1 if its time is taken.
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1) << "a key already sits at 0.5";
    EXPECT_EQ(curve.length(), 4);

    // Moving can change the index: the key at 0.5 goes to time 3 and so becomes the last of four.
    // The returned index is the one to use from then on.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(3, 30)), 3);
    EXPECT_EQ(curve[3].value, 30.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 1)), -1) << "time taken by another key";
    EXPECT_EQ(curve.MoveKey(7, Keyframe(9, 1)), -1);
    EXPECT_EQ(curve[0].value, 0.0f) << "a refused move leaves the key";

    EXPECT_FALSE(curve.RemoveKey(-1));
    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 1.0f);
}

TEST(AnimationCurve, LinearTangentsMakeStraightSegments) {
    AnimationCurve curve{Keyframe(0, 0, 5, 5), Keyframe(1, 2, -3, 7), Keyframe(3, 2)};
    // Each inner slope is the value step over the time step: 2 / 1 = 2 for the first segment and 0
    // / 2 = 0 for the second. The outward sides of the end keys have no neighbour and become 0.
    curve.SetTangentsLinear();
    EXPECT_EQ(curve[0].inTangent, 0.0f);
    EXPECT_EQ(curve[0].outTangent, 2.0f);
    EXPECT_EQ(curve[1].inTangent, 2.0f);
    EXPECT_EQ(curve[1].outTangent, 0.0f);
    EXPECT_EQ(curve[2].outTangent, 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6);
    EXPECT_NEAR(curve.Evaluate(2.0f), 2.0f, 1e-6);
}

// NaN compares false with any number, so it fits none of the ordinary time ranges and needs a
// defined answer: the first key's value.
TEST(AnimationCurve, NaNTimeReadsTheFirstKey) {
    const AnimationCurve line = AnimationCurve::Linear(0, 4, 1, 8);
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 4.0f);
}

TEST(AnimationCurve, ReflectsAsAKeysList) {
    // JSON has no number for infinity, which makes this out tangent the hard one to carry through
    // writing and reading.
    AnimationCurve curve{Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()),
                         Keyframe(2, 3, -1, 0.5f)};
    Keyframe weighted(1, 2, 0.25f, 0.75f);
    weighted.weighted = KeyWeight::Both;
    weighted.inWeight = 0.1f;
    curve.AddKey(weighted);
    curve.SetPostWrapMode(CurveWrap::PingPong);

    const Json written = Fields::Write(curve);
    ASSERT_TRUE(written.contains("keys"));
    EXPECT_EQ(written["keys"].size(), 3u);
    // The wrap mode is stored as its number, so renumbering CurveWrap would change the meaning of
    // saved curves.
    EXPECT_EQ(written["postWrapMode"], 2);

    AnimationCurve read;
    EXPECT_TRUE(Fields::Read(written, read, nullptr, true).empty());
    EXPECT_EQ(read, curve);
}

TEST(AnimationCurve, AuthoredKeysAreSortedAndDefaulted) {
    // The keys are given out of time order and the second lacks a value. Reading has to sort them
    // and fill the gap; 0.5 halfway up to the value 1 fits a missing value read as 0.
    const Json authored = ParseJson(R"({"keys": [{"time": 1, "value": 1}, {"time": 0}]})").value();
    AnimationCurve curve;
    EXPECT_TRUE(Fields::Read(authored, curve, nullptr, true).empty());
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].value, 1.0f);
    EXPECT_EQ(curve[1].inWeight, Keyframe::kDefaultWeight);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);

    const Json wrong = ParseJson(R"({"keys": [{"time": 0, "tangent": 3}]})").value();
    EXPECT_FALSE(Fields::Read(wrong, curve, nullptr, true).empty()) << "unknown member";
}

}  // namespace
}  // namespace engine
