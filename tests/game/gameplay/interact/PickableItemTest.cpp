/*
 * Calls a pickable item's own methods (pick, drop, throw, unpick, load, highlight) and checks the
 * state they leave, without going through the player's buttons or gaze. Being held shows in
 * several places that change together: the in-hand flag, the transform's parent, the box
 * collider's enabled flag and the rigidbody's kinematic flag. Picked and unpicked events belong to
 * the item's configuration, so items that share one also share listeners. The player is made
 * before each test, after the base fixture's own set-up.
 */
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::InteractFixture;

class PickableItemTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
};

TEST_F(PickableItemTest, ItemsOfOneKindShareTheirPickedAndUnpickedEvents) {
    PickableItemConfig* cups = ItemConfig("cup");
    auto* red = MakeItem("RedCup", {0, 0.1f, 1}, cups);
    auto* blue = MakeItem("BlueCup", {1, 0.1f, 1}, cups);
    EXPECT_EQ(red->PickedEvent(), blue->PickedEvent());
    // Compared by address: the event is the configuration's own member, so a listener added to the
    // configuration hears both cups.
    EXPECT_EQ(red->UnpickedEvent(), &cups->onItemUnpicked);
    // The id comes from the configuration, not from the object's name: RedCup reports "Cup", and
    // an item without a configuration reports an empty id.
    EXPECT_EQ(red->ItemId(), "Cup");
    int picked = 0, unpicked = 0;
    cups->onItemPicked.Add(this, [&picked] { ++picked; });
    cups->onItemUnpicked.Add(this, [&unpicked] { ++unpicked; });
    // Two picks and one drop spread over two items: the counts 2 and 1 come out only if both cups
    // raise through the shared configuration.
    red->Pick(rightHand);
    red->Drop();
    blue->Pick(rightHand);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(unpicked, 1);
}

TEST_F(PickableItemTest, WithoutAConfigurationTheItemHasNoEventsButStillPicks) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    EXPECT_EQ(cup->PickedEvent(), nullptr);
    EXPECT_EQ(cup->ItemId(), "");
    cup->Pick(rightHand);
    EXPECT_TRUE(cup->IsInHand());
}

TEST_F(PickableItemTest, AThrowIsTheSameVelocityChangeWhateverTheMass) {
    auto* light = MakeItem("Feather", {-1, 0.1f, 1}, nullptr, 1);
    auto* heavy = MakeItem("Anvil", {1, 0.1f, 1}, nullptr, 10);
    Frame(5);
    // With masses 1 and 10, a throw applied as an impulse would leave the heavy item a tenth of
    // the light one's speed, 0.3 instead of 3 on each axis.
    for (BasicPickableItem* item : {light, heavy}) {
        item->Pick(rightHand);
        item->Throw(throwPoint);
    }
    const Vector3 v1 = light->GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 v10 = heavy->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v1.z, 3, 1e-3);  // forward x 3 + up x 3 of the throw point
    EXPECT_NEAR(v1.y, 3, 1e-3);
    Frame();
    // Compared again a frame later, so a mass-dependent force that takes effect only when the
    // physics steps would also show.
    EXPECT_NEAR(glm::length(light->GetComponent<engine::Rigidbody>()->velocity()),
                glm::length(heavy->GetComponent<engine::Rigidbody>()->velocity()), 1e-3);
    EXPECT_NEAR(v10.z, v1.z, 1e-3);
}

TEST_F(PickableItemTest, ThrowAndDropLeaveTheHandWhereTheItemIs) {
    for (bool thrown : {true, false}) {
        auto* ball = MakeItem(thrown ? "Thrown" : "Dropped", {0, 0.1f, 1});
        ball->Pick(rightHand);
        const Vector3 where = ball->transform()->position();
        if (thrown)
            ball->Throw(throwPoint);
        else
            ball->Drop();
        EXPECT_FALSE(ball->IsInHand());
        EXPECT_EQ(ball->transform()->parent(), nullptr);
        // No frame has run since the release, so this is where the release itself left the ball,
        // before gravity or the throw could move it.
        EXPECT_NEAR(glm::distance(ball->transform()->position(), where), 0, 1e-4);
        EXPECT_TRUE(ball->GetComponent<engine::BoxCollider>()->enabled());
        EXPECT_FALSE(ball->GetComponent<engine::Rigidbody>()->isKinematic());
    }
}

TEST_F(PickableItemTest, AnItemLoadingIntoAPlaceholderCannotBeUsedUntilItLands) {
    auto* lamp = MakeItem("Lamp", {0, 0.1f, 1});
    lamp->HandleStartLoad();
    EXPECT_TRUE(lamp->IsLoading());
    EXPECT_FALSE(lamp->CanInteract(data));
    // Loading freezes the item as holding does: no collider to hit, and a kinematic body that
    // gravity does not pull.
    EXPECT_FALSE(lamp->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(lamp->GetComponent<engine::Rigidbody>()->isKinematic());
    lamp->HandleEndLoad();
    EXPECT_TRUE(lamp->CanInteract(data));
    EXPECT_TRUE(lamp->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(lamp->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(PickableItemTest, HighlightSwitchesTheOutline) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    cup->Highlight(true);
    EXPECT_TRUE(cup->highlight->enabled());
    cup->Highlight(false);
    EXPECT_FALSE(cup->highlight->enabled());
    cup->highlight = nullptr;
    cup->Highlight(true);  // no outline authored: nothing to switch
}

TEST_F(PickableItemTest, UnpickLeavesTheParentAndTheKinematicSwitchAlone) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1});
    cup->Pick(rightHand);
    cup->Unpick();
    EXPECT_FALSE(cup->IsInHand());
    // Unlike Drop and Throw, Unpick undoes only part of a pick: the flag is cleared and the
    // collider is back, but the item still follows the hand and does not fall.
    EXPECT_EQ(cup->transform()->parent(), rightHand);
    EXPECT_TRUE(cup->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(cup->GetComponent<engine::Rigidbody>()->isKinematic());
}

}  // namespace
}  // namespace game
