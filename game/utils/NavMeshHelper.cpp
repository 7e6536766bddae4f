/*
 * Answers whether an agent has arrived, asking for the distances only once no path is pending.
 */
#include "game/utils/NavMeshHelper.h"

#include "engine/navigation/NavMeshAgent.h"

namespace game {

bool NavMeshHelper::IsDestinationReached(const engine::NavMeshAgent* agent) {
    if (!agent || agent->pathPending()) return false;
    return agent->remainingDistance() <= agent->stoppingDistance();
}

}  // namespace game
