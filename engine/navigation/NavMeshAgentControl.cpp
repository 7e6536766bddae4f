// NavMeshSystem agent operations: setting and resetting a destination, warping.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"

namespace engine {

using namespace navmesh;

// Takes the cheapest route that fits the mode: an approaching agent gets a new end point, a
// walking one with a valid path has its target moved, and the rest, or those where that fails,
// request a new path.
bool NavMeshSystem::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    NavMeshAgent::State& st = agent.state_;
    if (st.crowd < 0 || !crowd_) {
        Log::Warning("NavMeshAgent '" + agent.name() +
                     "': SetDestination needs an enabled agent on a navigation mesh");
        return false;
    }
    Flush();
    Vector3 goal;
    const dtPolyRef ref = Nearest(target, *FilterOf(agent), goal);
    // Returns before the goal is written, so a target with no mesh near it leaves the old
    // destination in place.
    if (!ref) return false;
    st.hasGoal = true;
    st.goal = goal;
    st.goalRef = ref;
    st.failed = false;
    Changed(agent);
    dtCrowdAgent& ag = *EditableCrowdAgent(agent);
    if (st.mode == NavMeshAgent::Mode::Approach) {
        if (CanApproach(ag, agent, goal)) {
            // Compares with the old st.target, so this must precede the assignment below. Setting
            // nearly the same point again, within kLanding, leaves an agent that has arrived at
            // rest.
            if (Distance2D(goal, st.target) > kLanding) st.atTarget = false;
            st.target = goal;
            st.partial = false;
            return true;
        }
        // During Approach the real velocity is in st.velocity. Copying it to the crowd agent lets
        // the walk go on at that speed instead of an outdated one.
        dtVcopy(ag.vel, &st.velocity.x);
    } else if (st.mode == NavMeshAgent::Mode::Pathing &&
               ag.targetState == DT_CROWDAGENT_TARGET_VALID && MoveTarget(ag, agent, goal)) {
        return true;
    }
    Request(agent);
    return true;
}

// Also works for an agent without a crowd slot: the crowd part is skipped and the stored goal is
// still dropped.
void NavMeshSystem::ResetPath(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    if (dtCrowdAgent* ag = EditableCrowdAgent(agent)) {
        if (st.mode == NavMeshAgent::Mode::Approach) dtVcopy(ag->vel, &st.velocity.x);
        crowd_->resetMoveTarget(st.crowd);
    }
    st.mode = NavMeshAgent::Mode::Idle;
    st.hasGoal = false;
    st.failed = false;
    st.atTarget = false;
    // Leaving the braking state marks the parameters dirty, as a changed setting would.
    if (st.braking) {
        st.braking = false;
        st.paramsDirty = true;
    }
    Changed(agent);
}

bool NavMeshSystem::Warp(NavMeshAgent& agent, const Vector3& position) {
    // Asks for a registered agent, not a placed one, so Warp can bring an agent onto the mesh that
    // SetDestination would refuse for having no crowd slot.
    if (!crowd_ || std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        Log::Warning("NavMeshAgent '" + agent.name() +
                     "': Warp needs an enabled agent and a navigation mesh");
        return false;
    }
    Flush();
    Vector3 nearest;
    agent.state_.filter = FilterSlot(agent.areaMask());
    if (!Nearest(position, *FilterOf(agent), nearest)) {
        Log::Warning("NavMeshAgent '" + agent.name() + "': Warp finds no navigation mesh near " +
                     Describe(position));
        return false;
    }
    // Only done once the search has succeeded, so a warp to a point with no mesh near it does not
    // take the agent off its place.
    Unplace(agent);
    NavMeshAgent::State& st = agent.state_;
    st.hasGoal = false;
    st.failed = false;
    if (agent.updatePosition()) agent.transform()->SetPosition(nearest);
    if (!Place(agent, nearest)) return false;
    return true;
}

}  // namespace engine
