// How a navigation mesh is baked: the agent it is made for and the voxel grid it is made on.
#pragma once

namespace engine {

class Fields;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;  // how far the mesh keeps from walls
    float agentHeight = 2.0f;  // free height needed above the floor
    float agentClimb = 0.4f;   // the highest step walked up
    float agentSlope = 45.0f;  // the steepest walkable slope, degrees
    float cellSize = 0.15f;    // voxel width
    float cellHeight = 0.05f;  // voxel height
    int tileSize = 48;         // voxels along a tile's side
    int maxObstacles = 256;    // carving obstacles at once

    void Reflect(Fields& f);

    // The settings with every value brought into a range the builder accepts.
    NavMeshBuildSettings Sanitized() const;
    // How far the baked mesh really keeps from walls: the agent radius in whole voxels.
    int WallCells() const;
    float WallClearance() const;
};

}  // namespace engine
