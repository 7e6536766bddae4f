// Placing a pushed object by its handle: facing, the handle on the contact in the floor plan,
// and the height taken from the contact.
#include "game/gameplay/misc/PushObjectTransformHelper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct PushFixture : ::testing::Test {
    engine::testing::TestWorld world;
    GameObject* vacuum = GameObject::Create("Vacuum");
    GameObject* grip = GameObject::Create("Grip", vacuum);
    PushObjectTransformHelper* helper = vacuum->AddComponent<PushObjectTransformHelper>();

    void SetUp() override {
        grip->transform()->SetLocalPosition(Vector3(0, 1, -0.5f));  // above and behind
        helper->handlePoint = grip->transform();
        helper->offset = engine::Vector2(0.1f, 0.2f);
    }
};

TEST_F(PushFixture, FacesForwardAndPutsTheHandleOnTheContactShifted) {
    vacuum->transform()->SetPosition(Vector3(-7, 3, 2));  // where it was does not matter
    helper->MatchContact(Vector3(3, 1.2f, 4), Vector3(1, 0, 0));
    ExpectNear(vacuum->transform()->forward(), Vector3(1, 0, 0));
    // Facing +x the grip is 0.5 behind on x; the shifts are 0.2 forward (+x), 0.1 right (-z).
    ExpectNear(vacuum->transform()->position(), Vector3(3 + 0.5f + 0.2f, 1.2f, 4 - 0.1f));
    const Vector3 handle = grip->transform()->position();
    EXPECT_NEAR(handle.x, 3 + 0.2f, 1e-4f);
    EXPECT_NEAR(handle.z, 4 - 0.1f, 1e-4f);
}

TEST_F(PushFixture, KeepsTheContactsHeightPlusTheVerticalPartOfTheShifts) {
    // Tilted down by 45 degrees: the forward shift of 0.2 sinks the object by 0.2 x sin 45.
    helper->MatchContact(Vector3(0, 1.2f, 0), Vector3(0, -1, 1));
    EXPECT_NEAR(vacuum->transform()->position().y, 1.2f - 0.2f * std::sqrt(0.5f), 1e-4f);
    // Level, the height is the contact's, wherever the contact is.
    helper->MatchContact(Vector3(0, 2.5f, 0), Vector3(0, 0, 1));
    EXPECT_NEAR(vacuum->transform()->position().y, 2.5f, 1e-4f);
}

TEST_F(PushFixture, AZeroForwardKeepsTheFacingAndNoHandleMeansTheObjectItself) {
    vacuum->transform()->SetRotation(engine::QuaternionMath::Euler(0, 180, 0));
    helper->handlePoint = nullptr;
    helper->offset = engine::Vector2(0, 0);
    helper->MatchContact(Vector3(1, 2, 3), Vector3(0, 0, 0));
    ExpectNear(vacuum->transform()->forward(), Vector3(0, 0, -1));
    ExpectNear(vacuum->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace game
