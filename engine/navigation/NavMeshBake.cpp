// NavMeshSystem baking: the mesh from the sources, a query and a crowd over it, and every
// obstacle and agent put on it again.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"
#include "engine/navigation/NavMeshTiles.h"

namespace engine {

using namespace navmesh;

namespace {

// Upper limit on the search nodes of one query. A path search that runs out of them ends early
// with a partial result.
constexpr int kQueryNodes = 2048;

}  // namespace

// Builds the new tiles before Clear() drops the old ones. A failed or empty bake still counts in
// bakeCount_ and leaves no mesh at all, not the previous one.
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
    // The crowd is made for the widest agent and twice the present number, or kMinCrowd if that is
    // more, so that Place() need not reseat everybody during the loop below.
    float radius = std::max(tiles_->settings().agentRadius, 0.1f);
    for (const NavMeshAgent* agent : agents_)
        radius = std::max(radius, agent->radius());
    if (!MakeCrowd(std::max(kMinCrowd, int(agents_.size()) * 2), radius)) {
        Clear();
        return false;
    }
    // Obstacles are cut and flushed before any agent is placed, so positions and goals are looked
    // up after the cuts.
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

// The crowd and the query point into the mesh, so they go before the tiles. Carve handles belong
// to the old tiles and are zeroed without a Remove().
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

}  // namespace engine
