// The dressing steps on the shipped player: the dressing camera with her hands hidden and no
// interaction, then her own view, and only once it is back her hands and interaction.
#include "game/gameplay/interact/human/ChangeClothesHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/gameplay/player/CamController.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using seat_testing::ShippedSeatFixture;

class ChangeClothesHelperTest : public ShippedSeatFixture {};

TEST_F(ChangeClothesHelperTest, TheDressingViewTakesTheHandsAndControlUntilHerViewIsBack) {
    PlayerModelController* model = player->ModelController();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->handModel.get(), nullptr);
    engine::GameObject* camGo = engine::GameObject::Create("DressingCam");
    camGo->SetActive(false);
    auto* dressing = camGo->AddComponent<engine::VirtualCamera>();

    ChangeClothesHelper::StartChange(dressing, data);
    EXPECT_TRUE(camGo->activeSelf());
    EXPECT_FALSE(model->handModel->activeSelf());
    EXPECT_FALSE(interact->CanInteractNow());

    ChangeClothesHelper::CompleteChange(data);
    EXPECT_FALSE(camGo->activeSelf());
    // Still blending back to her view.
    world.Advance(ChangeClothesHelper::kViewChangeTime - 0.1f);
    EXPECT_FALSE(model->handModel->activeSelf());
    EXPECT_FALSE(interact->CanInteractNow());
    world.Advance(0.2f);
    EXPECT_TRUE(model->handModel->activeSelf());
    EXPECT_TRUE(interact->CanInteractNow());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
}

}  // namespace
}  // namespace game
