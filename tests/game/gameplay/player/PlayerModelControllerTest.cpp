// The first-person hands: poses, visibility and their layer in and out of the pool.
#include "game/gameplay/player/PlayerModelController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Layer.h"
#include "tests/game/gameplay/player/PlayerTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using engine::VectorMath;
using player_testing::kFrame;
using player_testing::PlayerFixture;

// Adds the hands transform to the player fixture. The pose tests read it directly, because a blend
// moves this transform and not the model below it.
class PlayerModelControllerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use model
        // and hands without checking them again.
        ASSERT_NE(SpawnPlayer(), nullptr);
        hands = model->handTrans.get();
        ASSERT_NE(hands, nullptr);
    }
    // Compares in the parent's space, and compares rotations as quaternions, so two sets of Euler
    // angles for the same orientation count as equal.
    bool At(const Vector3& pos, const Vector3& euler) {
        return VectorMath::Approximately(hands->localPosition(), pos) &&
               engine::QuaternionMath::Approximately(hands->localRotation(),
                                                     engine::QuaternionMath::Euler(euler));
    }
    engine::Transform* hands = nullptr;
};

TEST_F(PlayerModelControllerTest, PosesBlendIn0_2sAndTheDartPoseKeepsThePianoRotation) {
    model->BlendHandPiano();
    // 0.1 s is halfway through the blend; the next 0.12 s carries it to 0.22 s, just past the end.
    world.Advance(0.1f, kFrame);
    EXPECT_FALSE(At(model->handPianoPos, model->handPianoRot));
    world.Advance(0.12f, kFrame);
    EXPECT_TRUE(At(model->handPianoPos, model->handPianoRot));

    model->BlendHandThrowingDart();
    world.Advance(0.25f, kFrame);
    // The position is the dart pose's, yet the rotation is still the one the piano pose left: this
    // blend moves the hands without turning them.
    EXPECT_TRUE(At(model->handDartThrowPos, model->handPianoRot));

    // A new blend replaces the one running.
    model->BlendHandPiano();
    // The piano blend still has 0.15 s to run here, so it would pull against the default pose if
    // it were not stopped.
    world.Advance(0.05f, kFrame);
    model->BlendHandDefault();
    world.Advance(0.25f, kFrame);
    EXPECT_TRUE(At(model->handDefaultPos, model->handDefaultRot));
}

TEST_F(PlayerModelControllerTest, HandsHideAndShow) {
    model->HideHandModel();
    EXPECT_FALSE(model->handModel->activeSelf());
    model->ShowHandModel();
    EXPECT_TRUE(model->handModel->activeSelf());
}

TEST_F(PlayerModelControllerTest, HandsLeaveTheFirstPersonLayerAndComeBack) {
    engine::GameObject* palm =
        Find("VCams/CameraPivot/Hands/Model/RightArm/RightElbow/RightHand/RightPalm")->gameObject();
    // Checked first, because the return to this layer below proves nothing unless the palm began
    // there.
    ASSERT_EQ(palm->layer(), Layer::FPV());
    model->SetLayerHandDefault();
    EXPECT_EQ(hands->gameObject()->layer(), Layer::Default());
    EXPECT_EQ(palm->layer(), Layer::Default());
    // The second call finds the hands already in the default layer. One reset must still bring
    // back the first-person layer, so this call may not overwrite what the first one remembered.
    model->SetLayerHandDefault();
    model->ResetLayerHandFPV();
    EXPECT_EQ(hands->gameObject()->layer(), Layer::FPV());
    EXPECT_EQ(palm->layer(), Layer::FPV());
}

}  // namespace
}  // namespace game
