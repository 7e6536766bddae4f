/*
 * Assembles the house from box colliders under one root and can bake it at once. The floor carries
 * its own NavMeshSource, while walls and furniture hang under one parent whose source marks them
 * NotWalkable. Baking comes last, after every box exists and the build settings are in place.
 */
#include "engine/navigation/testing/TestHouse.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"

namespace engine::testing {

namespace {

GameObject* Box(const char* name, GameObject* parent, const Vector3& center, const Vector3& size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

}  // namespace

NavMeshBuildSettings TestHouse::Settings() {
    NavMeshBuildSettings s;
    s.agentRadius = 0.3f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.3f;
    s.agentSlope = 45.0f;
    s.cellSize = 0.1f;
    s.cellHeight = 0.05f;
    s.tileSize = 32;
    return s;
}

TestHouse TestHouse::Build(bool bake) {
    TestHouse house;
    house.root = GameObject::Create("House");
    // Centred 0.1 below zero and 0.2 thick, so the top is at 0. It reaches 6.2 and 4.2 from the
    // middle, which puts it under the outer walls too.
    house.floor = Box("Floor", house.root, Vector3(0, -0.1f, 0), Vector3(12.4f, 0.2f, 8.4f));
    house.floor->AddComponent<NavMeshSource>();

    GameObject* blockers = GameObject::Create("Blockers", house.root);
    blockers->AddComponent<NavMeshSource>()->SetArea(NavMeshArea::NotWalkable);
    constexpr float h = 2.5f;
    Box("NorthWall", blockers, Vector3(0, h / 2, 4.1f), Vector3(12.4f, h, 0.2f));
    Box("SouthWall", blockers, Vector3(0, h / 2, -4.1f), Vector3(12.4f, h, 0.2f));
    Box("EastWall", blockers, Vector3(6.1f, h / 2, 0), Vector3(0.2f, h, 8.4f));
    Box("WestWall", blockers, Vector3(-6.1f, h / 2, 0), Vector3(0.2f, h, 8.4f));
    // The south piece is 1.4 + 4 = 5.4 long, centred at z -1.3, and ends at the doorway's 1.4. The
    // north piece is 1.4 long, centred at 3.3, and starts at 2.6.
    const float lowLength = kDoorwayMinZ + 4.0f;
    Box("DividerSouth", blockers, Vector3(0, h / 2, -4.0f + lowLength / 2),
        Vector3(0.2f, h, lowLength));
    const float highLength = 4.0f - kDoorwayMaxZ;
    Box("DividerNorth", blockers, Vector3(0, h / 2, 4.0f - highLength / 2),
        Vector3(0.2f, h, highLength));
    // Each piece is centred at half its height to stand on the floor, and even the lowest, the bed
    // at 0.6, is above the agent's climb of 0.3.
    house.table = Box("Table", blockers, Vector3(-2.6f, 0.4f, -0.6f), Vector3(1.6f, 0.8f, 1.2f));
    Box("Sofa", blockers, Vector3(-5.2f, 0.45f, 1.5f), Vector3(0.8f, 0.9f, 2.0f));
    house.bed = Box("Bed", blockers, Vector3(2.4f, 0.3f, -0.3f), Vector3(1.6f, 0.6f, 2.0f));
    Box("Wardrobe", blockers, Vector3(5.4f, 1.0f, 3.2f), Vector3(1.0f, 2.0f, 1.2f));

    if (bake) {
        NavMesh::SetBuildSettings(Settings());
        NavMesh::Rebake();
    }
    return house;
}

}  // namespace engine::testing
