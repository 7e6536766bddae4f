// A scene file with navigation content: the mesh is baked when it loads, with the settings of the
// scene's surface, and its agents walk from their first frame.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "tests/engine/navigation/NavTestSupport.h"

namespace engine {
namespace {

// Loads scenes from JSON text and checks that navigation is ready as soon as LoadScene returns.
// The text goes into the test world's content under a path, the build list maps an index to that
// path, and loading by index creates the objects and bakes the mesh. The first test then queries
// the static NavMesh and walks an agent over it; the second expects a misspelled field to make the
// load fail.
constexpr const char* kYard = R"({ "objects": [
  { "id": "nav", "name": "Navigation", "components": [
      { "type": "NavMeshSurface", "settings": { "agentRadius": 0.25, "agentHeight": 1.6,
        "cellSize": 0.1, "cellHeight": 0.05, "tileSize": 40 } } ] },
  { "id": "ground", "name": "Ground", "position": [0, -0.1, 0], "components": [
      { "type": "BoxCollider", "size": [10, 0.2, 10] },
      { "type": "NavMeshSource" } ] },
  { "id": "shed", "name": "Shed", "position": [0, 1, 0], "components": [
      { "type": "BoxCollider", "size": [2, 2, 2] },
      { "type": "NavMeshSource", "area": 1 } ] },
  { "id": "gate", "name": "Gate", "position": [3, 1, 3], "components": [
      { "type": "NavMeshObstacle", "shape": "Box", "size": [1, 2, 1], "carving": true } ] },
  { "id": "dog", "name": "Dog", "position": [-3, 0, -3], "components": [
      { "type": "NavMeshAgent", "speed": 2, "radius": 0.25, "stoppingDistance": 0.2 } ] }
] })";

TEST(NavMeshSceneLoad, ASceneIsBakedWhenItLoadsWithItsSurfaceSettings) {
    engine::testing::TestWorld world;
    world.content().AddFile("scenes/Yard.json", kYard);
    SceneManager::SetBuildList({"scenes/Yard.json"});
    ASSERT_TRUE(SceneManager::LoadScene(0));

    NavMeshSystem& nav = world.GetSystem<NavMeshSystem>();
    // One load gives one bake, although the scene holds two sources and a carving obstacle.
    EXPECT_EQ(nav.bakeCount(), 1);
    ASSERT_TRUE(NavMesh::isBaked());
    EXPECT_FLOAT_EQ(NavMesh::buildSettings().agentRadius, 0.25f);
    EXPECT_EQ(NavMesh::buildSettings().tileSize, 40);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-3, 0, 3), hit, 0.2f));
    // The roof is at y 2 and the open ground lies more than 1 m to the side, so a 0.5 m search
    // could only hit the roof itself. A miss shows that area 1 gives nothing to stand on.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 2, 0), hit, 0.5f));  // the shed's roof
    // The gate covers x and z from 2.5 to 3.5. From its centre the nearest edge is 0.5 m away, out
    // of reach of a 0.3 m search.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3, 0, 3), hit, 0.3f));  // the carved gate
    auto* gate = GameObject::Find("Gate")->GetComponent<NavMeshObstacle>();
    EXPECT_TRUE(gate->isCarved());

    auto* dog = GameObject::Find("Dog")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(dog->isOnNavMesh());
    EXPECT_FLOAT_EQ(dog->speed(), 2.0f);
    ASSERT_TRUE(dog->SetDestination(Vector3(3, 0, -3)));
    // The pending check comes first, so a distance read before the path is ready cannot end the
    // wait. The 0.2 matches the dog's stoppingDistance.
    const int frames = navtest::StepUntil(
        world, [&] { return !dog->pathPending() && dog->remainingDistance() <= 0.2f; }, 60 * 10);
    ASSERT_GT(frames, 0);

    // Loading another scene without navigation leaves no mesh behind.
    world.content().AddFile("scenes/Empty.json", R"({ "objects": [] })");
    // The new list keeps the yard at index 0, so index 1 is the empty scene.
    SceneManager::SetBuildList({"scenes/Yard.json", "scenes/Empty.json"});
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_FALSE(NavMesh::isBaked());
}

TEST(NavMeshSceneLoad, UnknownNavigationFieldsAreLoadErrors) {
    engine::testing::TestWorld world;
    world.content().AddFile("scenes/Bad.json", R"({ "objects": [
      { "id": "a", "components": [ { "type": "NavMeshAgent", "sped": 2 } ] } ] })");
    SceneManager::SetBuildList({"scenes/Bad.json"});
    EXPECT_FALSE(SceneManager::LoadScene(0));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

}  // namespace
}  // namespace engine
