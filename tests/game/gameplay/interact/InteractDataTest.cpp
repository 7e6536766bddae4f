/*
 * Checks the record that holds what the player carries, focuses and views, and that raises a
 * channel when the carried item changes. The tests call the record directly or go through
 * PlayerInteract, then compare its fields, the fixture's raise count and the state of the items. A
 * rule they return to is that a switched-on item is turned off when it leaves the record. The
 * fixture's player registers itself with the record when it starts, so SetUp makes one first.
 */
#include "game/gameplay/interact/InteractData.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::FakeInteractable;
using interact_testing::InteractFixture;
using interact_testing::ToggleablePickable;

class InteractDataTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
    ToggleablePickable* ActiveToggleable(const std::string& name) {
        auto* item = MakeItem<ToggleablePickable>(name, {0, 0.1f, 1});
        item->active = true;
        return item;
    }
};

TEST_F(InteractDataTest, StartsEmptyAndKnowsThePlayerOnceThePlayerStarts) {
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::None);
    EXPECT_EQ(data->Player(), player);
}

TEST_F(InteractDataTest, CarryingTheItemAlreadyCarriedReleasesItFirst) {
    ToggleablePickable* torch = ActiveToggleable("Torch");
    // The record is empty at this point, so nothing is released and the torch stays on. The second
    // call finds the torch as the old item, toggles it off once and stores it again.
    data->SetCarryingItem(torch, true);
    EXPECT_TRUE(torch->active);  // nothing was carried before
    data->SetCarryingItem(torch, false);
    EXPECT_FALSE(torch->active);  // released (switched off), then stored again
    EXPECT_EQ(torch->toggles, 1);
    EXPECT_EQ(data->CarryingItem(), torch);
}

TEST_F(InteractDataTest, CarryingRaisesTheRecordLastWhetherInstantOrNot) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    data->SetCarryingItem(cup, true);
    // The count is still 0 before the first call, so neither setting up the player nor its first
    // frame has raised the channel.
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(data->CarryingItem(), cup);
    EXPECT_FALSE(data->IsNotCarryingItem());
    // The item is not taken into the hand by the record: that is the pick's business.
    EXPECT_FALSE(cup->IsInHand());
    data->SetCarryingItem(nullptr, false);
    EXPECT_EQ(raises, 2);
    EXPECT_TRUE(data->IsNotCarryingItem());
}

TEST_F(InteractDataTest, ViewingAndClearingRaiseNothingAndClearKeepsThePlayer) {
    FakeInteractable* fridge = MakeFake("Fridge", {0, 1.6f, 10});
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    data->SetViewingItem(fridge);
    EXPECT_EQ(data->ViewingItem(), fridge);
    data->SetFocusItem(fridge, HighlightInteract::Flicker);
    data->SetCarryingItem(cup, true);
    // The calls above have raised the channel already, so Clear is measured against the count
    // taken here.
    const int before = raises;
    data->Clear();
    EXPECT_EQ(raises, before);
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::None);
    EXPECT_EQ(data->Player(), player);
    EXPECT_EQ(data->GetCarryItemContainer(CarryType::RightHandLoose), rightHand);
}

TEST_F(InteractDataTest, AnActiveCarriedToggleableIsSwitchedOffWhenItLeavesTheRecord) {
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    // Four ways out of the record, each of which has to release the item. The lambdas run later,
    // inside the loop, when the torch of that case is held.
    const Case cases[] = {
        {"replaced",
         [this] {
             data->SetCarryingItem(MakeItem("Other", {1, 0.1f, 1}), true);
         }},
        {"thrown", [this] { interact->TryThrowItem(); }},
        {"dropped", [this] { interact->TryDropItem(true); }},
        {"cleared", [this] { data->Clear(); }},
    };
    for (const Case& c : cases) {
        ToggleablePickable* torch = ActiveToggleable(std::string("Torch-") + c.how);
        interact->ForceHoldItem(torch, true);
        // Switched on once more after the hold, so each case starts from an active torch whatever
        // holding did to it.
        torch->active = true;
        c.leave();
        EXPECT_FALSE(torch->active) << c.how;
        EXPECT_NE(data->CarryingItem(), torch) << c.how;
        // Leaves the record empty, so that the next torch does not replace an item left over from
        // this case.
        data->Clear();
    }
}

TEST_F(InteractDataTest, AnInactiveToggleableIsNotSwitchedOn) {
    auto* torch = MakeItem<ToggleablePickable>("Torch", {0, 0.1f, 1});
    data->SetCarryingItem(torch, true);
    data->Clear();
    EXPECT_FALSE(torch->active);
    // Release works by toggling, which would switch an inactive item on; the zero count shows that
    // the state is looked at first.
    EXPECT_EQ(torch->toggles, 0);
}

TEST_F(InteractDataTest, ADestroyedCarriedItemReadsEmpty) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    data->SetCarryingItem(cup, true);
    data->SetFocusItem(cup, HighlightInteract::Default);
    data->SetViewingItem(cup);
    engine::Object::Destroy(cup->gameObject());
    // Nothing clears the record here. After the frame its three references must read null on their
    // own.
    Frame();
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_EQ(data->ViewingItem(), nullptr);
    data->SetCarryingItem(nullptr, false);  // releasing a gone item is safe
}

TEST_F(InteractDataTest, AContainerIsEmptyWhenNoneIsAuthoredOrThereIsNoPlayer) {
    EXPECT_EQ(data->GetCarryItemContainer(CarryType::TwoHand), twoHand);
    // The rig fills only RightHandLoose and TwoHand, so FireExtinguish stands for a carry type
    // without a container.
    EXPECT_EQ(data->GetCarryItemContainer(CarryType::FireExtinguish), nullptr);
    data->SetPlayer(nullptr);
    EXPECT_EQ(data->GetCarryItemContainer(CarryType::RightHandLoose), nullptr);
    // The item must still be stored when there is no player to animate.
    data->SetCarryingItem(MakeItem("Cup", {0, 0.1f, 1}), false);  // no player: no animation
    EXPECT_NE(data->CarryingItem(), nullptr);
}

}  // namespace
}  // namespace game
