// The current world's navigation mesh: baking and queries. Masks select areas (bit i for area i;
// AllAreas for every one). Points are matched to the mesh within 2 units each way.
#pragma once

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

struct NavMesh {
    static constexpr int AllAreas = NavMeshArea::AllAreas;

    static const NavMeshBuildSettings& buildSettings();
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    // Bakes again from every enabled NavMeshSource; false when nothing walkable came of it.
    static bool Rebake();
    static void RemoveAllNavMeshData();
    static bool isBaked();

    // The mesh point nearest `point` within `maxDistance`.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // True with a complete or partial path; false (an invalid, empty path) when either end is
    // off the mesh.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine
