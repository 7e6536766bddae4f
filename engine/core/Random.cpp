/*
 * Routes Random to the current world's generator, or to one shared fallback without a world.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

RandomGenerator& Random::generator() {
    static RandomGenerator none;
    World* world = World::Current();
    return world ? world->random() : none;
}

void Random::InitState(std::uint64_t seed) {
    generator().Seed(seed);
}

}  // namespace engine
