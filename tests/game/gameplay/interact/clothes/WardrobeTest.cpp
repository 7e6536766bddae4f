/*
 * Checks which loads the wardrobe accepts from the carried basket, what it does for empty hands or
 * another item, and how the outfit change switches cameras. SetUp makes the wardrobe and the
 * basket but leaves the player's hands empty, so a test that needs the basket held must call Hold
 * itself.
 */
#include "game/gameplay/interact/interact_items/clothes/Wardrobe.h"

#include <gtest/gtest.h>

#include "engine/rendering/Camera.h"
#include "engine/rendering/VirtualCamera.h"
#include "game/gameplay/player/CamController.h"
#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using laundry_testing::LaundryFixture;

class WardrobeTest : public LaundryFixture {
protected:
    void SetUp() override {
        LaundryFixture::SetUp();
        wardrobe = MakeWardrobe();
        basket = MakeBasket();
        Frame();
    }

    Wardrobe* wardrobe = nullptr;
    ClothesBasket* basket = nullptr;
};

TEST_F(WardrobeTest, ItTakesOnlyACleanDryLoad) {
    Hold(basket);
    struct Case {
        bool clean;
        bool dry;
        bool taken;
    };
    // The accepted load has to come last. Nothing empties the wardrobe or resets the step between
    // cases, so a {true, true} load placed earlier would leave it full and the step done for the
    // cases after it.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false},
                          Case{false, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "clean " << c.clean << " dry " << c.dry);
        Put(*basket, c.clean, c.dry);
        EXPECT_EQ(wardrobe->CanInteract(data), c.taken);
        // The data is recorded by a refused query as well as by a granted one.
        EXPECT_EQ(wardrobe->LastInteractData(), data);
        wardrobe->Interact(data);
        EXPECT_EQ(wardrobe->IsClothesInside(), c.taken);
        EXPECT_EQ(basket->IsClothesInside(), !c.taken);
        EXPECT_EQ(Step("putInWardrobe")->IsDone(), c.taken);
    }
    // Four attempts and one sound: the three refusals must stay silent.
    EXPECT_EQ(Plays("Impact"), 1);
    EXPECT_FALSE(basket->clothesCleanVisual->activeSelf());

    // Full, it takes no second load; the quest's start empties it.
    Put(*basket, true, true);
    EXPECT_FALSE(wardrobe->CanInteract(data));
    wardrobe->Interact(data);
    EXPECT_TRUE(basket->IsClothesInside());
    wardrobe->OnQuestLaundryStart();
    EXPECT_FALSE(wardrobe->IsClothesInside());
    // The basket still holds the refused load, so emptying the wardrobe is enough to make it
    // acceptable.
    EXPECT_TRUE(wardrobe->CanInteract(data));
}

TEST_F(WardrobeTest, EmptyHandsMayUseItButPutNothingIn) {
    // A true CanInteract does not promise that a load will move: with empty hands the wardrobe may
    // be used, yet no step is marked and no sound plays.
    EXPECT_TRUE(wardrobe->CanInteract(data));
    wardrobe->Interact(data);
    EXPECT_FALSE(wardrobe->IsClothesInside());
    EXPECT_FALSE(Step("putInWardrobe")->IsDone());
    EXPECT_EQ(Plays("Impact"), 0);
    Hold(MakeItem("Book", {0.5f, 0.1f, 1}));
    EXPECT_FALSE(wardrobe->CanInteract(data));  // not a clothes container
}

TEST_F(WardrobeTest, TheOutfitChangeSwitchesToItsCameraAndBack) {
    auto* playerCam = GameObject::Create("PlayerVCam")->AddComponent<engine::VirtualCamera>();
    auto* clothesCam = GameObject::Create("ClothesCam")->AddComponent<engine::VirtualCamera>();
    // The camera starts inactive, so finding it active later can only come from the trigger.
    clothesCam->gameObject()->SetActive(false);
    auto* cams = GameObject::Create("Cams")->AddComponent<CamController>();
    cams->playerCam = playerCam;
    cams->fpvCam = GameObject::Create("FPVCamera")->AddComponent<engine::Camera>();
    wardrobe->changeClothesCam = clothesCam;

    wardrobe->TriggerChangeClothes();
    EXPECT_TRUE(clothesCam->gameObject()->activeSelf());
    wardrobe->EndChangeClothes();
    EXPECT_FALSE(clothesCam->gameObject()->activeSelf());
    EXPECT_TRUE(playerCam->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
