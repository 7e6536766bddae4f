// NavMeshSystem crowd: the Detour crowd the agents walk in, their seats and parameters, their
// filters by area mask, and placing them on the mesh and asking for paths.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"

namespace engine {

using namespace navmesh;

// Replaces the whole crowd, so agents must be detached first: their seats are indices into the old
// one. maxRadius sets the scale of Detour's neighbour grid and polygon search, which is why a
// wider agent needs a new crowd. On failure crowd_ is null and the capacity 0.
bool NavMeshSystem::MakeCrowd(int capacity, float maxRadius) {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, maxRadius, navMesh())) {
        crowd_.reset();
        crowdCapacity_ = 0;
        Log::Error("NavMesh: could not set up the crowd of agents");
        return false;
    }
    crowdCapacity_ = capacity;
    crowdRadius_ = maxRadius;
    // Changes set 0, the one ApplyParams() selects for its agents. Seven directions on two rings
    // plus the centre make 15 candidate velocities a pass, so at most 45 over three passes.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    // Filters live inside the crowd and start at Detour's defaults. They are filled again in the
    // same order because agents hold slot numbers.
    for (std::size_t i = 0; i < filterMasks_.size(); ++i)
        crowd_->getEditableFilter(int(i))->setIncludeFlags(FlagsOf(filterMasks_[i]));
    return true;
}

// Forgets the seats without removing them from the crowd, which the callers replace or destroy
// next. The goal is kept, so Resume() can continue towards it.
void NavMeshSystem::DetachAgents() {
    for (NavMeshAgent* agent : agents_) {
        NavMeshAgent::State& st = agent->state_;
        st.crowd = -1;
        st.mode = NavMeshAgent::Mode::Idle;
        st.braking = false;
        st.atTarget = false;
        st.paramsDirty = true;
    }
}

// Moves the seated agents into a new crowd. Positions and velocities are copied out first, since
// DetachAgents() loses the seats and MakeCrowd() frees the old data. If no crowd can be made,
// everybody stays detached.
void NavMeshSystem::Reseat(int capacity, float maxRadius) {
    struct Seat {
        NavMeshAgent* agent;
        Vector3 position;
        Vector3 velocity;
    };
    std::vector<Seat> seats;
    for (NavMeshAgent* agent : agents_) {
        if (const dtCrowdAgent* ag = CrowdAgent(*agent))
            seats.push_back({agent, V(ag->npos), Velocity(*agent)});
    }
    DetachAgents();
    if (!MakeCrowd(capacity, maxRadius)) return;
    for (const Seat& seat : seats) {
        if (!Place(*seat.agent, seat.position)) continue;
        // A newly added agent stands still, so its velocity is put back after Place(); otherwise
        // walking agents would visibly stop and speed up again.
        dtVcopy(EditableCrowdAgent(*seat.agent)->vel, &seat.velocity.x);
        Resume(*seat.agent);
    }
}

// Agents with equal masks share a slot, as Detour has a small fixed number of filters per crowd.
// The list outlives the crowd and works without one; MakeCrowd() copies it in later. When it is
// full, slot 0 is shared.
int NavMeshSystem::FilterSlot(int areaMask) {
    const int mask = FlagsOf(areaMask);
    for (std::size_t i = 0; i < filterMasks_.size(); ++i) {
        if (filterMasks_[i] == mask) return int(i);
    }
    if (int(filterMasks_.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("NavMesh: too many different area masks among agents; one walks all areas");
        return 0;
    }
    filterMasks_.push_back(mask);
    if (crowd_) crowd_->getEditableFilter(int(filterMasks_.size()) - 1)->setIncludeFlags(mask);
    return int(filterMasks_.size()) - 1;
}

// The filter belongs to the crowd, so the pointer must not be kept across a Reseat() or Clear().
const dtQueryFilter* NavMeshSystem::FilterOf(const NavMeshAgent& agent) const {
    return crowd_ ? crowd_->getFilter(agent.state_.filter) : nullptr;
}

const dtCrowdAgent* NavMeshSystem::CrowdAgent(const NavMeshAgent& agent) const {
    return EditableCrowdAgent(agent);
}

// Null for an agent without a seat or when there is no crowd; callers that have not just placed
// the agent must check.
dtCrowdAgent* NavMeshSystem::EditableCrowdAgent(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.state_.crowd < 0) return nullptr;
    return crowd_->getEditableAgent(agent.state_.crowd);
}

// Sends the agent's current values to its seat. The dirty mark is cleared even without a seat,
// because Place() calls this again once there is one.
void NavMeshSystem::ApplyParams(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    st.paramsDirty = false;
    if (st.crowd < 0) return;
    const int filter = FilterSlot(agent.areaMask());
    // Compared before st.filter is overwritten. An idle agent or one without a goal has no path to
    // plan again.
    const bool replan = filter != st.filter && st.hasGoal && st.mode != NavMeshAgent::Mode::Idle;
    st.filter = filter;
    const bool hold = agent.isStopped() || st.braking;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = agent.radius();
    p.height = agent.height();
    p.maxAcceleration = agent.acceleration();
    // Holding takes away the speed but not the acceleration, so the agent slows down rather than
    // freezing.
    p.maxSpeed = hold ? 0.0f : agent.speed();
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // along the path for shortcuts.
    p.collisionQueryRange = agent.radius() * 12.0f;
    p.pathOptimizationRange = agent.radius() * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // A standing agent plans no avoidance: it is only pushed.
    if (!hold) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = static_cast<unsigned char>(st.filter);
    crowd_->updateAgentParameters(st.crowd, &p);
    // Other areas: the path is planned again over them.
    if (replan) Resume(agent);
}

// Gives the agent a seat at the mesh point nearest to `position` and leaves it idle; callers that
// want it to walk on call Resume() next. It must not hold a seat already, or the old one would
// stay taken.
bool NavMeshSystem::Place(NavMeshAgent& agent, const Vector3& position) {
    NavMeshAgent::State& st = agent.state_;
    st.written = agent.transform()->position();
    st.hasWritten = true;
    if (!crowd_) return false;
    st.filter = FilterSlot(agent.areaMask());
    Vector3 nearest;
    if (!Nearest(position, *FilterOf(agent), nearest)) return false;
    // Counts the seats in use. With 40 of 40 taken, the crowd is remade for 80, or kMinCrowd if
    // that is more; a radius above crowdRadius_ also forces this.
    int placed = 0;
    for (const NavMeshAgent* other : agents_)
        placed += other->state_.crowd >= 0;
    if (placed >= crowdCapacity_ || agent.radius() > crowdRadius_) {
        Reseat(std::max(crowdCapacity_ * 2, kMinCrowd), std::max(crowdRadius_, agent.radius()));
        if (!crowd_) return false;
    }
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = agent.radius();
    p.height = agent.height();
    p.maxSpeed = agent.speed();
    p.maxAcceleration = agent.acceleration();
    p.collisionQueryRange = agent.radius() * 12.0f;
    p.pathOptimizationRange = agent.radius() * 30.0f;
    st.crowd = crowd_->addAgent(&nearest.x, &p);
    if (st.crowd < 0) return false;
    ApplyParams(agent);
    st.mode = NavMeshAgent::Mode::Idle;
    st.velocity = st.desired = Vector3(0.0f);
    Changed(agent);
    return true;
}

// Frees the seat but keeps the goal, so a later Place() and Resume() can take it up again.
void NavMeshSystem::Unplace(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    if (crowd_ && st.crowd >= 0) crowd_->removeAgent(st.crowd);
    st.crowd = -1;
    st.mode = NavMeshAgent::Mode::Idle;
    Changed(agent);
}

void NavMeshSystem::Resume(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    if (!st.hasGoal || st.crowd < 0) {
        st.mode = NavMeshAgent::Mode::Idle;
        return;
    }
    // The check fails both when the goal's polygon is gone and when the agent's filter now
    // excludes it. The goal then snaps to the nearest allowed point, or the agent goes idle and is
    // marked failed.
    if (!query_->isValidPolyRef(st.goalRef, FilterOf(agent))) {
        Vector3 goal;
        st.goalRef = Nearest(st.goal, *FilterOf(agent), goal);
        if (!st.goalRef) {
            st.mode = NavMeshAgent::Mode::Idle;
            st.failed = true;
            return;
        }
        st.goal = goal;
    }
    Request(agent);
}

// Needs a seat and a valid goalRef, which Resume() has checked. The crowd only queues the request
// and searches during its updates, hence the Pathing mode.
void NavMeshSystem::Request(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    crowd_->requestMoveTarget(st.crowd, st.goalRef, &st.goal.x);
    st.mode = NavMeshAgent::Mode::Pathing;
    st.failed = false;
    st.partial = false;
    st.atTarget = false;
    // Braking had set the top speed to 0, so the parameters must be sent again before the agent
    // can move.
    if (st.braking) {
        st.braking = false;
        st.paramsDirty = true;
    }
    Changed(agent);
}

}  // namespace engine
