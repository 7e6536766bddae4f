// A small house built in code for tests and benchmarks: a floor, outer walls, two rooms side by
// side joined by one doorway, and furniture standing between the rooms' corners and the doorway.
//
// Metres, y up, the floor's top at y = 0. The house spans x -6..6 and z -4..4; the dividing wall
// stands at x = 0 with the doorway at z 1.4..2.6. The floor is walkable; walls and furniture are
// NotWalkable sources.
#pragma once

#include "engine/base/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

struct TestHouse {
    static constexpr float kDoorwayMinZ = 1.4f;
    static constexpr float kDoorwayMaxZ = 2.6f;

    GameObject* root = nullptr;
    GameObject* floor = nullptr;
    GameObject* table = nullptr;  // west room, between its far corner and the doorway
    GameObject* bed = nullptr;    // east room, between the doorway and its far corner
    Vector3 westCorner{-4.5f, 0.0f, -2.8f};
    Vector3 eastCorner{4.5f, 0.0f, -2.8f};
    Vector3 doorway{0.0f, 0.0f, 2.0f};

    // Agents of 0.3 m radius and 1.8 m height on a 0.1 m grid of 3.2 m tiles.
    static NavMeshBuildSettings Settings();
    // Made in the current world; baked with Settings() when `bake`.
    static TestHouse Build(bool bake = true);
};

}  // namespace engine::testing
