// The walking characters' arrival test.
#pragma once

namespace engine {
class NavMeshAgent;
}

namespace game {

struct NavMeshHelper {
    // False while the path is being computed (and without an agent); otherwise whether the
    // remaining distance is at most the stopping distance.
    static bool IsDestinationReached(const engine::NavMeshAgent* agent);
};

}  // namespace game
