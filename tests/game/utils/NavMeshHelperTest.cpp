// The arrival test: not while the path is being computed, then by the stopping distance.
#include "game/utils/NavMeshHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"

namespace game {
namespace {

using engine::Vector3;

TEST(NavMeshHelper, ReachedOnlyOnceThePathIsKnownAndWithinTheStoppingDistance) {
    engine::testing::TestWorld world;
    auto house = engine::testing::TestHouse::Build();
    EXPECT_FALSE(NavMeshHelper::IsDestinationReached(nullptr));

    engine::GameObject* go = engine::GameObject::Create("Cat");
    go->transform()->SetPosition(house.eastCorner);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.3f);
    // No path: the distance is unknown, so not reached.
    EXPECT_FALSE(NavMeshHelper::IsDestinationReached(agent));

    agent->SetStoppingDistance(2.0f);
    ASSERT_TRUE(agent->SetDestination(house.eastCorner + Vector3(0, 0, 1.5f)));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(NavMeshHelper::IsDestinationReached(agent));
    world.StepFrames(1);
    // 1.5 to go, 2 allowed.
    EXPECT_TRUE(NavMeshHelper::IsDestinationReached(agent));
    agent->SetStoppingDistance(1.0f);
    EXPECT_FALSE(NavMeshHelper::IsDestinationReached(agent));
}

}  // namespace
}  // namespace game
