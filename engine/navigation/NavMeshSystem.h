// The world's navigation: the baked mesh, its queries, the crowd of agents and the carving
// obstacles.
//
// The mesh is baked from the enabled NavMeshSource components when a scene loads (after its
// objects are awake and enabled) and whenever Rebake is called; each bake places every enabled
// agent again and carves every carving obstacle again. Each frame at FrameStage::AfterLateUpdate
// the system applies carving changes, plans and steers the agents, and writes their transforms.
// Queries see carving changes at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;
class NavMeshSurface;
class NavMeshTiles;
class World;
enum class LoadSceneMode;

class NavMeshSystem final : public System {
public:
    explicit NavMeshSystem(World& world);
    ~NavMeshSystem() override;

    static constexpr SystemSlot kSlot = SystemSlot::Navigation;

    void OnStage(FrameStage stage, World& world) override;

    // Baking.
    const NavMeshBuildSettings& buildSettings() const { return settings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }
    // Bakes from the sources now. False (and no mesh) when there is nothing to walk on.
    bool Rebake();
    // Removes the mesh; agents leave it.
    void Clear();
    bool hasMesh() const { return tiles_ != nullptr; }
    const NavMeshTiles* tiles() const { return tiles_.get(); }
    int bakeCount() const { return bakeCount_; }

    // Queries; masks select areas (NavMeshArea::AllAreas for every one).
    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                       NavMeshPath& path);

    // The library objects (null without a mesh), for tools and benchmarks.
    dtNavMesh* navMesh() const;
    dtNavMeshQuery* query() const { return query_.get(); }
    dtCrowd* crowd() const { return crowd_.get(); }

    // For the components.
    void AddSource(NavMeshSource& source);
    void RemoveSource(NavMeshSource& source);
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void ObstacleChanged(NavMeshObstacle& obstacle);

    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    bool PathPending(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vector3 SteeringTarget(const NavMeshAgent& agent) const;
    NavMeshPath Path(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;
    Vector3 DesiredVelocity(const NavMeshAgent& agent) const;
    Vector3 NextPosition(const NavMeshAgent& agent) const;
    bool IsOnNavMesh(const NavMeshAgent& agent) const;

private:
    struct Deleters {
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtCrowd* p) const;
    };

    void OnSceneLoaded(Scene* scene, LoadSceneMode mode);
    // Applies carving requests so queries see them.
    void Flush();
    void UpdateObstacles();
    void Carve(NavMeshObstacle& obstacle);
    void Uncarve(NavMeshObstacle& obstacle);

    bool MakeCrowd(int capacity, float maxRadius);
    // A new crowd with room for `capacity` agents up to `maxRadius`, the placed agents moved in.
    void Reseat(int capacity, float maxRadius);
    // Every agent leaves the crowd (it is about to go), keeping its destination.
    void DetachAgents();
    // Puts the agent on the mesh near `position`; false when no mesh is near.
    bool Place(NavMeshAgent& agent, const Vector3& position);
    void Unplace(NavMeshAgent& agent);
    // Walks on toward the destination it has (after being placed again).
    void Resume(NavMeshAgent& agent);
    void Request(NavMeshAgent& agent);
    bool MoveTarget(dtCrowdAgent& crowdAgent, const NavMeshAgent& agent, const Vector3& goal);
    bool CanApproach(const dtCrowdAgent& crowdAgent, const NavMeshAgent& agent,
                     const Vector3& target) const;
    bool Visible(const dtCrowdAgent& crowdAgent, const NavMeshAgent& agent,
                 const Vector3& target) const;
    float ApproachRadius(const NavMeshAgent& agent) const;
    void ApplyParams(NavMeshAgent& agent);
    int FilterSlot(int areaMask);
    const dtQueryFilter* FilterOf(const NavMeshAgent& agent) const;
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
    dtCrowdAgent* EditableCrowdAgent(const NavMeshAgent& agent) const;
    // Nearest mesh point within the search box; 0 when none.
    unsigned Nearest(const Vector3& point, const dtQueryFilter& filter, Vector3& out) const;
    bool Corners(const NavMeshAgent& agent) const;

    void PreStep(NavMeshAgent& agent);
    void PostStep(NavMeshAgent& agent, float dt);
    void StepApproach(NavMeshAgent& agent, dtCrowdAgent& crowdAgent, float dt);
    void WriteTransform(NavMeshAgent& agent, float dt);
    // What corners were worked out for: the mesh and crowd as a whole, and one agent.
    void Changed() { ++stamp_; }
    static void Changed(NavMeshAgent& agent);

    World& world_;
    NavMeshBuildSettings settings_;
    std::unique_ptr<NavMeshTiles> tiles_;
    std::unique_ptr<dtNavMeshQuery, Deleters> query_;
    std::unique_ptr<dtCrowd, Deleters> crowd_;
    std::vector<int> filterMasks_;  // the area masks of the crowd's filter slots
    int crowdCapacity_ = 0;
    float crowdRadius_ = 0;
    std::vector<NavMeshSource*> sources_;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    int bakeCount_ = 0;
    int stamp_ = 0;
    bool subscribed_ = false;
};

}  // namespace engine
