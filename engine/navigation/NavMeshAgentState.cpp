// NavMeshSystem agent state: what an agent's path, corners, distances and velocities read.
#include <recastnavigation/DetourCrowd.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"

namespace engine {

using namespace navmesh;

namespace {

// Covers the states from the request up to the arrival of a path; a valid, failed or absent target
// is not pending.
bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

bool NavMeshSystem::PathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    return ag && agent.state_.mode == NavMeshAgent::Mode::Pathing && Pending(*ag);
}

bool NavMeshSystem::HasPath(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    // Detour uses other states for an agent with no valid position on the mesh and for one
    // crossing an off-mesh connection, so both count as having no path here.
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
    switch (agent.state_.mode) {
        case NavMeshAgent::Mode::Approach:
            return true;
        case NavMeshAgent::Mode::Pathing:
            return ag->targetState == DT_CROWDAGENT_TARGET_VALID;
        default:
            return false;
    }
}

NavMeshPathStatus NavMeshSystem::PathStatus(const NavMeshAgent& agent) const {
    if (!HasPath(agent)) return NavMeshPathStatus::PathInvalid;
    return agent.state_.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

// Fills st.corners and tells whether they reach the end of the path. The result is reused while
// both stamp_ and the agent's version are unchanged, which is why a const method can write these
// mutable fields.
bool NavMeshSystem::Corners(const NavMeshAgent& agent) const {
    const NavMeshAgent::State& st = agent.state_;
    if (st.cornersStamp == stamp_ && st.cornersVersion == st.version) return st.cornersKnown;
    // Recorded before the work starts, so a failure is remembered too and is not tried again until
    // one of the two numbers changes.
    st.cornersStamp = stamp_;
    st.cornersVersion = st.version;
    st.corners.clear();
    st.cornersKnown = false;
    dtCrowdAgent* ag = EditableCrowdAgent(agent);
    if (!ag || !HasPath(agent)) return false;
    // The list begins at the agent itself, so the summed length includes the stretch to the first
    // corner.
    st.corners.push_back(V(ag->npos));
    if (st.mode == NavMeshAgent::Mode::Approach) {
        // An approaching agent is steered straight to its target, so two points describe the whole
        // path.
        st.corners.push_back(st.target);
        st.cornersKnown = true;
        return true;
    }
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count =
        ag->corridor.findCorners(verts, flags, polys, kMaxCorners, query_.get(), FilterOf(agent));
    for (int i = 0; i < count; ++i)
        st.corners.push_back(V(&verts[std::size_t(i) * 3]));
    // Detour leaves out corners very close to the agent, so near the end there may be none; the
    // corridor's target then closes the path.
    if (count == 0) st.corners.push_back(V(ag->corridor.getTarget()));
    // A full buffer may have cut the path short, so it counts as known only if its last corner is
    // flagged as the end. With count 0 the first test is already true and flags[-1] is not read.
    st.cornersKnown = count < kMaxCorners || (flags[count - 1] & DT_STRAIGHTPATH_END);
    return st.cornersKnown;
}

// Adds up the straight pieces between corners: (0, 0, 0), (3, 0, 0), (3, 0, 4) gives 3 + 4 = 7. A
// path cut short by the buffer gives infinity, not a length that is too small.
float NavMeshSystem::RemainingDistance(const NavMeshAgent& agent) const {
    if (!Corners(agent)) return NavMeshAgent::kInfinity;
    float sum = 0;
    const std::vector<Vector3>& c = agent.state_.corners;
    for (std::size_t i = 1; i < c.size(); ++i)
        sum += glm::distance(c[i - 1], c[i]);
    return sum;
}

Vector3 NavMeshSystem::SteeringTarget(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (!ag) return agent.transform()->position();
    if (agent.state_.mode == NavMeshAgent::Mode::Approach) return agent.state_.target;
    // The first three floats of cornerVerts are the next corner; without corners the agent's own
    // position is returned.
    if (agent.state_.mode == NavMeshAgent::Mode::Pathing && ag->ncorners > 0)
        return V(ag->cornerVerts);
    return V(ag->npos);
}

NavMeshPath NavMeshSystem::Path(const NavMeshAgent& agent) const {
    NavMeshPath path;
    if (!Corners(agent)) return path;
    path.corners = agent.state_.corners;
    // Corners succeeds only when HasPath does, so the status here is complete or partial, not
    // invalid.
    path.status = PathStatus(agent);
    return path;
}

Vector3 NavMeshSystem::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (!ag) return Vector3(0.0f);
    // Approach keeps its own velocity, so the crowd's value is not the one to report in that mode.
    if (agent.state_.mode == NavMeshAgent::Mode::Approach) return agent.state_.velocity;
    return V(ag->vel);
}

Vector3 NavMeshSystem::DesiredVelocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (!ag) return Vector3(0.0f);
    switch (agent.state_.mode) {
        case NavMeshAgent::Mode::Approach:
            return agent.state_.desired;
        case NavMeshAgent::Mode::Pathing:
            // The velocity the path asks for, before the crowd adjusts it to avoid others;
            // Velocity can differ from it.
            return V(ag->dvel);
        default:
            // An idle agent wants no movement, though Velocity may still report the crowd's value
            // as it slows down.
            return Vector3(0.0f);
    }
}

Vector3 NavMeshSystem::NextPosition(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    return ag ? V(ag->npos) : agent.transform()->position();
}

bool NavMeshSystem::IsOnNavMesh(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    // Holding a crowd slot is not enough: the agent must also be in the walking state, as HasPath
    // requires.
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace engine
