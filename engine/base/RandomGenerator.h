// A seeded random generator whose sequence is the same on every platform and library: the bits
// come from xoshiro128** and every mapping to ranges is written here.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/MathTypes.h"

namespace engine {

class RandomGenerator {
public:
    using State = std::array<uint32_t, 4>;

    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    const State& state() const { return state_; }
    // An all-zero state would stick at zero; it is replaced by the state of seed 0.
    void SetState(const State& state);

    // The next 32 raw bits.
    uint32_t Next();

    // In [min, max); min when min >= max. Unbiased over the whole int range.
    int Range(int min, int max);
    // In [min, max], both ends included (and reachable).
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float value();

    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    // Uniformly distributed over all rotations.
    Quaternion rotation();

    // Fisher-Yates; every order is equally likely.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

private:
    // In [0, 1).
    float NextUnit();

    State state_{};
};

}  // namespace engine
