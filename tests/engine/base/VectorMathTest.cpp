/*
 * Checks vector, quaternion and color helpers against results that can be worked out by hand. The
 * frame is left-handed, with angles in degrees, and most rotations are judged by where they send a
 * known axis, because a quaternion and its negative are the same rotation. Results that pass
 * through roots or trigonometry are compared within a tolerance. Many cases sit where a formula
 * would divide by zero or has no single answer: zero vectors, opposite directions and looking
 * straight up or down.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares each component by itself, so a failure tells which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorMath, DefaultConstructedTypesAreZeroAndIdentity) {
    const Vector3 v;
    const Quaternion q;
    EXPECT_EQ(v, Vector3(0.0f));
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
}

TEST(VectorMath, LengthsAndNormalizing) {
    EXPECT_FLOAT_EQ(VectorMath::Magnitude(Vector3(3, 4, 0)), 5.0f);
    EXPECT_FLOAT_EQ(VectorMath::Distance(Vector3(1, 1, 1), Vector3(1, 1, 3)), 2.0f);
    ExpectNear(VectorMath::Normalized(Vector3(0, 0, 5)), VectorMath::forward);
    EXPECT_EQ(VectorMath::Normalized(Vector3(0.0f)), Vector3(0.0f));
    // A vector this short counts as zero too: dividing by its length would blow up mere rounding
    // noise into a direction.
    EXPECT_EQ(VectorMath::Normalized(Vector3(1e-7f, 0, 0)), Vector3(0.0f));
}

TEST(VectorMath, AnglesFollowTheLeftHandedFrame) {
    EXPECT_FLOAT_EQ(VectorMath::Angle(VectorMath::forward, VectorMath::right), 90.0f);
    EXPECT_FLOAT_EQ(VectorMath::Angle(VectorMath::forward, VectorMath::back), 180.0f);
    // A zero vector has no direction, and the angle is then 0 and not NaN.
    EXPECT_EQ(VectorMath::Angle(Vector3(0.0f), VectorMath::right), 0.0f);
    // Forward turns toward right with a positive angle about up.
    EXPECT_FLOAT_EQ(VectorMath::SignedAngle(VectorMath::forward, VectorMath::right, VectorMath::up),
                    90.0f);
    EXPECT_FLOAT_EQ(VectorMath::SignedAngle(VectorMath::forward, VectorMath::left, VectorMath::up),
                    -90.0f);
}

TEST(VectorMath, Projections) {
    ExpectNear(VectorMath::ProjectOnPlane(Vector3(1, 2, 3), VectorMath::up), Vector3(1, 0, 3));
    // The length of the second vector must cancel out: the dot product 4 over the squared length 4
    // gives 1 times (0, 2, 0).
    ExpectNear(VectorMath::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0));
    // With a zero direction nothing is projected, and so the plane version below returns its input
    // unchanged.
    ExpectNear(VectorMath::Project(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(0.0f));
    ExpectNear(VectorMath::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(1, 2, 3));
    // The part along the normal is -1, and taking it away twice turns y from -1 to 1.
    ExpectNear(VectorMath::Reflect(Vector3(1, -1, 0), VectorMath::up), Vector3(1, 1, 0));
}

TEST(VectorMath, MovementAndInterpolation) {
    ExpectNear(VectorMath::MoveTowards(Vector3(0.0f), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // Only 1 is left to go, so a step of 3 stops at the target and does not overshoot.
    ExpectNear(VectorMath::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3.0f),
               Vector3(10, 0, 0));
    // The factor is clamped to 1, so 2 gives the end point.
    ExpectNear(VectorMath::Lerp(Vector3(0.0f), Vector3(2.0f), 2.0f), Vector3(2.0f));
    // Slerp keeps the arc: halfway between forward and right at length 1.
    const Vector3 half = VectorMath::Slerp(VectorMath::forward, VectorMath::right, 0.5f);
    EXPECT_NEAR(VectorMath::Magnitude(half), 1.0f, 1e-5f);
    ExpectNear(half, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
    // Lengths are interpolated along with the direction: halfway between 1 and 3 is 2.
    ExpectNear(VectorMath::Slerp(Vector3(0, 0, 1), Vector3(0, 0, 3), 0.5f), Vector3(0, 0, 2));
    // Opposite directions have no single arc between them, so the test accepts any unit vector at
    // a right angle to both.
    const Vector3 opposite = VectorMath::Slerp(VectorMath::forward, VectorMath::back, 0.5f);
    EXPECT_NEAR(VectorMath::Magnitude(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(VectorMath::Dot(opposite, VectorMath::forward), 0.0f, 1e-5f);
}

TEST(VectorMath, SmoothDampReachesTarget) {
    Vector3 position(0.0f);
    Vector3 velocity(0.0f);
    // 300 steps of 1/60 s make 5 s, 25 times the smoothing time. The velocity is carried from one
    // call to the next, so the same variable has to be passed each time.
    for (int i = 0; i < 300; ++i) {
        position = VectorMath::SmoothDamp(position, Vector3(1, 2, 3), velocity, 0.2f,
                                          Mathf::Infinity, 1.0f / 60.0f);
    }
    ExpectNear(position, Vector3(1, 2, 3), 1e-3f);
}

TEST(QuaternionMath, PositiveYawTurnsForwardToRight) {
    // The arguments are the angles about x, y and z, in that order.
    ExpectNear(QuaternionMath::Euler(0, 90, 0) * VectorMath::forward, VectorMath::right);
    ExpectNear(QuaternionMath::AngleAxis(90, VectorMath::up) * VectorMath::forward,
               VectorMath::right);
    // Positive pitch looks down; positive roll turns right toward up.
    ExpectNear(QuaternionMath::Euler(90, 0, 0) * VectorMath::forward, VectorMath::down);
    ExpectNear(QuaternionMath::Euler(0, 0, 90) * VectorMath::right, VectorMath::up);
}

TEST(QuaternionMath, EulerAppliesZThenXThenY) {
    // The rightmost factor acts on a vector first, hence z, x, y is written from right to left.
    const Quaternion expected = QuaternionMath::AngleAxis(30, VectorMath::up) *
                                QuaternionMath::AngleAxis(20, VectorMath::right) *
                                QuaternionMath::AngleAxis(10, VectorMath::forward);
    EXPECT_TRUE(QuaternionMath::Approximately(QuaternionMath::Euler(20, 30, 10), expected));
}

TEST(QuaternionMath, EulerAnglesComeBackInZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // Negative angles come back with 360 added, as -10 gives 350, and 360 itself becomes 0.
    // Pitches stay within 90 either way because a steeper one comes back as other angles: (100, 0,
    // 0) is the same rotation as (80, 180, 180).
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{45, 180, 270}, {45, 180, 270}}, {{0, 360, 0}, {0, 0, 0}},
        {{80, 10, 5}, {80, 10, 5}},
    };
    for (const Case& c : cases) {
        const Vector3 angles = QuaternionMath::EulerAngles(QuaternionMath::Euler(c.input));
        // A tiny negative result for 0 must not wrap to just under 360, which would fail here.
        ExpectNear(angles, c.expected, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
    }
}

// At these pitches yaw and roll turn about the same line, so many pairs of angles describe one
// rotation. The test therefore compares the rotations and not the angles.
TEST(QuaternionMath, EulerAnglesAtStraightUpOrDownKeepTheRotation) {
    for (float pitch : {90.0f, -90.0f}) {
        const Quaternion q = QuaternionMath::Euler(pitch, 30, 0);
        const Quaternion back = QuaternionMath::Euler(QuaternionMath::EulerAngles(q));
        EXPECT_TRUE(QuaternionMath::Approximately(q, back)) << pitch;
    }
}

TEST(QuaternionMath, LookRotation) {
    ExpectNear(QuaternionMath::LookRotation(VectorMath::right) * VectorMath::forward,
               VectorMath::right);
    // The direction need not have length 1; equal x and z lie halfway between forward and right,
    // at 45 degrees.
    const Quaternion q = QuaternionMath::LookRotation(Vector3(1, 0, 1));
    EXPECT_NEAR(QuaternionMath::EulerAngles(q).y, 45.0f, 1e-3f);
    ExpectNear(q * VectorMath::up, VectorMath::up);
    EXPECT_TRUE(QuaternionMath::Approximately(QuaternionMath::LookRotation(Vector3(0.0f)),
                                              QuaternionMath::identity()));
    // Looking straight along up still points forward there.
    ExpectNear(QuaternionMath::LookRotation(VectorMath::up) * VectorMath::forward, VectorMath::up);
    ExpectNear(QuaternionMath::LookRotation(VectorMath::back) * VectorMath::forward,
               VectorMath::back);
}

TEST(QuaternionMath, AnglesAndStepping) {
    const Quaternion a = QuaternionMath::identity();
    const Quaternion b = QuaternionMath::Euler(0, 90, 0);
    EXPECT_NEAR(QuaternionMath::Angle(a, b), 90.0f, 1e-3f);
    // Both signs describe one rotation, so the angle between them is 0 and not 360.
    EXPECT_EQ(QuaternionMath::Angle(b, -b), 0.0f);
    const Quaternion step = QuaternionMath::RotateTowards(a, b, 30.0f);
    EXPECT_NEAR(QuaternionMath::Angle(a, step), 30.0f, 1e-3f);
    // The whole way is only 90 degrees, so a step of 200 ends at the target.
    EXPECT_TRUE(QuaternionMath::Approximately(QuaternionMath::RotateTowards(a, b, 200.0f), b));
    EXPECT_NEAR(QuaternionMath::EulerAngles(QuaternionMath::Slerp(a, b, 0.5f)).y, 45.0f, 1e-3f);
    // The short way round, even when the target is given with the opposite sign.
    EXPECT_NEAR(QuaternionMath::EulerAngles(QuaternionMath::Slerp(a, -b, 0.5f)).y, 45.0f, 1e-3f);
    // A half turn can go about any axis at a right angle to forward, so only the resulting
    // direction is checked.
    ExpectNear(
        QuaternionMath::FromToRotation(VectorMath::forward, VectorMath::back) * VectorMath::forward,
        VectorMath::back);
}

TEST(Color, HexTextBothWays) {
    // Six digits leave alpha at 1, and 80 in hex is 128 of 255.
    const auto orange = Color::FromHex("#FF8000");
    ASSERT_TRUE(orange.has_value());
    EXPECT_FLOAT_EQ(orange->r, 1.0f);
    EXPECT_FLOAT_EQ(orange->g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(orange->a, 1.0f);
    EXPECT_EQ(orange->ToHexRGB(), "FF8000");
    const auto translucent = Color::FromHex("00ff0080");
    ASSERT_TRUE(translucent.has_value());
    EXPECT_EQ(translucent->ToHexRGBA(), "00FF0080");
    // Apart from a leading #, only six or eight hex digits are accepted.
    for (const char* bad : {"", "#", "12345", "1234567", "GG0000", "#FF00FF00FF"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    // Components are clamped to 0 and 1 before conversion, and 0.5 * 255 = 127.5 rounds up to 128,
    // hex 80.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHexRGBA(), "FF0080FF");
}

TEST(Color, LerpAndConstants) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
