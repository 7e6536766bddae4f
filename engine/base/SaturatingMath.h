// 64-bit tick arithmetic that clamps at the ends of the range instead of overflowing.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? INT64_MAX : INT64_MIN;
    return result;
}

inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_mul_overflow(a, b, &result)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return result;
}

// A tick count from a double, rounded to nearest; NaN gives 0, out-of-range values clamp.
inline int64_t SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    // 2^63 as a double; anything at or above it does not fit.
    if (ticks >= 9223372036854775808.0) return INT64_MAX;
    if (ticks <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(std::llround(ticks));
}

}  // namespace engine
