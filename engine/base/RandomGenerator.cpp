/*
 * Produces repeatable random numbers and shapes them into ranges, points and rotations. Seed or
 * SetState fills the four state words, and Next is the one place that advances them; the other
 * draws are built on it. Methods that reject candidates use a varying number of draws, so adding
 * or removing a call shifts all later results.
 */
#include "engine/base/RandomGenerator.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

namespace {

// k must be 1 to 31, because a shift by 32 is undefined.
uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t mix = seed;
    // Each call advances mix, so the two outputs come from different counters. The mixing is
    // one-to-one, so they cannot both be zero and the state is never all zero.
    const uint64_t first = SplitMix64(mix);
    const uint64_t second = SplitMix64(mix);
    state_ = {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32),
              static_cast<uint32_t>(second), static_cast<uint32_t>(second >> 32)};
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        Seed(0);
        return;
    }
    state_ = state;
}

uint32_t RandomGenerator::Next() {
    // The result is taken from the state before it advances. The updates below read words already
    // changed above them, so their order is part of the sequence.
    const uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (min >= max) return min;
    // Subtracting in 64 bits keeps the widest range, INT_MIN to INT_MAX, from overflowing; its
    // span still fits 32 bits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection of the few values that would favour low results.
    uint64_t product = static_cast<uint64_t>(Next()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 6 for a span of 10. It is always below span, so the outer test
        // usually spares the division.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float RandomGenerator::value() {
    // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // Exact at both ends, unlike min + (max - min) * t.
    return min * (1.0f - t) + max * t;
}

float RandomGenerator::NextUnit() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // The ball fills about 52% of the cube, so roughly two tries are needed on average.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z gives uniform points.
    const float z = Range(-1.0f, 1.0f);
    const float angle = NextUnit() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    const Vector3 p(radius * std::cos(angle), radius * std::sin(angle), z);
    return p / std::sqrt(glm::dot(p, p));
}

Quaternion RandomGenerator::rotation() {
    const float u1 = NextUnit();
    const float u2 = NextUnit() * 2.0f * Mathf::PI;
    const float u3 = NextUnit() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // w comes first. The squares sum to u1 + (1 - u1) = 1, so the division only removes rounding
    // error.
    const Quaternion q(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
    return q / std::sqrt(glm::dot(q, q));
}

}  // namespace engine
