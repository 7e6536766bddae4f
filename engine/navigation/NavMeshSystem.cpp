// NavMeshSystem: its making and ending, scene loads, and the components it keeps track of.
// The rest of the class, by concern: NavMeshBake.cpp (baking), NavMeshQueries.cpp (sampling and
// paths), NavMeshCarving.cpp (obstacles), NavMeshCrowd.cpp (the crowd and placing agents),
// NavMeshAgentControl.cpp (destinations, warps), NavMeshAgentState.cpp (what agents read) and
// NavMeshSteering.cpp (the frame's update); NavMeshSystemCommon.h holds what they share.
#include "engine/navigation/NavMeshSystem.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshSystemCommon.h"
#include "engine/navigation/NavMeshTiles.h"

namespace engine {

using namespace navmesh;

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

}  // namespace engine
