// NavMeshSystem obstacles: carving their shapes out of the tiles, and again when they move.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/navigation/NavMeshSystemCommon.h"
#include "engine/navigation/NavMeshTiles.h"

namespace engine {

using namespace navmesh;

// Adding the same obstacle twice has no effect. Before the first bake Carve() does nothing, and
// Rebake() makes the cut later.
void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
    obstacles_.push_back(&obstacle);
    if (obstacle.carving()) Carve(obstacle);
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    Uncarve(obstacle);
    std::erase(obstacles_, &obstacle);
}

// Takes the old cut away by its handle and makes a new one from the current shape. When carving
// was just switched off, only the first half happens.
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
    // Keeps the plain centre, not shape.center, which is shifted down by the agent's height and
    // climb: with 2.0 and 0.4 by 0.8. MovedSinceCarved() would take that shift for a move on each
    // check.
    obstacle.carvedPosition_ = obstacle.transform()->TransformPoint(obstacle.center());
    obstacle.carvedYaw_ = shape.yaw;
}

void NavMeshSystem::Uncarve(NavMeshObstacle& obstacle) {
    if (tiles_ && obstacle.carved_) tiles_->Remove(obstacle.carved_);
    obstacle.carved_ = 0;
}

// Obstacles without a handle are passed over, so one that is not carved costs no transform check.
void NavMeshSystem::UpdateObstacles() {
    for (NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->carved_ && obstacle->MovedSinceCarved()) {
            Uncarve(*obstacle);
            Carve(*obstacle);
        }
    }
}

}  // namespace engine
