/*
 * Steps AutoRotate through whole fractions of a second and compares the local Euler angles with
 * speed times elapsed time.
 */
#include "game/utils/AutoRotate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

TEST(AutoRotateTest, TurnsAboutItsAxisAndKeepsTheOtherAngles) {
    engine::testing::TestWorld world;
    auto* go = engine::GameObject::Create("fan");
    go->transform()->SetLocalEulerAngles({10.0f, 0.0f, 20.0f});
    auto* rotate = go->AddComponent<AutoRotate>();
    rotate->axis = RotateAxis::Y;
    rotate->speed = 45.0f;

    // 60 frames of 1/60 s make one second, so 45 degrees per second gives 45 degrees.
    world.StepFrames(60, 1.0f / 60.0f);
    const engine::Vector3 angles = go->transform()->localEulerAngles();
    EXPECT_NEAR(angles.y, 45.0f, 0.05f);
    EXPECT_NEAR(angles.x, 10.0f, 0.05f);
    EXPECT_NEAR(angles.z, 20.0f, 0.05f);
}

TEST(AutoRotateTest, DefaultsToTheZAxis) {
    engine::testing::TestWorld world;
    auto* go = engine::GameObject::Create("wheel");
    auto* rotate = go->AddComponent<AutoRotate>();
    EXPECT_EQ(rotate->axis, RotateAxis::Z);
    rotate->speed = -30.0f;
    // Half a second at -30 degrees per second is -15, which the Euler angles report as 345.
    world.StepFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 345.0f, 0.05f);
}

}  // namespace
}  // namespace game
