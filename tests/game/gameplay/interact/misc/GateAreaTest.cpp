/*
 * Checks that a gate turns both wings to their set angles within the call itself, with no frame
 * run in between, and still turns one wing when the other is missing.
 */
#include "game/gameplay/interact/interact_items/misc/GateArea.h"

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;

// Brings the angle into the range from -180 to 180, so a wing at -95 compares equal even if its
// Euler angle reads back as 265.
float Yaw(const engine::Ref<engine::Transform>& wing) {
    return engine::Mathf::DeltaAngle(0, wing->localEulerAngles().y);
}

TEST(GateAreaTest, OpenAndCloseSetBothWingsAtOnce) {
    engine::testing::TestWorld world;
    GameObject* go = GameObject::Create("Gate");
    auto* gate = go->AddComponent<GateArea>();
    gate->leftDoor = GameObject::Create("LeftWing", go)->transform();
    gate->rightDoor = GameObject::Create("RightWing", go)->transform();
    gate->leftDoorOpen = {0, -95, 0};
    gate->leftDoorClose = {0, 0, 0};
    gate->rightDoorOpen = {0, 95, 0};
    // Closing at 2 and not 0 tells the right wing's setting apart from the left's and from an
    // untouched rotation.
    gate->rightDoorClose = {0, 2, 0};

    gate->OpenGate();
    EXPECT_NEAR(Yaw(gate->leftDoor), -95, 1e-3f);
    EXPECT_NEAR(Yaw(gate->rightDoor), 95, 1e-3f);
    gate->CloseGate();
    EXPECT_NEAR(Yaw(gate->leftDoor), 0, 1e-3f);
    EXPECT_NEAR(Yaw(gate->rightDoor), 2, 1e-3f);

    // A gate missing a wing still swings the other.
    gate->leftDoor = nullptr;
    // The right wing stands at 2 from the close above, so reaching 95 proves that it moved again.
    gate->OpenGate();
    EXPECT_NEAR(Yaw(gate->rightDoor), 95, 1e-3f);
}

}  // namespace
}  // namespace game
