// Scalar helpers with the usual engine semantics (angles in degrees).
#pragma once

#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Critically damped spring toward target. A deltaTime of 0 or less leaves current and the
    // velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);

    static bool Approximately(float a, float b) {
        return std::fabs(b - a) <
               std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return std::nearbyint(f); }
    // Integer conversions saturate at the int range; NaN gives 0.
    static int RoundToInt(float f) { return ToIntSaturated(std::nearbyint(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }

private:
    static int ToIntSaturated(float whole) {
        if (std::isnan(whole)) return 0;
        if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }
};

}  // namespace engine
