/*
 * Forwards static navigation calls to the NavMeshSystem of the current world. The calls go through
 * Navigation, which logs an error naming the operation and returns null without a world; each
 * caller then falls back to a default, false or doing nothing. Only isBaked looks the system up
 * itself, so asking it without a world logs nothing.
 */
#include "engine/navigation/NavMesh.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

namespace {

NavMeshSystem* Navigation(const char* operation) {
    World* world = World::Current();
    if (!world) {
        Log::Error(std::string("NavMesh.") + operation + ": no world");
        return nullptr;
    }
    return &world->GetSystem<NavMeshSystem>();
}

}  // namespace

const NavMeshBuildSettings& NavMesh::buildSettings() {
    // The function returns a reference, so the fallback has to outlive the call.
    static const NavMeshBuildSettings kDefaults;
    NavMeshSystem* s = Navigation("buildSettings");
    return s ? s->buildSettings() : kDefaults;
}

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) {
    if (NavMeshSystem* s = Navigation("SetBuildSettings")) s->SetBuildSettings(settings);
}

bool NavMesh::Rebake() {
    NavMeshSystem* s = Navigation("Rebake");
    return s && s->Rebake();
}

void NavMesh::RemoveAllNavMeshData() {
    if (NavMeshSystem* s = Navigation("RemoveAllNavMeshData")) s->Clear();
}

bool NavMesh::isBaked() {
    World* world = World::Current();
    const NavMeshSystem* s = world ? world->FindSystem<NavMeshSystem>() : nullptr;
    return s && s->hasMesh();
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    NavMeshSystem* s = Navigation("SamplePosition");
    if (!s) {
        // Clears what an earlier query left in hit, so a caller that ignores the result does not
        // read an old point.
        hit = NavMeshHit{};
        return false;
    }
    return s->SamplePosition(point, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                            NavMeshPath& path) {
    NavMeshSystem* s = Navigation("CalculatePath");
    if (!s) {
        path.ClearCorners();
        return false;
    }
    return s->CalculatePath(source, target, areaMask, path);
}

}  // namespace engine
