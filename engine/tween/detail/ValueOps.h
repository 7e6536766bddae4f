// Arithmetic a value tween needs of its type: blend, offset by whole loops, measure, add.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Math.h"

namespace engine::detail {

// Brings a double into the range of Int, dropping any fraction. The range checks come before the
// cast because casting an out-of-range double to an integer is undefined behaviour.
template <class Int>
Int SaturateToInt(double v) {
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    // Written as a negated comparison so that NaN, which fails every ordered comparison, lands
    // here too and becomes 0.
    if (!(v >= lo)) return std::isnan(v) ? Int{0} : std::numeric_limits<Int>::min();
    // For int64_t the maximum is not representable as a double and hi rounds up to 2^63, so >= is
    // needed: a v of exactly 2^63 would not fit.
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

template <class Int>
Int SaturatingAdd(Int a, Int b) {
    Int out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    // A sum can only overflow when both operands have the same sign, so the sign of b picks the
    // limit: INT_MAX + 1 stays INT_MAX.
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <class Int>
Int SaturatingMul(Int a, Int b) {
    Int out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    // Zero times anything cannot overflow, so here both operands are non-zero and equal signs mean
    // a result that was too large.
    return (a > 0) == (b > 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// Default: types with +, - and * float (float, vectors, colours).
template <class T>
struct ValueOps {
    static T Blend(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Delta(const T& a, const T& b) { return b - a; }
    static T Offset(const T& v, const T& delta, int loops) {
        return v + delta * static_cast<float>(loops);
    }
    static T Add(const T& a, const T& b) { return a + b; }
    // Has no general definition: a type using this default needs its own specialisation, as those
    // below, or calls to it do not link.
    static float Distance(const T& a, const T& b);
};

template <>
inline float ValueOps<float>::Distance(const float& a, const float& b) {
    return std::fabs(b - a);
}
template <>
inline float ValueOps<Vector2>::Distance(const Vector2& a, const Vector2& b) {
    return glm::length(b - a);
}
template <>
inline float ValueOps<Vector3>::Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}
template <>
inline float ValueOps<Color>::Distance(const Color& a, const Color& b) {
    return glm::length((b - a).ToVector4());
}

// Whole numbers round to the nearest step and saturate instead of wrapping.
template <class Int>
struct IntValueOps {
    static Int Blend(Int a, Int b, float e) {
        // Subtracting as doubles keeps a span such as INT_MIN to INT_MAX from overflowing.
        const double span = static_cast<double>(b) - static_cast<double>(a);
        // Only the step is rounded, not the sum. In the default rounding mode halves go to even:
        // from 0 to 5 at e = 0.5 the step 2.5 gives 2.
        return SaturateToInt<Int>(static_cast<double>(a) + std::nearbyint(span * e));
    }
    static Int Delta(Int a, Int b) {
        return SaturateToInt<Int>(static_cast<double>(b) - static_cast<double>(a));
    }
    static Int Offset(Int v, Int delta, int loops) {
        return SaturatingAdd<Int>(v, SaturatingMul<Int>(delta, static_cast<Int>(loops)));
    }
    static Int Add(Int a, Int b) { return SaturatingAdd<Int>(a, b); }
    static float Distance(Int a, Int b) {
        return static_cast<float>(std::fabs(static_cast<double>(b) - static_cast<double>(a)));
    }
};

template <>
struct ValueOps<int> : IntValueOps<int> {};
template <>
struct ValueOps<int64_t> : IntValueOps<int64_t> {};

// Rotations blend along the short arc (unclamped, so overshooting eases turn past the end);
// a relative end turns the start in its own frame.
template <>
struct ValueOps<Quaternion> {
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float e) {
        return QuaternionMath::SlerpUnclamped(a, b, e);
    }
    static Quaternion Delta(const Quaternion& a, const Quaternion& b) {
        // Multiplied on the left, this is the turn in the parent frame that takes a to b, which is
        // why Offset applies it on the left as well.
        const Quaternion d = QuaternionMath::Normalize(b * glm::inverse(a));
        return d.w < 0.0f ? -d : d;  // the short way, as Blend turns
    }
    static Quaternion Offset(const Quaternion& v, const Quaternion& delta, int loops) {
        if (loops == 0) return v;
        const float angle = glm::angle(delta);
        const Vector3 axis = glm::axis(delta);
        // Scales the angle rather than the quaternion: a 90 degree delta over 3 loops turns 270
        // degrees about the same axis.
        return QuaternionMath::Normalize(glm::angleAxis(angle * static_cast<float>(loops), axis) *
                                         v);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) {
        // With a start a and a relative turn r, the end is a * r and Delta gives a * r *
        // inverse(a), so n loops of Offset land on a * r^n.
        return QuaternionMath::Normalize(a * b);
    }
    static float Distance(const Quaternion& a, const Quaternion& b) {
        return QuaternionMath::Angle(a, b);
    }
};

}  // namespace engine::detail
