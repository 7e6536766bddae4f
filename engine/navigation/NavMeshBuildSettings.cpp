/*
 * Brings the bake settings into usable ranges and works out the wall distance in whole voxels. The
 * stored values stay as entered: Sanitized() corrects a copy, and both wall methods start from
 * such a copy.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

void NavMeshBuildSettings::Reflect(Fields& f) {
    f("agentRadius", agentRadius)("agentHeight", agentHeight)("agentClimb", agentClimb);
    f("agentSlope", agentSlope)("cellSize", cellSize)("cellHeight", cellHeight);
    f("tileSize", tileSize)("maxObstacles", maxObstacles);
}

NavMeshBuildSettings NavMeshBuildSettings::Sanitized() const {
    NavMeshBuildSettings s = *this;
    // The cell sizes are corrected first because the minimum height depends on cellHeight: at 0.05
    // it is 0.15.
    s.cellSize = std::max(s.cellSize, 0.01f);
    s.cellHeight = std::max(s.cellHeight, 0.01f);
    s.agentRadius = std::max(s.agentRadius, 0.0f);
    // The voxel pipeline needs a clearance of at least three cells.
    s.agentHeight = std::max(s.agentHeight, s.cellHeight * 3);
    s.agentClimb = std::max(s.agentClimb, 0.0f);
    s.agentSlope = std::clamp(s.agentSlope, 0.0f, 89.9f);
    // Tile layers store their sizes in 8 bits.
    s.tileSize = std::clamp(s.tileSize, 8, 255);
    s.maxObstacles = std::clamp(s.maxObstacles, 1, 4096);
    return s;
}

// Rounds up, so the gap is never below the radius: 0.5 / 0.15 = 3.33 gives 4 cells, a clearance of
// 0.6.
int NavMeshBuildSettings::WallCells() const {
    const NavMeshBuildSettings s = Sanitized();
    return int(std::ceil(s.agentRadius / s.cellSize));
}

float NavMeshBuildSettings::WallClearance() const {
    return float(WallCells()) * Sanitized().cellSize;
}

}  // namespace engine
