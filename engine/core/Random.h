// Random numbers from the current world's seeded generator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/RandomGenerator.h"

namespace engine {

class Random {
public:
    static RandomGenerator& generator();
    static void InitState(std::uint64_t seed);

    // [min, max); min when min >= max.
    static int Range(int min, int max) { return generator().Range(min, max); }
    // [min, max], both ends included.
    static float Range(float min, float max) { return generator().Range(min, max); }
    static float value() { return generator().value(); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Quaternion rotation() { return generator().rotation(); }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        generator().Shuffle(items);
    }
};

}  // namespace engine
