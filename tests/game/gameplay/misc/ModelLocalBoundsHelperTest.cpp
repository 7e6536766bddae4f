/*
 * Checks two small helpers on hand-built objects. The bounds helper copies the mesh's local
 * corners into the renderer's property block on waking, and again on a step once `dynamicUpdate`
 * is set. The pop helper raises a trigger on the animator beside it. Both objects are assembled
 * inactive and then activated, so the helpers wake with their neighbours in place.
 */
#include "game/gameplay/misc/ModelLocalBoundsHelper.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/gameplay/misc/PopFadeAnimHelper.h"

namespace game {
namespace {

TEST(ModelLocalBoundsHelper, WritesBoundsIntoThePropertyBlock) {
    engine::testing::TestWorld world;
    engine::GameObject* bowl = engine::GameObject::Create("Bowl");
    bowl->SetActive(false);
    auto* filter = bowl->AddComponent<engine::MeshFilter>();
    // The capsule is 1 wide and 2 tall, which gives corners at 0.5 and 1 from the centre, with w
    // left at 0.
    filter->SetPrimitive(engine::PrimitiveType::Capsule);
    auto* r = bowl->AddComponent<engine::MeshRenderer>();
    auto* helper = bowl->AddComponent<ModelLocalBoundsHelper>();
    helper->mainRenderer = r;
    bowl->SetActive(true);  // wakes
    EXPECT_EQ(r->propertyBlock().GetVector("_LocalBoundsMin"),
              engine::Vector4(-0.5f, -1, -0.5f, 0));
    EXPECT_EQ(r->propertyBlock().GetVector("_LocalBoundsMax"), engine::Vector4(0.5f, 1, 0.5f, 0));

    // Only the height differs between the two shapes: the cube's top is at 0.5 where the capsule's
    // was at 1, so y tells whether the block was rewritten.
    filter->SetPrimitive(engine::PrimitiveType::Cube);
    world.Step(0.01f);  // not dynamic: unchanged
    EXPECT_EQ(r->propertyBlock().GetVector("_LocalBoundsMax"), engine::Vector4(0.5f, 1, 0.5f, 0));
    helper->dynamicUpdate = true;
    world.Step(0.01f);
    EXPECT_EQ(r->propertyBlock().GetVector("_LocalBoundsMax"),
              engine::Vector4(0.5f, 0.5f, 0.5f, 0));
}

TEST(PopFadeAnimHelper, FiresPopOnItsOwnAnimator) {
    engine::testing::TestWorld world;
    engine::AnimatorController controller;
    controller.parameters = {{"Pop", engine::AnimatorControllerParameterType::Trigger}};
    controller.layers.resize(1);
    controller.layers[0].name = "Base";
    controller.layers[0].states.resize(1);
    controller.layers[0].states[0].name = "Idle";
    engine::GameObject* machine = engine::GameObject::Create("CoffeeMachine");
    machine->SetActive(false);
    auto* animator = machine->AddComponent<engine::Animator>();
    animator->SetController(&controller);
    auto* pop = machine->AddComponent<PopFadeAnimHelper>();
    machine->SetActive(true);
    pop->Play();
    // A trigger is read like a bool. It is checked before the world steps, while it is still
    // raised.
    EXPECT_TRUE(animator->GetBool("Pop"));
}

}  // namespace
}  // namespace game
