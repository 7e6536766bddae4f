// The baby in the player's arms: what a tap on it does with each kind of thing in hand, and the
// pick-up steps.
#include <gtest/gtest.h>

#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/NpcActionPoint.h"
#include "game/gameplay/interact/interact_items/baby/BathSoap.h"
#include "game/gameplay/interact/interact_items/baby/NewDiaper.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;

// These tests use the baby that MakeBaby builds in code, not the shipped template. A pick-up is
// played by hand in three steps: Interact starts it, PickCurrentItem stands in for the clip's
// event, and Frame lets the result settle before the checks.
class BabyTapsTest : public BabyFixture {
protected:
    void SetUp() override {
        BabyFixture::SetUp();
        baby = MakeBaby();
    }
    Baby* baby = nullptr;
};

TEST_F(BabyTapsTest, PickingUpMarksBothStepsAndPuttingDownTakesThemBack) {
    baby->Interact(data);
    // The pick clip's event takes the baby into the arms.
    events->PickCurrentItem();
    Frame();
    ASSERT_EQ(data->CarryingItem(), baby);
    EXPECT_TRUE(Step("pickBaby")->IsDone());
    EXPECT_TRUE(Step("catchBaby")->IsDone());
    EXPECT_EQ(baby->CurrentPosture(), BabyPosture::Lying);
    EXPECT_EQ(baby->CarryType(), CarryType::TwoHand);
    EXPECT_FALSE(baby->IsCanThrow());
    // Letting go must undo both steps, so a baby that was picked up and put down again does not
    // count as carried for the quest.
    interact->ForceReleaseOnHandItem(false);
    Frame();
    EXPECT_FALSE(Step("pickBaby")->IsDone());
    EXPECT_FALSE(Step("catchBaby")->IsDone());
}

TEST_F(BabyTapsTest, SoapInHandSoapsTheBabyWithoutPickingItUp) {
    auto* soap = MakeItem<BathSoap>("Soap", {0.4f, 0.1f, 1});
    // Shortened so that the frames run below can see the soaping through to its end.
    soap->soapingDuration = 0.2f;
    Hold(soap);
    Frame();
    ASSERT_TRUE(baby->CanInteract(data));
    baby->Interact(data);
    // Read before any frame has run: the full 100 is given at the tap and does not build up over
    // soapingDuration.
    EXPECT_FLOAT_EQ(baby->BathController->SoapValue(), 100);
    EXPECT_TRUE(Step("soap")->IsDone());
    Frame(30);
    // Once the soaping is over the hand is empty: the soap has left it and the baby was not taken
    // in its place.
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_NE(data->CarryingItem(), baby);
}

TEST_F(BabyTapsTest, AnUnrelatedThrowableIsDroppedForTheBabyAHeavyOneRefusesIt) {
    BasicPickableItem* ball = MakeItem("Ball", {0.4f, 0.1f, 1});
    Hold(ball);
    Frame();
    ASSERT_TRUE(baby->CanInteract(data));
    baby->Interact(data);
    events->PickCurrentItem();
    Frame();
    EXPECT_EQ(data->CarryingItem(), baby);

    // The baby is put down first, so that the heavy item is what the hands hold when the baby is
    // asked again.
    interact->ForceReleaseOnHandItem(false);
    Frame();
    auto* heavy = MakeItem<interact_testing::HeavyPickable>("Heavy", {0.4f, 0.1f, 1});
    Hold(heavy);
    Frame();
    // The refusal comes from CanInteract, so Interact is not called for this case.
    EXPECT_FALSE(baby->CanInteract(data));
}

TEST_F(BabyTapsTest, ANewDiaperOutsideAChangeIsTreatedLikeAnyThrowable) {
    auto* fresh = MakeItem<NewDiaper>("NewDiaper", {0.4f, 0.1f, 1});
    Hold(fresh);
    Frame();
    ASSERT_TRUE(baby->CanInteract(data));
    // No diaper change has been started, so the diaper cannot be put on, and the tap falls through
    // to the drop-and-pick path.
    EXPECT_FALSE(baby->CanWearNewDiaper());
    baby->Interact(data);
    events->PickCurrentItem();
    Frame();
    EXPECT_EQ(data->CarryingItem(), baby);
}

TEST_F(BabyTapsTest, OnlyThePostureTouchAreaStaysOn) {
    baby->SetPostureCollider(BabyPosture::Sitting);
    EXPECT_TRUE(baby->interactablesByPosture[BabyPosture::Sitting]->gameObject()->activeSelf());
    EXPECT_FALSE(baby->interactablesByPosture[BabyPosture::Lying]->gameObject()->activeSelf());
    // MakeBaby builds areas for lying and sitting and none for crawling. The sitting area must
    // still go off, though no other takes over.
    baby->SetPostureCollider(BabyPosture::Crawling);
    EXPECT_FALSE(baby->interactablesByPosture[BabyPosture::Sitting]->gameObject()->activeSelf());
}

TEST_F(BabyTapsTest, GettingOutWithNoPlaceOnlySitsTheBabyWhereItIs) {
    baby->SetBabyPosture(BabyPosture::Lying);
    const engine::Vector3 at = baby->transform()->position();
    EXPECT_TRUE(baby->GetOut());
    // Two postures are kept apart here: the baby's own stays Lying while the animation's becomes
    // Sitting. GetOut also reports success although there was no place to leave.
    EXPECT_EQ(baby->CurrentPosture(), BabyPosture::Lying);
    EXPECT_EQ(baby->BabyAnimation->CurrentPosture(), BabyPosture::Sitting);
    EXPECT_NEAR(baby->transform()->position().z, at.z, 1e-4f);
}

TEST_F(BabyTapsTest, TheDirtFadesWithWhatIsLeftAndTheCleanIsMarkedOnce) {
    BabyDirtyPlayController* dirt = baby->DirtyPlay.get();
    // Removing dirt before StartDirt has given the baby any must not mark the cleaning step.
    dirt->RemoveDirt(10);
    EXPECT_FALSE(Step("cleanBaby")->IsDone());
    dirt->StartDirt();
    dirt->GetSprayCleaned(60);
    // StartDirt fills the dirt to 100, so a spray of 60 leaves 40, which is not clean yet.
    EXPECT_FLOAT_EQ(dirt->Dirt(), 40);
    EXPECT_FALSE(dirt->IsClean());
    // 50 is more than the 40 left; going past the end still counts as clean and marks the step.
    dirt->GetSprayCleaned(50);
    EXPECT_TRUE(dirt->IsClean());
    EXPECT_TRUE(Step("cleanBaby")->IsDone());
    // Reset so that a second marking would show: spraying a baby that is already clean must leave
    // the step undone.
    Step("cleanBaby")->ResetStep();
    dirt->GetSprayCleaned(1);
    EXPECT_FALSE(Step("cleanBaby")->IsDone());
}

TEST_F(BabyTapsTest, AControllerInTheHouseHandsTheDirtyPlayToTheBabysOwn) {
    auto* house = engine::GameObject::Create("House")->AddComponent<HouseManager>();
    engine::GameObject* spot = engine::GameObject::Create("PlaySpot");
    house->BabyDirtyPlayPoint = spot->AddComponent<NpcActionPoint>();
    engine::GameObject* main = engine::GameObject::Create("MainPoint", spot);
    // Well away from the baby's start at x 0, z 1.2, so the position checks below pass only if the
    // baby was really moved.
    main->transform()->SetPosition({3, 0, 4});
    house->BabyDirtyPlayPoint->SetMainPoint(main->transform());
    auto* handle = engine::GameObject::Create("Hooks")->AddComponent<BabyDirtyPlayController>();
    // This controller is given no baby. StartQuest has to find the one in the room and pass the
    // play on, which is why the baby's own dirt rises to its maximum and this one's stays at 0.
    handle->StartQuest();
    EXPECT_FLOAT_EQ(baby->DirtyPlay->Dirt(), baby->DirtyPlay->maxDirt);
    EXPECT_FLOAT_EQ(handle->Dirt(), 0);
    EXPECT_NEAR(baby->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(baby->transform()->position().z, 4, 1e-4f);
}

}  // namespace
}  // namespace game
