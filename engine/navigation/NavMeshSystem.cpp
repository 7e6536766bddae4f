#include "engine/navigation/NavMeshSystem.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshTiles.h"

namespace engine {

static_assert(std::is_same_v<dtPolyRef, unsigned>, "polygon handles are kept as unsigned");

namespace {

constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 128;
constexpr int kMinCrowd = 32;
constexpr unsigned short kAllFlags = 0xffff;
// Half size of the box searched for the mesh under a point given to an agent or a query.
constexpr float kSearch[3] = {2.0f, 2.0f, 2.0f};
// A transform further than this from where the agent left it was moved by hand.
constexpr float kMovedByHand = 1e-3f;
// Approach: a stopping distance is aimed at this much inside, so the rest lies within it.
constexpr float kAimInside = 0.01f;
constexpr float kLanding = 1e-3f;
constexpr float kTurnSpeed = 0.05f;  // slower than this, an agent keeps its heading

Vector3 V(const float* p) {
    return Vector3(p[0], p[1], p[2]);
}

float Distance2D(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

unsigned short FlagsOf(int areaMask) {
    return static_cast<unsigned short>(unsigned(areaMask) & kAllFlags);
}

std::string Describe(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", double(p.x), double(p.y), double(p.z));
    return text;
}

bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavMeshSystem::Deleters::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}

void NavMeshSystem::Deleters::operator()(dtCrowd* p) const {
    dtFreeCrowd(p);
}

NavMeshSystem::NavMeshSystem(World& world) : world_(world) {
    filterMasks_.push_back(kAllFlags);
    if (World::Current() == &world) {
        SceneManager::sceneLoaded().Add(
            this, [this](Scene* scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
        subscribed_ = true;
    }
}

NavMeshSystem::~NavMeshSystem() {
    // The scene manager was made before this system, so it is still there.
    if (subscribed_ && World::Current() == &world_ && world_.FindSystem<SceneManager>()) {
        SceneManager::sceneLoaded().Remove(this);
    }
    crowd_.reset();
    query_.reset();
    tiles_.reset();
}

dtNavMesh* NavMeshSystem::navMesh() const {
    return tiles_ ? tiles_->navMesh() : nullptr;
}

void NavMeshSystem::OnSceneLoaded(Scene* scene, LoadSceneMode) {
    for (NavMeshSurface* surface : surfaces_) {
        if (surface->gameObject()->scene() == scene) {
            settings_ = surface->settings;
            break;
        }
    }
    Rebake();
}

void NavMeshSystem::Changed(NavMeshAgent& agent) {
    ++agent.state_.version;
}

// ---- Baking ------------------------------------------------------------------------------

bool NavMeshSystem::Rebake() {
    NavMeshGeometry geometry;
    for (const NavMeshSource* source : sources_)
        source->Collect(geometry);
    std::string error;
    std::unique_ptr<NavMeshTiles> built =
        geometry.empty() ? nullptr : NavMeshTiles::Build(geometry, settings_, &error);
    ++bakeCount_;
    Clear();
    if (!built) {
        if (!sources_.empty()) {
            Log::Warning("NavMesh: nothing baked: " + (error.empty() ? "no geometry" : error));
        }
        return false;
    }
    tiles_ = std::move(built);
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(tiles_->navMesh(), kQueryNodes))) {
        Log::Error("NavMesh: could not set up mesh queries");
        Clear();
        return false;
    }
    float radius = std::max(tiles_->settings().agentRadius, 0.1f);
    for (const NavMeshAgent* agent : agents_)
        radius = std::max(radius, agent->radius());
    if (!MakeCrowd(std::max(kMinCrowd, int(agents_.size()) * 2), radius)) {
        Clear();
        return false;
    }
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->carving()) Carve(*obstacle);
    }
    Flush();
    for (NavMeshAgent* agent : agents_) {
        if (Place(*agent, agent->transform()->position())) {
            Resume(*agent);
        } else {
            Log::Warning("NavMeshAgent '" + agent->name() + "': no navigation mesh near " +
                         Describe(agent->transform()->position()));
        }
    }
    Changed();
    return true;
}

void NavMeshSystem::Clear() {
    DetachAgents();
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->carved_ = 0;
    crowd_.reset();
    query_.reset();
    tiles_.reset();
    crowdCapacity_ = 0;
    Changed();
}

// ---- Queries -----------------------------------------------------------------------------

unsigned NavMeshSystem::Nearest(const Vector3& point, const dtQueryFilter& filter,
                                Vector3& out) const {
    dtPolyRef ref = 0;
    float nearest[3] = {point.x, point.y, point.z};
    if (!query_ || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        return 0;
    }
    if (dtStatusFailed(query_->findNearestPoly(&point.x, kSearch, &filter, &ref, nearest))) {
        return 0;
    }
    if (ref) out = V(nearest);
    return ref;
}

void NavMeshSystem::Flush() {
    if (tiles_ && !tiles_->upToDate()) {
        tiles_->Update();
        Changed();
    }
}

bool NavMeshSystem::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                                   int areaMask) {
    hit = NavMeshHit{};
    if (!query_ || !(maxDistance >= 0) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z)) {
        return false;
    }
    Flush();
    dtQueryFilter filter;
    filter.setIncludeFlags(FlagsOf(areaMask));
    // A box reaching past the whole mesh finds nothing more.
    const Bounds& bounds = tiles_->bounds();
    const float reach =
        std::min(maxDistance, glm::length(bounds.size()) + glm::distance(point, bounds.center));
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) ||
        !ref) {
        return false;
    }
    const float distance = glm::distance(point, V(nearest));
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    navMesh()->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = V(nearest);
    hit.distance = distance;
    hit.mask = poly ? poly->flags : 0;
    hit.hit = true;
    return true;
}

bool NavMeshSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                                  NavMeshPath& path) {
    path.ClearCorners();
    if (!query_) return false;
    Flush();
    dtQueryFilter filter;
    filter.setIncludeFlags(FlagsOf(areaMask));
    Vector3 start, end;
    const dtPolyRef startRef = Nearest(source, filter, start);
    const dtPolyRef endRef = Nearest(target, filter, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count,
                                        kMaxPathPolys)) ||
        count == 0) {
        return false;
    }
    const bool partial = polys[count - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr)))
            return false;
        end = V(closest);
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys, count, corners, flags,
                                                cornerPolys, &cornerCount, kMaxCorners))) {
        return false;
    }
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(V(&corners[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// ---- Registration ------------------------------------------------------------------------

void NavMeshSystem::AddSource(NavMeshSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void NavMeshSystem::RemoveSource(NavMeshSource& source) {
    std::erase(sources_, &source);
}

void NavMeshSystem::AddSurface(NavMeshSurface& surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end())
        surfaces_.push_back(&surface);
}

void NavMeshSystem::RemoveSurface(NavMeshSurface& surface) {
    std::erase(surfaces_, &surface);
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    if (!crowd_) return;
    if (Place(agent, agent.transform()->position())) {
        Resume(agent);
    } else {
        Log::Warning("NavMeshAgent '" + agent.name() + "': no navigation mesh near " +
                     Describe(agent.transform()->position()));
    }
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
    Unplace(agent);
    // The destination stays for when it is enabled again.
    NavMeshAgent::State& st = agent.state_;
    st.braking = st.atTarget = false;
    st.velocity = st.desired = Vector3(0.0f);
    st.paramsDirty = true;
    std::erase(agents_, &agent);
    Changed(agent);
}

void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
    obstacles_.push_back(&obstacle);
    if (obstacle.carving()) Carve(obstacle);
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    Uncarve(obstacle);
    std::erase(obstacles_, &obstacle);
}

void NavMeshSystem::ObstacleChanged(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) return;
    Uncarve(obstacle);
    if (obstacle.carving()) Carve(obstacle);
}

void NavMeshSystem::Carve(NavMeshObstacle& obstacle) {
    if (!tiles_) return;
    const NavMeshObstacle::Carve shape = obstacle.CarveShape(tiles_->settings());
    obstacle.carved_ = shape.box ? tiles_->AddBox(shape.center, shape.halfExtents, shape.yaw)
                                 : tiles_->AddCylinder(shape.bottom, shape.radius, shape.height);
    obstacle.carvedPosition_ = obstacle.transform()->TransformPoint(obstacle.center());
    obstacle.carvedYaw_ = shape.yaw;
}

void NavMeshSystem::Uncarve(NavMeshObstacle& obstacle) {
    if (tiles_ && obstacle.carved_) tiles_->Remove(obstacle.carved_);
    obstacle.carved_ = 0;
}

void NavMeshSystem::UpdateObstacles() {
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->carved_ && obstacle->MovedSinceCarved()) {
            Uncarve(*obstacle);
            Carve(*obstacle);
        }
    }
}

// ---- Crowd -------------------------------------------------------------------------------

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
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (std::size_t i = 0; i < filterMasks_.size(); ++i)
        crowd_->getEditableFilter(int(i))->setIncludeFlags(FlagsOf(filterMasks_[i]));
    return true;
}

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
        dtVcopy(EditableCrowdAgent(*seat.agent)->vel, &seat.velocity.x);
        Resume(*seat.agent);
    }
}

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

const dtQueryFilter* NavMeshSystem::FilterOf(const NavMeshAgent& agent) const {
    return crowd_ ? crowd_->getFilter(agent.state_.filter) : nullptr;
}

const dtCrowdAgent* NavMeshSystem::CrowdAgent(const NavMeshAgent& agent) const {
    return EditableCrowdAgent(agent);
}

dtCrowdAgent* NavMeshSystem::EditableCrowdAgent(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.state_.crowd < 0) return nullptr;
    return crowd_->getEditableAgent(agent.state_.crowd);
}

void NavMeshSystem::ApplyParams(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    st.paramsDirty = false;
    if (st.crowd < 0) return;
    const int filter = FilterSlot(agent.areaMask());
    const bool replan = filter != st.filter && st.hasGoal && st.mode != NavMeshAgent::Mode::Idle;
    st.filter = filter;
    const bool hold = agent.isStopped() || st.braking;
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = agent.radius();
    p.height = agent.height();
    p.maxAcceleration = agent.acceleration();
    p.maxSpeed = hold ? 0.0f : agent.speed();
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

bool NavMeshSystem::Place(NavMeshAgent& agent, const Vector3& position) {
    NavMeshAgent::State& st = agent.state_;
    st.written = agent.transform()->position();
    st.hasWritten = true;
    if (!crowd_) return false;
    st.filter = FilterSlot(agent.areaMask());
    Vector3 nearest;
    if (!Nearest(position, *FilterOf(agent), nearest)) return false;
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

void NavMeshSystem::Request(NavMeshAgent& agent) {
    NavMeshAgent::State& st = agent.state_;
    crowd_->requestMoveTarget(st.crowd, st.goalRef, &st.goal.x);
    st.mode = NavMeshAgent::Mode::Pathing;
    st.failed = false;
    st.partial = false;
    st.atTarget = false;
    if (st.braking) {
        st.braking = false;
        st.paramsDirty = true;
    }
    Changed(agent);
}

bool NavMeshSystem::MoveTarget(dtCrowdAgent& ag, const NavMeshAgent& agent, const Vector3& goal) {
    if (!ag.corridor.moveTargetPosition(&goal.x, query_.get(), FilterOf(agent))) return false;
    const float* reached = ag.corridor.getTarget();
    if (dtVdist2D(reached, &goal.x) > 0.01f) return false;
    ag.targetRef = ag.corridor.getLastPoly();
    dtVcopy(ag.targetPos, &goal.x);
    return true;
}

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
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return false;
    return t >= 1.0f;
}

bool NavMeshSystem::CanApproach(const dtCrowdAgent& ag, const NavMeshAgent& agent,
                                const Vector3& target) const {
    return glm::distance(V(ag.npos), target) <= ApproachRadius(agent) && Visible(ag, agent, target);
}

// ---- Agent operations --------------------------------------------------------------------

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
    if (!ref) return false;
    st.hasGoal = true;
    st.goal = goal;
    st.goalRef = ref;
    st.failed = false;
    Changed(agent);
    dtCrowdAgent& ag = *EditableCrowdAgent(agent);
    if (st.mode == NavMeshAgent::Mode::Approach) {
        if (CanApproach(ag, agent, goal)) {
            if (Distance2D(goal, st.target) > kLanding) st.atTarget = false;
            st.target = goal;
            st.partial = false;
            return true;
        }
        dtVcopy(ag.vel, &st.velocity.x);
    } else if (st.mode == NavMeshAgent::Mode::Pathing &&
               ag.targetState == DT_CROWDAGENT_TARGET_VALID && MoveTarget(ag, agent, goal)) {
        return true;
    }
    Request(agent);
    return true;
}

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
    if (st.braking) {
        st.braking = false;
        st.paramsDirty = true;
    }
    Changed(agent);
}

bool NavMeshSystem::Warp(NavMeshAgent& agent, const Vector3& position) {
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
    Unplace(agent);
    NavMeshAgent::State& st = agent.state_;
    st.hasGoal = false;
    st.failed = false;
    if (agent.updatePosition()) agent.transform()->SetPosition(nearest);
    if (!Place(agent, nearest)) return false;
    return true;
}

bool NavMeshSystem::PathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    return ag && agent.state_.mode == NavMeshAgent::Mode::Pathing && Pending(*ag);
}

bool NavMeshSystem::HasPath(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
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

bool NavMeshSystem::Corners(const NavMeshAgent& agent) const {
    const NavMeshAgent::State& st = agent.state_;
    if (st.cornersStamp == stamp_ && st.cornersVersion == st.version) return st.cornersKnown;
    st.cornersStamp = stamp_;
    st.cornersVersion = st.version;
    st.corners.clear();
    st.cornersKnown = false;
    dtCrowdAgent* ag = EditableCrowdAgent(agent);
    if (!ag || !HasPath(agent)) return false;
    st.corners.push_back(V(ag->npos));
    if (st.mode == NavMeshAgent::Mode::Approach) {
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
        st.corners.push_back(V(&verts[i * 3]));
    if (count == 0) st.corners.push_back(V(ag->corridor.getTarget()));
    st.cornersKnown = count < kMaxCorners || (flags[count - 1] & DT_STRAIGHTPATH_END);
    return st.cornersKnown;
}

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
    if (agent.state_.mode == NavMeshAgent::Mode::Pathing && ag->ncorners > 0)
        return V(ag->cornerVerts);
    return V(ag->npos);
}

NavMeshPath NavMeshSystem::Path(const NavMeshAgent& agent) const {
    NavMeshPath path;
    if (!Corners(agent)) return path;
    path.corners = agent.state_.corners;
    path.status = PathStatus(agent);
    return path;
}

Vector3 NavMeshSystem::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    if (!ag) return Vector3(0.0f);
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
            return V(ag->dvel);
        default:
            return Vector3(0.0f);
    }
}

Vector3 NavMeshSystem::NextPosition(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    return ag ? V(ag->npos) : agent.transform()->position();
}

bool NavMeshSystem::IsOnNavMesh(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = CrowdAgent(agent);
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

// ---- Frame -------------------------------------------------------------------------------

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
    if (moved || CrowdAgent(agent)->state != DT_CROWDAGENT_STATE_WALKING) {
        Unplace(agent);
        if (Place(agent, at)) Resume(agent);
        if (st.crowd < 0) return;
    }
    if (st.paramsDirty) ApplyParams(agent);
    if (st.mode == NavMeshAgent::Mode::Approach) {
        // The crowd holds it; PostStep moves it.
        dtCrowdAgent* ag = EditableCrowdAgent(agent);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
}

void NavMeshSystem::PostStep(NavMeshAgent& agent, float dt) {
    NavMeshAgent::State& st = agent.state_;
    dtCrowdAgent* ag = EditableCrowdAgent(agent);
    if (!ag) return;
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
        st.velocity = st.desired = Vector3(0.0f);
        return;
    }
    if (st.mode == NavMeshAgent::Mode::Pathing) {
        bool entered = false;
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            st.partial = ag->corridor.getLastPoly() != ag->targetRef;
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
        if (!entered) {
            st.velocity = V(ag->vel);
            st.desired = V(ag->dvel);
        }
    } else if (st.mode == NavMeshAgent::Mode::Approach) {
        StepApproach(agent, *ag, dt);
    } else {
        st.velocity = V(ag->vel);
        st.desired = Vector3(0.0f);
    }
    WriteTransform(agent, dt);
}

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
    if (d > 2.0f * ApproachRadius(agent) || !Visible(ag, agent, st.target)) {
        dtVcopy(ag.vel, &st.velocity.x);
        Request(agent);
        return;
    }
    if (dt <= 0) return;
    const float stop = agent.stoppingDistance();
    const float aim = stop > 2.0f * kAimInside ? stop - kAimInside : 0.0f;
    const float accel = std::max(agent.acceleration(), 0.01f);
    Vector3 flat = st.target - pos;
    flat.y = 0;
    const float flatLength = glm::length(flat);
    const Vector3 dir = flatLength > 1e-6f ? flat / flatLength : Vector3(0.0f);
    float want = 0;
    if (!agent.isStopped() && d > stop) {
        const float left = std::max(d - aim, 0.0f);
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

}  // namespace engine
