// The diaper change: its states in order, the taps each state refuses, and the dirty diaper
// counted as thrown away only in the bin.
#include <gtest/gtest.h>

#include "game/gameplay/interact/interact_items/baby/BabyPowder.h"
#include "game/gameplay/interact/interact_items/baby/ChangingTable.h"
#include "game/gameplay/interact/interact_items/baby/DirtyDiaper.h"
#include "game/gameplay/interact/interact_items/baby/NewDiaper.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;

// Walks one baby through a diaper change and reads the result from the state in the diaper's
// Data(), the quest steps and what the player carries. A change needs two things, StartDiaperQuest
// and the baby on the table, and the tests do them in either order. From there the state goes from
// TakeoffDirtyDiaper to Powder to WearNewDiaper and back to None, and a call that belongs to
// another state must leave it where it was. Taps come in through the baby or through bodyDiaper,
// while powder and new diaper are also applied by direct calls on the baby.
class BabyDiaperChangeTest : public BabyFixture {
protected:
    void SetUp() override {
        BabyFixture::SetUp();
        baby = MakeBaby();
        dirtyPrefab = MakeItem<DirtyDiaper>("DirtyDiaperPrefab", {5, 0.1f, 5});
        // Set on the prefab because the diaper that lands in the player's hand at the take-off has
        // to carry this step: a later test marks throwDiaper through that carried item.
        dirtyPrefab->throwDirtyDiaper = Step("throwDiaper");
        dirtyPrefab->gameObject()->SetActive(false);
        diaper->dirtyDiaperPrefab = dirtyPrefab;
        table = MakePlace<ChangingTable>(BabyPlaceType::ChangingTable);
    }

    BabyDiaperChangeState State() const { return diaper->Data().CurrentState; }
    // Picks the baby up and lays it on the table.
    void OntoTable() {
        // The baby has to be in hand first, since putting it in a place works on the carried item.
        Hold(baby);
        PutIn(table);
    }

    Baby* baby = nullptr;
    DirtyDiaper* dirtyPrefab = nullptr;
    ChangingTable* table = nullptr;
};

TEST_F(BabyDiaperChangeTest, TheStatesFollowInOrderAndEachStepIsMarked) {
    diaper->StartDiaperQuest();
    EXPECT_EQ(State(), BabyDiaperChangeState::TakeoffDirtyDiaper);
    EXPECT_TRUE(diaper->diaperCollider->enabled());
    EXPECT_TRUE(bodyDiaper->DirtyDiaperSkinMesh->activeSelf());
    OntoTable();
    EXPECT_TRUE(diaper->Data().IsInChangingTable);

    // One tap on the baby does the take-off: the state moves on and the dirty diaper is in the
    // player's hand within this same call.
    baby->Interact(data);
    EXPECT_EQ(State(), BabyDiaperChangeState::Powder);
    ASSERT_NE(dynamic_cast<DirtyDiaper*>(data->CarryingItem()), nullptr);
    EXPECT_FALSE(diaper->diaperCollider->enabled());
    // The takeOff step and the hidden mesh are checked after 30 frames rather than with the state,
    // so they may follow the tap with a delay.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(Step("takeOff")->IsDone());
    EXPECT_FALSE(bodyDiaper->DirtyDiaperSkinMesh->activeSelf());

    // Called directly with the dirty diaper still in hand, so neither powder nor an empty hand is
    // a condition of the state change itself.
    baby->ApplyPowder();
    EXPECT_EQ(State(), BabyDiaperChangeState::WearNewDiaper);
    EXPECT_TRUE(Step("powder")->IsDone());

    baby->WearNewDiaper();
    EXPECT_EQ(State(), BabyDiaperChangeState::None);
    EXPECT_TRUE(Step("wear")->IsDone());
    EXPECT_TRUE(bodyDiaper->CleanDiaperSkinMesh->activeSelf());
}

TEST_F(BabyDiaperChangeTest, EachStateRefusesTheTapsOfTheOthers) {
    // None: nothing to take off, powder or put on.
    OntoTable();
    // Lying on the table is not enough; without a started quest the state is None and the take-off
    // is refused.
    EXPECT_FALSE(diaper->CheckTakeOffDirtyDiaper(data));
    baby->ApplyPowder();
    baby->WearNewDiaper();
    EXPECT_EQ(State(), BabyDiaperChangeState::None);

    // TakeoffDirtyDiaper: powder and a new diaper change nothing.
    diaper->StartDiaperQuest();
    baby->ApplyPowder();
    baby->WearNewDiaper();
    EXPECT_EQ(State(), BabyDiaperChangeState::TakeoffDirtyDiaper);
    // A refused powder must not mark its quest step either, or the quest would move ahead of the
    // diaper.
    EXPECT_FALSE(Step("powder")->IsDone());

    // Powder: another take-off and a new diaper are refused.
    baby->Interact(data);
    ASSERT_EQ(State(), BabyDiaperChangeState::Powder);
    EXPECT_FALSE(diaper->CheckTakeOffDirtyDiaper(data));
    // The second way to ask for a take-off, a tap on the body's diaper, has no result to test, so
    // the state below shows that it did nothing.
    bodyDiaper->Interact(data);
    baby->WearNewDiaper();
    EXPECT_EQ(State(), BabyDiaperChangeState::Powder);

    // WearNewDiaper: no take-off, no second powder.
    baby->ApplyPowder();
    ASSERT_EQ(State(), BabyDiaperChangeState::WearNewDiaper);
    EXPECT_FALSE(diaper->CheckTakeOffDirtyDiaper(data));
    // A repeated powder must not push the state on to None, which would end the change without a
    // new diaper.
    baby->ApplyPowder();
    EXPECT_EQ(State(), BabyDiaperChangeState::WearNewDiaper);
}

TEST_F(BabyDiaperChangeTest, TheDiaperComesOffOnlyOnTheTableDuringAChange) {
    // Off the table, in the take-off state.
    diaper->StartDiaperQuest();
    // The quest runs and the state is right, so the missing table is the one reason left for the
    // refusal.
    bodyDiaper->Interact(data);
    EXPECT_FALSE(diaper->CheckTakeOffDirtyDiaper(data));
    EXPECT_EQ(State(), BabyDiaperChangeState::TakeoffDirtyDiaper);
    EXPECT_EQ(data->CarryingItem(), nullptr);
}

TEST_F(BabyDiaperChangeTest, TheBodyDiaperRefusesATakeOffWithNoChangeRunning) {
    OntoTable();
    bodyDiaper->Interact(data);
    EXPECT_EQ(State(), BabyDiaperChangeState::None);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    // The same 30 frames the successful take-off is given: checked at once, the step could look
    // open merely because its mark comes late.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(Step("takeOff")->IsDone());
}

TEST_F(BabyDiaperChangeTest, TheBabyIsNotPickedUpFromTheTableDuringAChange) {
    OntoTable();
    diaper->StartDiaperQuest();
    baby->Interact(data);  // the take-off
    // Empties the hand, so that nothing carried after the next tap means the baby was refused, not
    // that the hands were full.
    interact->ForceReleaseOnHandItem(true);
    Frame();
    baby->Interact(data);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(baby->CurrentPlace(), table);
}

TEST_F(BabyDiaperChangeTest, OnlyTheBinCountsTheDirtyDiaperAsThrownAway) {
    OntoTable();
    diaper->StartDiaperQuest();
    baby->Interact(data);
    auto* dirty = dynamic_cast<DirtyDiaper*>(data->CarryingItem());
    ASSERT_NE(dirty, nullptr);
    Frame();
    interact->TryDropItem(true);
    Frame();
    EXPECT_FALSE(Step("throwDiaper")->IsDone());
    // Called directly in place of a bin. The drop above left the step open, so the removal is what
    // marks it.
    dirty->GetRemoved();
    EXPECT_TRUE(Step("throwDiaper")->IsDone());
}

TEST_F(BabyDiaperChangeTest, ANewDiaperIsPutOnOnlyWhileTheChangeWaitsForIt) {
    auto* fresh = MakeItem<NewDiaper>("NewDiaper", {0.5f, 0.1f, 1});
    fresh->wearNewDiaperQuestStep = Step("wear");
    OntoTable();
    Hold(fresh);
    Frame();
    EXPECT_FALSE(baby->CanWearNewDiaper());
    // On the table with no change: the tap does nothing.
    baby->CanInteract(data);
    EXPECT_FALSE(baby->CanWearNewDiaper());

    diaper->StartDiaperQuest();
    // The hand is cleared twice: of the new diaper before the take-off, and of the dirty one
    // before the new diaper is picked up again.
    interact->ForceReleaseOnHandItem(false);
    Frame();
    baby->Interact(data);  // the take-off
    interact->ForceReleaseOnHandItem(true);
    Frame();
    baby->ApplyPowder();
    Hold(fresh);
    Frame();
    ASSERT_TRUE(baby->CanInteract(data));
    EXPECT_TRUE(baby->CanWearNewDiaper());
    baby->Interact(data);
    EXPECT_EQ(State(), BabyDiaperChangeState::None);
    EXPECT_TRUE(Step("wear")->IsDone());
    EXPECT_EQ(data->CarryingItem(), nullptr);
}

TEST_F(BabyDiaperChangeTest, PowderUsedOutsideItsStateReturnsHomeAndChangesNothing) {
    auto* powder = MakeItem<BabyPowder>("Powder", {0.5f, 0.1f, 1});
    // Short enough to end within the 20 frames below, about a third of a second.
    powder->applyingDuration = 0.1f;
    Hold(powder);
    Frame();
    // The tap is accepted although no change is running; the state check after the wait shows that
    // the powder then had no effect.
    ASSERT_TRUE(baby->CanInteract(data));
    baby->Interact(data);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(State(), BabyDiaperChangeState::None);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(powder->IsApplying());
}

}  // namespace
}  // namespace game
