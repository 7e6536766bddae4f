// NavMeshSystem each frame: carving brought up to date, the crowd stepped, the last stretch to a
// destination driven by hand (the approach), and the agents' transforms written.
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"

namespace engine {

using namespace navmesh;

namespace {

// A transform further than this from where the agent left it was moved by hand.
constexpr float kMovedByHand = 1e-3f;
// Approach: a stopping distance is aimed at this much inside, so the rest lies within it.
constexpr float kAimInside = 0.01f;
constexpr float kTurnSpeed = 0.05f;  // slower than this, an agent keeps its heading

}  // namespace

// The order matters: carving is applied first so agents plan on the current mesh, PreStep repairs
// placement and parameters before the crowd moves anyone, and PostStep reads the result. Without a
// crowd nothing runs, obstacles included.
void NavMeshSystem::OnStage(FrameStage stage, World& world) {
    if (stage != FrameStage::AfterLateUpdate || !crowd_) return;
    const float dt = world.time().deltaTime;
    UpdateObstacles();
    Flush();
    // Hooks do not run in here, so the list holds still.
    for (NavMeshAgent* agent : agents_)
        PreStep(*agent);
    crowd_->update(dt, nullptr);
    Changed();
    for (NavMeshAgent* agent : agents_)
        PostStep(*agent, dt);
}

void NavMeshSystem::PreStep(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    const Vector3 at = agent.transform()->position();
    if (st.crowd < 0) {
        // Off the mesh: try again where it has been moved to.
        if (!st.hasWritten || glm::distance(at, st.written) > kMovedByHand) {
            if (Place(agent, at)) Resume(agent);
        }
        return;
    }
    // Moved by hand, or its ground carved away under it: put it on the mesh again.
    const bool moved =
        agent.updatePosition() && st.hasWritten && glm::distance(at, st.written) > kMovedByHand;
    // Placing starts from the transform's position, not the crowd's, so a move by hand wins. If no
    // mesh is near, the agent stays out of the crowd and the branch above takes over next frame.
    if (moved || CrowdAgent(agent)->state != DT_CROWDAGENT_STATE_WALKING) {
        Unplace(agent);
        if (Place(agent, at)) Resume(agent);
        if (st.crowd < 0) return;
    }
    if (st.paramsDirty) ApplyParams(agent);
    if (st.mode == NavMeshAgent::Mode::Approach) {
        // The crowd holds it; PostStep moves it.
        dtCrowdAgent* ag = EditableCrowdAgent(agent);
        // StepApproach left its own velocities here. Cleared, they don't make the crowd step carry
        // the agent on as well.
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
}

void NavMeshSystem::PostStep(NavMeshAgent& agent, float dt) {
    NavMeshAgent::State& st = agent.state_;
    dtCrowdAgent* ag = EditableCrowdAgent(agent);
    if (!ag) return;
    // The transform is left alone here; PreStep places the agent again next frame.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
        st.velocity = st.desired = Vector3(0.0f);
        return;
    }
    if (st.mode == NavMeshAgent::Mode::Pathing) {
        bool entered = false;
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            // The corridor ends on another polygon than the one asked for when the destination
            // can't be reached.
            st.partial = ag->corridor.getLastPoly() != ag->targetRef;
            // The first corner already being the end means no turn is left before it.
            if (ag->ncorners > 0 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END) &&
                dtVdist(ag->npos, ag->cornerVerts) <= ApproachRadius(agent)) {
                // The end is in sight: drive the last stretch so it ends where it should.
                st.target = V(ag->corridor.getTarget());
                st.velocity = V(ag->vel);
                st.desired = V(ag->dvel);
                crowd_->resetMoveTarget(st.crowd);
                st.mode = NavMeshAgent::Mode::Approach;
                st.atTarget = false;
                if (st.braking) {
                    st.braking = false;
                    st.paramsDirty = true;
                }
                entered = true;
                Changed(agent);
            } else {
                const bool brake = RemainingDistance(agent) <= agent.stoppingDistance();
                // Marked dirty only when braking flips, so parameters aren't applied again each
                // frame; PreStep applies them before the next crowd step.
                if (brake != st.braking) {
                    st.braking = brake;
                    st.paramsDirty = true;
                }
            }
        } else if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            crowd_->resetMoveTarget(st.crowd);
            st.mode = NavMeshAgent::Mode::Idle;
            st.failed = true;
            Changed(agent);
        }
        // On the frame the approach begins, the velocities were saved above, and the desired one
        // in the crowd is already cleared.
        if (!entered) {
            st.velocity = V(ag->vel);
            st.desired = V(ag->dvel);
        }
    } else if (st.mode == NavMeshAgent::Mode::Approach) {
        StepApproach(agent, *ag, dt);
    } else {
        // An idle agent can still be pushed by its neighbours, so its real velocity is reported
        // while it desires none.
        st.velocity = V(ag->vel);
        st.desired = Vector3(0.0f);
    }
    WriteTransform(agent, dt);
}

// Moves the agent one frame straight toward st.target, under its own speed and acceleration
// limits, and either lands on the point, comes to rest within the stopping distance, or hands the
// agent back to path following.
void NavMeshSystem::StepApproach(NavMeshAgent& agent, dtCrowdAgent& ag, float dt) {
    NavMeshAgent::State& st = agent.state_;
    const dtQueryFilter* filter = FilterOf(agent);
    const Vector3 pos = V(ag.npos);
    if (st.atTarget) {
        if (Distance2D(pos, st.target) < kLanding) {
            // Resting on the point: keep it there exactly.
            ag.corridor.reset(ag.corridor.getFirstPoly(), &st.target.x);
            dtVcopy(ag.npos, &st.target.x);
            st.velocity = st.desired = Vector3(0.0f);
            return;
        }
        st.atTarget = false;  // pushed off it; walk back
    }
    const float d = glm::distance(pos, st.target);
    // The approach starts within one radius but is given up only beyond two, so an agent near the
    // limit doesn't flip between modes. The velocity PreStep cleared is put back first, so the
    // crowd goes on from the present speed.
    if (d > 2.0f * ApproachRadius(agent) || !Visible(ag, agent, st.target)) {
        dtVcopy(ag.vel, &st.velocity.x);
        Request(agent);
        return;
    }
    // A frame without time moves nothing, and `left / dt` below needs a positive dt.
    if (dt <= 0) return;
    const float stop = agent.stoppingDistance();
    // A stopping distance of 0.5 aims at 0.49 from the target; one of 0.02 or less aims at the
    // point itself.
    const float aim = stop > 2.0f * kAimInside ? stop - kAimInside : 0.0f;
    const float accel = std::max(agent.acceleration(), 0.01f);
    Vector3 flat = st.target - pos;
    flat.y = 0;
    const float flatLength = glm::length(flat);
    const Vector3 dir = flatLength > 1e-6f ? flat / flatLength : Vector3(0.0f);
    float want = 0;
    if (!agent.isStopped() && d > stop) {
        const float left = std::max(d - aim, 0.0f);
        // The least of top speed, the speed that can still brake to zero in the distance left, and
        // the speed that covers it in this frame. With speed 3.5, acceleration 8 and dt 0.02: 1
        // left gives 3.5, 0.25 left gives 2, and 0.004 left gives 0.2 by the last term.
        want = std::min({agent.speed(), std::sqrt(2.0f * accel * left), left / dt});
    }
    const Vector3 desired = dir * want;
    Vector3 change = desired - st.velocity;
    change.y = 0;
    const float maxChange = accel * dt;
    if (glm::length(change) > maxChange) change = glm::normalize(change) * maxChange;
    st.velocity += change;
    st.velocity.y = 0;
    Vector3 next = pos + st.velocity * dt;
    bool land = false;
    if (aim == 0 && !agent.isStopped() && d > 0) {
        Vector3 after = st.target - next;
        after.y = 0;
        // A dot product of zero or less means the step reaches or passes the point: with 0.03 left
        // and a step of 0.05, `after` points backwards and the agent lands instead of
        // overshooting.
        land = glm::length(after) < kLanding || glm::dot(after, flat) <= 0;
    }
    if (land) next = st.target;
    ag.corridor.movePosition(&next.x, query_.get(), filter);
    if (land) {
        ag.corridor.reset(ag.corridor.getFirstPoly(), &st.target.x);
        dtVcopy(ag.npos, &st.target.x);
        st.velocity = Vector3(0.0f);
        st.atTarget = true;
    } else {
        // movePosition keeps to the mesh and may stop short of `next`, so the position is read
        // back from the corridor.
        dtVcopy(ag.npos, ag.corridor.getPos());
    }
    st.desired = desired;
    dtVcopy(ag.vel, &st.velocity.x);
    dtVcopy(ag.dvel, &desired.x);
    Changed(agent);
}

void NavMeshSystem::WriteTransform(NavMeshAgent& agent, float dt) {
    NavMeshAgent::State& st = agent.state_;
    const dtCrowdAgent* ag = CrowdAgent(agent);
    Transform* t = agent.transform();
    if (agent.updatePosition()) {
        t->SetPosition(V(ag->npos));
        // Read back rather than copied from the crowd, so rounding inside the transform isn't
        // taken for a move by hand in PreStep.
        st.written = t->position();
        st.hasWritten = true;
    }
    if (agent.updateRotation() && dt > 0) {
        Vector3 v = st.velocity;
        v.y = 0;
        if (glm::length(v) > kTurnSpeed) {
            const Quaternion want = QuaternionMath::LookRotation(v, VectorMath::up);
            t->SetRotation(
                QuaternionMath::RotateTowards(t->rotation(), want, agent.angularSpeed() * dt));
        }
    }
}

// Shifts the end of the present corridor without a new path search. The end slides over the mesh
// and can be held up by an edge; stopping more than 0.01 from the goal across the ground returns
// false, with the corridor's end already moved.
bool NavMeshSystem::MoveTarget(dtCrowdAgent& ag, const NavMeshAgent& agent, const Vector3& goal) {
    if (!ag.corridor.moveTargetPosition(&goal.x, query_.get(), FilterOf(agent))) return false;
    const float* reached = ag.corridor.getTarget();
    if (dtVdist2D(reached, &goal.x) > 0.01f) return false;
    // Kept equal to the corridor's last polygon, or PostStep would report the path as partial.
    ag.targetRef = ag.corridor.getLastPoly();
    dtVcopy(ag.targetPos, &goal.x);
    return true;
}

// Room to brake from full speed, v² / 2a plus a margin, but at least two agent radii, with the
// stopping distance on top. Speed 3.5, acceleration 8, radius 0.5 and no stopping distance give
// max(1, 0.866) = 1.
float NavMeshSystem::ApproachRadius(const NavMeshAgent& agent) const {
    const float accel = std::max(agent.acceleration(), 0.01f);
    const float braking = agent.speed() * agent.speed() / (2.0f * accel) + 0.1f;
    return std::max(2.0f * agent.radius(), braking) + agent.stoppingDistance();
}

bool NavMeshSystem::Visible(const dtCrowdAgent& ag, const NavMeshAgent& agent,
                            const Vector3& target) const {
    float t = 0;
    float normal[3];
    dtPolyRef polys[64];
    int count = 0;
    const dtStatus status = query_->raycast(ag.corridor.getFirstPoly(), ag.npos, &target.x,
                                            FilterOf(agent), &t, normal, polys, &count, 64);
    // A ray crossing more than 64 polygons counts as blocked, which keeps the agent on its path.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return false;
    // Detour reports the fraction of the ray at which it hit a wall, and a huge value when it
    // reached the end.
    return t >= 1.0f;
}

bool NavMeshSystem::CanApproach(const dtCrowdAgent& ag, const NavMeshAgent& agent,
                                const Vector3& target) const {
    // The distance is tested first, so the ray is cast only for targets near enough.
    return glm::distance(V(ag.npos), target) <= ApproachRadius(agent) && Visible(ag, agent, target);
}

}  // namespace engine
