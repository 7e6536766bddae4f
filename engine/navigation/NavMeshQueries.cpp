// NavMeshSystem queries: the nearest mesh point, sampling and path finding (they see carving
// at once).
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"
#include "engine/navigation/NavMeshTiles.h"

namespace engine {

using namespace navmesh;

namespace {

// Longest polygon route a path query can hold. Detour stores the leading polygons when a route
// needs more, so a longer one ends early and CalculatePath reports it as partial.
constexpr int kMaxPathPolys = 256;
// Half size of the box searched for the mesh under a point given to an agent or a query.
constexpr float kSearch[3] = {2.0f, 2.0f, 2.0f};

}  // namespace

// Returns 0 and leaves `out` untouched without a mesh, for a point with a NaN or infinite
// coordinate, or when no polygon the filter accepts meets the box. With a half size of 2, a point
// at height 5 finds ground between 3 and 7.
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

// Both public queries and the frame update call this before they read the mesh. Changed() marks
// corners worked out on the old tiles as stale.
void NavMeshSystem::Flush() {
    if (tiles_ && !tiles_->upToDate()) {
        tiles_->Update();
        Changed();
    }
}

bool NavMeshSystem::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                                   int areaMask) {
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!query_ || !(maxDistance >= 0) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z)) {
        return false;
    }
    Flush();
    dtQueryFilter filter;
    filter.setIncludeFlags(FlagsOf(areaMask));
    // A box reaching past the whole mesh finds nothing more.
    const Bounds& bounds = tiles_->bounds();
    // Also turns an infinite maxDistance into a finite box: with a mesh diagonal of 50 and a point
    // 100 from its centre, reach is 150.
    const float reach =
        std::min(maxDistance, glm::length(bounds.size()) + glm::distance(point, bounds.center));
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) ||
        !ref) {
        return false;
    }
    // The search volume is a box, so its corners lie beyond maxDistance: with a limit of 1, a
    // point offset by 0.9 in x and z is found but is about 1.27 away, and is refused here.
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
    // When the goal can't be reached, findPath still succeeds with a route to the polygon nearest
    // to it, so only the last polygon tells the two cases apart.
    const bool partial = polys[count - 1] != endRef;
    if (partial) {
        float closest[3];
        // The end must lie in the corridor for the corners to be worked out, so a partial path
        // ends at the point of its last polygon closest to the goal.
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
        path.corners.push_back(V(&corners[std::size_t(i) * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
