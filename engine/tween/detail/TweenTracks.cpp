/*
 * Captures and writes the three hop, punch and shake motions declared in the header. Capture reads
 * the start once and must run before Apply, which works from that stored start and hands an
 * absolute value to the setter. The hop reaches a new end, while punch and shake come back to rest
 * on the start.
 */
#include "engine/tween/detail/TweenTracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

float Unit(uint64_t bits) {
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1 << 24);
}

Vector3 UnitVector(uint64_t bits) {
    const float z = 2.0f * Unit(bits) - 1.0f;
    const float phi = 2.0f * std::numbers::pi_v<float> * Unit(Mix(bits));
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(phi), r * std::sin(phi), z);
}

}  // namespace

void JumpTrack::Capture(bool relative) {
    if (captured) return;
    start = get ? get() : Vector3{};
    end = relative ? start + given : given;
    captured = true;
}

void JumpTrack::Apply(float e, float p, int loops) const {
    if (!set) return;
    Vector3 v = e == 1.0f ? end : e == 0.0f ? start : start + (end - start) * e;
    if (loops != 0) v += (end - start) * static_cast<float>(loops);
    const int hops = std::max(1, jumps);
    const float x = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(hops);
    // Each hop is a parabola that peaks at u = 0.5: with 2 jumps and p = 0.25, x is 0.5 and the
    // lift is the full power.
    const float u = x >= static_cast<float>(hops) ? 0.0f : x - std::floor(x);
    v.y += power * 4.0f * u * (1.0f - u);
    set(v);
}

void JumpTrack::Shift(int runs) {
    if (!captured) return;
    // The delta is taken before either end moves, so the distance holds: 0 to 3 shifted by 2 runs
    // becomes 6 to 9.
    const Vector3 delta = (end - start) * static_cast<float>(runs);
    start += delta;
    end += delta;
}

void PunchTrack::Capture(bool) {
    if (captured) return;
    start = get ? get() : Vector3{};
    captured = true;
}

void PunchTrack::Apply(float e, float, int) const {
    if (!set) return;
    const float q = std::clamp(e, 0.0f, 1.0f);
    if (q >= 1.0f) {
        set(start);
        return;
    }
    const int swings = std::max(1, vibrato);
    const float x = q * static_cast<float>(swings);
    const int k = std::min(static_cast<int>(x), swings - 1);
    const float u = x - static_cast<float>(k);
    const float reach = 1.0f - static_cast<float>(k) / static_cast<float>(swings);
    // Odd swings go backward, scaled by elasticity. With 10 swings, q = 0.15 is the middle of
    // swing 1, giving -0.9 of the punch at elasticity 1.
    const float side = k % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    set(start + punch * (reach * side * std::sin(std::numbers::pi_v<float> * u)));
}

void ShakeTrack::Capture(bool) {
    if (captured) return;
    start = get ? get() : Vector3{};
    captured = true;
}

// The jolt at node `node` of 0..n; the first and last nodes are at rest.
Vector3 ShakeTrack::Offset(int node) const {
    // At least two nodes leave one jolt between the resting ends. The result depends only on the
    // node and the track's settings, so neighbouring segments meet at the same point without
    // storing it.
    const int nodes = std::max(2, vibrato);
    if (node <= 0 || node >= nodes) return Vector3{};
    const Vector3 base = UnitVector(Mix(seed));
    const uint64_t bits = Mix(seed ^ (static_cast<uint64_t>(node) * 0xD1B54A32D192ED03ull));
    const Vector3 axis = UnitVector(bits);
    const float stray = (2.0f * Unit(Mix(bits)) - 1.0f) * std::clamp(randomness, 0.0f, 180.0f);
    const Vector3 dir = QuaternionMath::AngleAxis(stray, axis) * (node % 2 == 1 ? base : -base);
    const float fade = fadeOut ? 1.0f - static_cast<float>(node) / static_cast<float>(nodes) : 1.0f;
    return dir * strength * fade;
}

void ShakeTrack::Apply(float e, float, int) const {
    if (!set) return;
    const float q = std::clamp(e, 0.0f, 1.0f);
    if (q >= 1.0f) {
        set(start);
        return;
    }
    const int nodes = std::max(2, vibrato);
    const float x = q * static_cast<float>(nodes);
    const int k = std::min(static_cast<int>(x), nodes - 1);
    const float u = x - static_cast<float>(k);
    // Blends between neighbouring nodes: with 10 nodes, q = 0.25 is halfway from node 2 to node 3.
    const Vector3 a = Offset(k);
    set(start + a + (Offset(k + 1) - a) * u);
}

}  // namespace engine::detail
