/*
 * Maps elapsed time to a progress fraction without keeping any state. The main Evaluate normalises
 * the time to p in 0..1 and switches on the ease; simple shapes are computed in place, while the
 * bounce, elastic and flash families use the helpers above it. The two extra parameters change
 * meaning with the family, so each case decides how to read them. The curve overload normalises in
 * the same way and then reads an AnimationCurve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas joined where they touch 1. The first rises from 0 and reaches 1 at p = 1 / 2.75,
// because 7.5625 is 2.75 squared. Each later piece shifts p to the middle of its arc, so the added
// constant is the lowest point of that dip: 0.75, 0.9375, then 0.984375. At p = 1 the last piece
// gives 0.015625 + 0.984375 = 1.
float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

// Phase shift of the elastic curves: where the sine starts so the wave meets the end value.
float ElasticShift(float& amplitude, float period) {
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1. The amplitude is
    // a reference: the caller's wave must use the raised value too, or it would miss the end
    // value. A quarter period is what the formula below gives for amplitude 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

// p is the normalised time; `period` is already normalised (seconds / duration).
float InElastic(float p, float amplitude, float period) {
    // At p = 0 the decayed wave can still be as large as amplitude / 1024, so the start is pinned
    // to avoid a small jump. OutElastic has the same remainder at its end.
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    const float s = ElasticShift(amplitude, period);
    p -= 1.0f;
    return -(amplitude * std::exp2(10.0f * p) * std::sin((p - s) * kTwoPi / period));
}

float OutElastic(float p, float amplitude, float period) {
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    const float s = ElasticShift(amplitude, period);
    return amplitude * std::exp2(-10.0f * p) * std::sin((p - s) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float p, float amplitude, float period) {
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    const float s = ElasticShift(amplitude, period);
    // q runs from -1 to 1. At q = 0 the phase shift makes both branches give 0.5, so the halves
    // join without a step.
    float q = 2.0f * p - 1.0f;
    if (q < 0.0f) {
        return -0.5f * (amplitude * std::exp2(10.0f * q) * std::sin((q - s) * kTwoPi / period));
    }
    return amplitude * std::exp2(-10.0f * q) * std::sin((q - s) * kTwoPi / period) * 0.5f + 1.0f;
}

// Serves both as an ease of its own and as the time warp of InOutFlash. The second half mirrors
// the first: p = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOutQuad(float p) {
    return p < 0.5f ? 2.0f * p * p : 1.0f - (2.0f - 2.0f * p) * (2.0f - 2.0f * p) / 2.0f;
}

// The Flash family: `swings` straight runs between 0 and 1 (0 -> 1 -> 0 -> ...), their timing
// warped by `warp` (the In/Out variants), their reach shaped by `power`.
float Flash(float w, float swingsParam, float power) {
    // The swing count is rounded, so the default parameter 1.70158 means 2 swings and ends back at
    // 0.
    const int swings = std::max(1, static_cast<int>(std::lround(swingsParam)));
    power = std::clamp(power, -1.0f, 1.0f);
    const float endValue = (swings % 2 == 1) ? 1.0f : 0.0f;
    // Value at the j-th turning point. Power scales its distance from the end value: with 4 swings
    // and power 1, turns 1 and 3 reach 0.75 and 0.25; with power -1 they reach 0.25 and 0.75.
    auto node = [&](int j) {
        if (j <= 0) return 0.0f;
        if (j >= swings) return endValue;
        const float reach = (j % 2 == 1) ? 1.0f : 0.0f;
        const float x = static_cast<float>(j) / static_cast<float>(swings);
        const float scale = power >= 0.0f ? 1.0f - power * x : 1.0f + power * (1.0f - x);
        return endValue + (reach - endValue) * scale;
    };
    const float x = std::clamp(w, 0.0f, 1.0f) * static_cast<float>(swings);
    // At w = 1, x equals the swing count; capping k keeps the last run in use with u = 1, which
    // lands on the end value.
    const int k = std::min(static_cast<int>(x), swings - 1);
    const float u = x - static_cast<float>(k);
    const float a = node(k);
    return a + (node(k + 1) - a) * u;
}

}  // namespace

float Easing::Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude,
                       float period) {
    // A tween with no length is already at its end; NaN times count as the start.
    float p = 1.0f;
    if (duration > 0.0f) p = time > 0.0f ? std::min(time / duration, 1.0f) : 0.0f;
    // 0 marks a period that was not given or cannot be normalised; the elastic cases then choose
    // their own share of the duration. The Flash cases read the raw `period`, as it is a power
    // there.
    const float elasticPeriod = period > 0.0f && duration > 0.0f ? period / duration : 0.0f;
    const float s = overshootOrAmplitude;

    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return p;
        case Ease::InSine:
            return 1.0f - std::cos(p * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(p * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * p) - 1.0f);
        case Ease::InQuad:
            return p * p;
        case Ease::OutQuad:
            return 1.0f - (1.0f - p) * (1.0f - p);
        case Ease::InOutQuad:
            return InOutQuad(p);
        case Ease::InCubic:
            return p * p * p;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - p, 3.0f);
        case Ease::InOutCubic:
            return p < 0.5f ? 4.0f * p * p * p : 1.0f - std::pow(2.0f - 2.0f * p, 3.0f) / 2.0f;
        case Ease::InQuart:
            return p * p * p * p;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - p, 4.0f);
        case Ease::InOutQuart:
            return p < 0.5f ? 8.0f * std::pow(p, 4.0f)
                            : 1.0f - std::pow(2.0f - 2.0f * p, 4.0f) / 2.0f;
        case Ease::InQuint:
            return std::pow(p, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - p, 5.0f);
        case Ease::InOutQuint:
            return p < 0.5f ? 16.0f * std::pow(p, 5.0f)
                            : 1.0f - std::pow(2.0f - 2.0f * p, 5.0f) / 2.0f;
        // The exponential never reaches 0: at p = 0 it would still give 2^-10, about 0.001. InExpo
        // therefore pins its start, OutExpo its end, and InOutExpo both.
        case Ease::InExpo:
            return p <= 0.0f ? 0.0f : std::exp2(10.0f * (p - 1.0f));
        case Ease::OutExpo:
            return p >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * p);
        case Ease::InOutExpo:
            if (p <= 0.0f) return 0.0f;
            if (p >= 1.0f) return 1.0f;
            return p < 0.5f ? std::exp2(20.0f * p - 10.0f) / 2.0f
                            : (2.0f - std::exp2(10.0f - 20.0f * p)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - p * p));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (p - 1.0f) * (p - 1.0f)));
        case Ease::InOutCirc:
            return p < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * p * p))) / 2.0f
                            : (std::sqrt(std::max(0.0f, 1.0f - std::pow(2.0f - 2.0f * p, 2.0f))) +
                               1.0f) /
                                  2.0f;
        case Ease::InElastic:
            return InElastic(p, s, elasticPeriod > 0.0f ? elasticPeriod : 0.3f);
        case Ease::OutElastic:
            return OutElastic(p, s, elasticPeriod > 0.0f ? elasticPeriod : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(p, s, elasticPeriod > 0.0f ? elasticPeriod : 0.45f);
        // With the default s, the factor in brackets is negative until p = s / (s + 1), about
        // 0.63, which is the pull back below 0. At p = 0.5 the result is about -0.088.
        case Ease::InBack:
            return p * p * ((s + 1.0f) * p - s);
        case Ease::OutBack: {
            const float q = p - 1.0f;
            return q * q * ((s + 1.0f) * q + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half covers only half the distance, so its overshoot is halved too. The larger
            // s2 makes up for that and keeps the default overshoot near a tenth of the whole way.
            const float s2 = s * 1.525f;
            float q = 2.0f * p;
            if (q < 1.0f) return 0.5f * (q * q * ((s2 + 1.0f) * q - s2));
            q -= 2.0f;
            return 0.5f * (q * q * ((s2 + 1.0f) * q + s2) + 2.0f);
        }
        // OutBounce played backwards and upside down; InOutBounce puts this form in its first half
        // and the plain one in its second.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - p);
        case Ease::OutBounce:
            return OutBounce(p);
        case Ease::InOutBounce:
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) / 2.0f
                            : (1.0f + OutBounce(2.0f * p - 1.0f)) / 2.0f;
        case Ease::Flash:
            return Flash(p, s, period);
        case Ease::InFlash:
            // Only the time is warped, not the heights: with 2 swings the peak moves from p = 0.5
            // to about 0.71.
            return Flash(p * p, s, period);
        case Ease::OutFlash:
            return Flash(1.0f - (1.0f - p) * (1.0f - p), s, period);
        case Ease::InOutFlash:
            return Flash(InOutQuad(p), s, period);
    }
    return p;  // a value outside the enum (cast from bad data) runs linearly
}

float Easing::Evaluate(const AnimationCurve& curve, float time, float duration) {
    // The negated tests also catch NaN: a NaN duration reads the curve's end and a NaN time its
    // start. The curve's result is not clamped, so it may leave 0..1.
    if (!(duration > 0.0f)) return curve.Evaluate(1.0f);
    if (!(time > 0.0f)) time = 0.0f;
    return curve.Evaluate(std::min(time / duration, 1.0f));
}

}  // namespace engine
