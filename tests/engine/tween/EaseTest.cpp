/*
 * Checks the easing functions against formulas written separately in double precision. The
 * standard curves go through one table of closed forms sampled at quarter times, while the Flash
 * family and Custom have their own tests because they depend on swings and power or on a curve.
 * The remaining tests cover the optional parameters, times and durations outside the normal range,
 * and the numeric values of the enum.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Serves both as the overshoot of the Back curves and as the amplitude of the Elastic ones. The
// table test passes no parameters, so the defaults of Easing::Evaluate have to agree with it.
constexpr double kBack = 1.70158;

// Closed forms over the normalised time p, written out the long way round.
double OutBounce(double p) {
    // Four parabolas, with 7.5625 = 2.75 squared, so the first reaches exactly 1 at p = 1 / 2.75.
    // Each later arc starts and ends at 1 and dips less than the one before, to 0.75, 0.9375 and
    // 0.984375.
    if (p < 1 / 2.75) return 7.5625 * p * p;
    if (p < 2 / 2.75) return 7.5625 * (p - 1.5 / 2.75) * (p - 1.5 / 2.75) + 0.75;
    if (p < 2.5 / 2.75) return 7.5625 * (p - 2.25 / 2.75) * (p - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (p - 2.625 / 2.75) * (p - 2.625 / 2.75) + 0.984375;
}

// Chooses the phase so that the sine is 1 / kBack in size where the decay factor is 1. Amplitude
// times sine is then exactly 1 there, which makes the curve meet its end value without a jump.
// asin needs an amplitude of at least 1.
double ElasticShift(double period) {
    return period / (2 * kPi) * std::asin(1 / kBack);
}

double InElastic(double p) {
    // The ends are returned exactly because the decay never reaches zero: at p = 0 a factor of
    // 2^-10 is left, far above the test's tolerance of 1e-5.
    if (p == 0 || p == 1) return p;
    const double s = ElasticShift(0.3);
    return -kBack * std::pow(2, 10 * (p - 1)) * std::sin((p - 1 - s) * 2 * kPi / 0.3);
}

double OutElastic(double p) {
    // Here the leftover of 2^-10 would appear at p = 1 instead, since this curve swings most at
    // its start.
    if (p == 0 || p == 1) return p;
    const double s = ElasticShift(0.3);
    return kBack * std::pow(2, -10 * p) * std::sin((p - s) * 2 * kPi / 0.3) + 1;
}

double InOutElastic(double p) {
    if (p == 0 || p == 1) return p;
    const double s = ElasticShift(0.45);
    // Maps the whole time onto -1 to 1, so the two halves are a growing and a dying swing that
    // meet at q = 0. Both give 0.5 there, and the longer period of 0.45 is measured in q.
    const double q = 2 * p - 1;
    if (q < 0) return -0.5 * kBack * std::pow(2, 10 * q) * std::sin((q - s) * 2 * kPi / 0.45);
    return 0.5 * kBack * std::pow(2, -10 * q) * std::sin((q - s) * 2 * kPi / 0.45) + 1;
}

double InOutBack(double p) {
    // The overshoot is enlarged by 1.525 for the two-sided form. Both branches give 0.5 at p =
    // 0.5, and at p = 0.25 the value is about -0.1, below the start.
    const double c = kBack * 1.525;
    return p < 0.5 ? std::pow(2 * p, 2) * ((c + 1) * 2 * p - c) / 2
                   : (std::pow(2 * p - 2, 2) * ((c + 1) * (2 * p - 2) + c) + 2) / 2;
}

// One row of the comparison table. The std::function lets a row hold either a lambda or one of the
// named functions above, and the name only serves the failure message.
struct EaseCase {
    Ease ease;
    const char* name;
    std::function<double(double)> closedForm;
};

// Holds Linear and ten families of In, Out and InOut. The Flash eases and Custom are absent
// because a function of p alone cannot describe them.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double p) { return p; }},
    {Ease::InSine, "InSine", [](double p) { return 1 - std::cos(p * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double p) { return std::sin(p * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double p) { return (1 - std::cos(kPi * p)) / 2; }},
    {Ease::InQuad, "InQuad", [](double p) { return p * p; }},
    {Ease::OutQuad, "OutQuad", [](double p) { return p * (2 - p); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double p) { return p < 0.5 ? 2 * p * p : -2 * p * p + 4 * p - 1; }},
    {Ease::InCubic, "InCubic", [](double p) { return p * p * p; }},
    {Ease::OutCubic, "OutCubic", [](double p) { return std::pow(p - 1, 3) + 1; }},
    {Ease::InOutCubic, "InOutCubic",
     [](double p) { return p < 0.5 ? 4 * p * p * p : (p - 1) * std::pow(2 * p - 2, 2) + 1; }},
    {Ease::InQuart, "InQuart", [](double p) { return std::pow(p, 4); }},
    {Ease::OutQuart, "OutQuart", [](double p) { return 1 - std::pow(p - 1, 4); }},
    {Ease::InOutQuart, "InOutQuart",
     [](double p) { return p < 0.5 ? 8 * std::pow(p, 4) : 1 - 8 * std::pow(p - 1, 4); }},
    {Ease::InQuint, "InQuint", [](double p) { return std::pow(p, 5); }},
    {Ease::OutQuint, "OutQuint", [](double p) { return 1 + std::pow(p - 1, 5); }},
    {Ease::InOutQuint, "InOutQuint",
     [](double p) { return p < 0.5 ? 16 * std::pow(p, 5) : 1 + 16 * std::pow(p - 1, 5); }},
    {Ease::InExpo, "InExpo", [](double p) { return p == 0 ? 0 : std::pow(2, 10 * p - 10); }},
    {Ease::OutExpo, "OutExpo", [](double p) { return p == 1 ? 1 : 1 - std::pow(2, -10 * p); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double p) {
         // Without this line the start would be 2^-10 / 2, about 0.0005, instead of 0, and the end
         // would fall short of 1 by the same amount.
         if (p == 0 || p == 1) return p;
         return p < 0.5 ? std::pow(2, 20 * p - 10) / 2 : (2 - std::pow(2, -20 * p + 10)) / 2;
     }},
    {Ease::InCirc, "InCirc", [](double p) { return 1 - std::sqrt(1 - p * p); }},
    {Ease::OutCirc, "OutCirc", [](double p) { return std::sqrt(p * (2 - p)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](double p) {
         // Each half is a quarter circle scaled to half size; both give 0.5 at the middle.
         return p < 0.5 ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                        : (1 + std::sqrt(1 - std::pow(2 - 2 * p, 2))) / 2;
     }},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
    {Ease::InOutElastic, "InOutElastic", InOutElastic},
    {Ease::InBack, "InBack", [](double p) { return (kBack + 1) * p * p * p - kBack * p * p; }},
    {Ease::OutBack, "OutBack",
     [](double p) { return 1 + (kBack + 1) * std::pow(p - 1, 3) + kBack * std::pow(p - 1, 2); }},
    {Ease::InOutBack, "InOutBack", InOutBack},
    {Ease::InBounce, "InBounce", [](double p) { return 1 - OutBounce(1 - p); }},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce",
     [](double p) {
         // The first half is the bounce mirrored in time and value. At p = 0.25 it is (1 -
         // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2 = 0.1171875.
         return p < 0.5 ? (1 - OutBounce(1 - 2 * p)) / 2 : (1 + OutBounce(2 * p - 1)) / 2;
     }},
};

TEST(Easing, EveryCurveMatchesItsClosedFormAtQuarterTimes) {
    // A length other than 1 matters: with 1, code that forgot to divide time by duration would
    // still pass.
    const double duration = 2.0;  // the curves depend on time / duration only
    for (const EaseCase& c : kCases) {
        for (double p : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const float got = Easing::Evaluate(c.ease, static_cast<float>(p * duration),
                                               static_cast<float>(duration));
            EXPECT_NEAR(got, c.closedForm(p), 1e-5) << c.name << " at " << p;
        }
    }
}

// The Flash eases take the swing count and the power in the same two argument slots that Back and
// Elastic use for their own parameters.
TEST(Easing, FlashSwingsCountAndPowerAtQuarterTimes) {
    struct FlashCase {
        Ease ease;
        float swings;
        float power;
        double expected[5];  // at 0, 0.25, 0.5, 0.75, 1
    };
    // Time multiplied by the swing count gives the swing number and the position in it. For three
    // swings at 0.75 that is 2.25: a quarter into the third, rising swing, hence 0.25. With power
    // 1 the same point lies a quarter of the way from 2/3 to 1, which is 0.75. The warped eases
    // bend time first: InFlash at 0.75 has 0.5625 * 3 = 1.6875 swings, so 1 - 0.6875 = 0.3125.
    const FlashCase cases[] = {
        // three straight swings 0 -> 1 -> 0 -> 1
        {Ease::Flash, 3, 0, {0, 0.75, 0.5, 0.25, 1}},
        // an even count ends back at the start
        {Ease::Flash, 2, 0, {0, 0.5, 1, 0.5, 0}},
        // dying swings: nodes 0, 1, 2/3, 1
        {Ease::Flash, 3, 1, {0, 0.75, 5.0 / 6.0, 0.75, 1}},
        // growing swings: nodes 0, 1, 1/3, 1
        {Ease::Flash, 3, -1, {0, 0.75, 2.0 / 3.0, 0.5, 1}},
        // In: time warped by p^2 (0.0625, 0.25, 0.5625 of the way)
        {Ease::InFlash, 3, 0, {0, 0.1875, 0.75, 0.3125, 1}},
        // Out: time warped by 1 - (1 - p)^2 (0.4375, 0.75, 0.9375)
        {Ease::OutFlash, 3, 0, {0, 0.6875, 0.25, 0.8125, 1}},
        // InOut: time warped by the in-out quad (0.125, 0.5, 0.875)
        {Ease::InOutFlash, 3, 0, {0, 0.375, 0.5, 0.625, 1}},
    };
    for (const FlashCase& c : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f * i, 1.0f, c.swings, c.power), c.expected[i],
                        1e-5)
                << static_cast<int>(c.ease) << " swings " << c.swings << " power " << c.power
                << " at " << 0.25 * i;
        }
    }
}

TEST(Easing, BackAndElasticTakeTheirParameters) {
    // Back with overshoot 0 is a cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 1.0f, 0.0f), 0.125, 1e-6);
    // Elastic with amplitude below 1 uses 1 and a quarter-period shift.
    const double s = 0.5 / 4;
    // The sine's argument is 0.375 * 4 pi = 1.5 pi, where it is -1, so the expected value is 1 -
    // 1/32 = 0.96875. An amplitude of 0.5 taken literally would halve that dip.
    const double expected = std::pow(2, -5) * std::sin((0.5 - s) * 2 * kPi / 0.5) + 1;
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 1.0f, 2.0f, 0.5f, 1.0f), expected, 1e-5)
        << "period is in seconds: 1 s of a 2 s tween is half its length";
}

TEST(Easing, TimeOutsideTheTweenIsClampedAndEmptyDurationIsTheEnd) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, -1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 3.0f, 1.0f), 1.0f);
    // Zero and negative durations count as already finished, so the result is 1 even at time 0 and
    // no division by the duration shows through.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.0f, -2.0f), 1.0f);
    // NaN time is treated as the start, not the end, so it cannot make a tween appear finished.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN(), 1.0f),
                    0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(99), 0.25f, 1.0f), 0.25f)
        << "a value outside the enum runs linearly";
}

TEST(Easing, CustomReadsTheCurveOverNormalisedTime) {
    // The curve peaks at half time and returns to 0, so with a duration of 2 the peak lies at t =
    // 1. The end value of 0 also shows that the result is the curve's own value and is not forced
    // to 1 at the end.
    const AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(0.5f, 1, 0, 0), Keyframe(1, 0, 0, 0)};
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(curve, t, 2.0f), curve.Evaluate(t / 2.0f)) << t;
    }
    EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 5.0f, 2.0f), 0.0f) << "clamped to the end";
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Custom, 0.5f, 2.0f), 0.25f)
        << "without a curve Custom is linear";
}

// Pins the numbers at compile time: inserting or reordering an enumerator shifts those after it
// and stops the build. Valid values run from 1 to 36, so 0 is not an ease.
TEST(Easing, EnumKeepsTheAuthoredNumbering) {
    static_assert(static_cast<int>(Ease::Linear) == 1);
    static_assert(static_cast<int>(Ease::OutQuad) == 6);
    static_assert(static_cast<int>(Ease::InOutQuint) == 16);
    static_assert(static_cast<int>(Ease::InElastic) == 23);
    static_assert(static_cast<int>(Ease::InOutBounce) == 31);
    static_assert(static_cast<int>(Ease::InOutFlash) == 35);
    static_assert(static_cast<int>(Ease::Custom) == 36);
    EXPECT_TRUE(Easing::IsValid(1));
    EXPECT_TRUE(Easing::IsValid(36));
    EXPECT_FALSE(Easing::IsValid(0));
    EXPECT_FALSE(Easing::IsValid(37));
}

}  // namespace
}  // namespace engine
