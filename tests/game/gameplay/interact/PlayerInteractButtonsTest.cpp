/*
 * Sends control paths through the input and checks what the player's interaction does with them. A
 * press acts on the focused object or on the carried item, and controlActions counts the control
 * actions raised on the way. The focus comes from the gaze, so tests that need one run a frame
 * between making the object and pressing. Carried items are put straight into the hand with
 * ForceHoldItem, which needs no gaze.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::EatablePickable;
using interact_testing::FakeInteractable;
using interact_testing::HeavyPickable;
using interact_testing::InteractFixture;
using interact_testing::ToggleablePickable;
using interact_testing::WardrobeInteractable;

// The control paths the on-screen buttons (and the window's keys) send.
constexpr const char* kInteract = "<OnScreen>/interact";
constexpr const char* kThrow = "<OnScreen>/throw";
constexpr const char* kUseSecondary = "<OnScreen>/useSecondary";
constexpr const char* kFocusAction = "<OnScreen>/focusAction";

class PlayerInteractButtonsTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
};

TEST_F(PlayerInteractButtonsTest, InteractUsesTheFocusThenRaisesTheControlAction) {
    FakeInteractable* sink = MakeFake("Sink", {0, 1.6f, 2});
    Frame();
    Press(kInteract);
    EXPECT_EQ(sink->interacts, 1);
    EXPECT_EQ(controlActions, 1);
    // The key reaches the same action as the on-screen button, so the same sink goes from one use
    // to two.
    Press("<Keyboard>/e");
    EXPECT_EQ(sink->interacts, 2);
}

TEST_F(PlayerInteractButtonsTest, InteractWithoutAUsableFocusDoesNothing) {
    Press(kInteract);
    EXPECT_EQ(controlActions, 0);
    FakeInteractable* sink = MakeFake("Sink", {0, 1.6f, 2});
    Frame();
    sink->usable = false;  // unusable since the gaze last looked
    // Called directly with no frame in between, so the gaze cannot drop the sink first: the
    // refusal has to come from a check at the moment of use.
    interact->TryInteract();
    EXPECT_EQ(sink->interacts, 0);
    EXPECT_EQ(controlActions, 0);
}

TEST_F(PlayerInteractButtonsTest, ThrowWithNothingThrowablePlaysItsSoundAndRaisesNothing) {
    Press(kThrow);
    EXPECT_EQ(Plays("Throw"), 1);
    EXPECT_EQ(controlActions, 0);
    Frame(3);  // the sound player merges repeats within three frames
    auto* baby = MakeItem<HeavyPickable>("Baby", {0, 0.1f, 1});
    // A heavy item can be carried but not thrown, so the press ends as it does with empty hands:
    // the sound plays, no control action is raised and the item stays carried.
    interact->ForceHoldItem(baby, true);
    Press(kThrow);
    EXPECT_EQ(Plays("Throw"), 2);
    EXPECT_EQ(controlActions, 0);
    EXPECT_EQ(data->CarryingItem(), baby);
}

TEST_F(PlayerInteractButtonsTest, ThrowSendsTheItemOffAndEmptiesTheHands) {
    auto* ball = MakeItem("Ball", {0, 0.1f, 1}, ItemConfig("ball"));
    interact->ForceHoldItem(ball, true);
    Press(kThrow);
    EXPECT_EQ(Plays("Throw"), 1);
    EXPECT_EQ(controlActions, 1);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(ball->IsInHand());
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    // A loose bound: the throw sets about 3 along z, while a plain drop would leave it near 0.
    EXPECT_GT(ball->GetComponent<engine::Rigidbody>()->velocity().z, 1);
}

TEST_F(PlayerInteractButtonsTest, UseSecondaryWithEmptyHandsRaisesTheControlActionOnly) {
    Press(kUseSecondary);
    EXPECT_EQ(controlActions, 1);
    EXPECT_EQ(raises, 0);
}

TEST_F(PlayerInteractButtonsTest, UseSecondarySwitchesACarriedToggleable) {
    auto* vacuum = MakeItem<ToggleablePickable>("Vacuum", {0, 0.1f, 1});
    interact->ForceHoldItem(vacuum, true);
    Press(kUseSecondary);
    EXPECT_TRUE(vacuum->active);
    // Each press flips the state, on with the button and off with the key, and each raises a
    // control action, hence 2 below.
    Press("<Keyboard>/r");
    EXPECT_FALSE(vacuum->active);
    EXPECT_EQ(controlActions, 2);
}

TEST_F(PlayerInteractButtonsTest, UseSecondaryEatsOnlyWhatCanBeEatenNow) {
    auto* bread = MakeItem<EatablePickable>("Bread", {0, 0.1f, 1});
    interact->ForceHoldItem(bread, true);
    bread->canEat = false;
    Press(kUseSecondary);
    EXPECT_EQ(bread->eats, 0);
    // Whether it can be eaten is asked at each press, so the same held bread goes from refused to
    // eaten without being picked again.
    bread->canEat = true;
    Press(kUseSecondary);
    EXPECT_EQ(bread->eats, 1);
    EXPECT_EQ(controlActions, 2);  // raised whether or not anything was eaten
}

TEST_F(PlayerInteractButtonsTest, FocusActionChangesClothesAndAlwaysRaises) {
    // Nothing is focused yet, so this press changes no clothes but still counts.
    Press(kFocusAction);
    EXPECT_EQ(controlActions, 1);
    auto* sister = MakeFakeOf<WardrobeInteractable>("Sister", {0, 1.6f, 2});
    Frame();
    Press("<Keyboard>/f");
    EXPECT_EQ(sister->changes, 1);
    EXPECT_EQ(controlActions, 2);
}

TEST_F(PlayerInteractButtonsTest, ButtonsHearNothingOnceThePlayerIsGone) {
    engine::Object::Destroy(playerGo);
    Frame();
    // Throw is the telling button here: it plays its sound even with empty hands, so silence means
    // that no listener is left.
    Press(kThrow);
    EXPECT_EQ(Plays("Throw"), 0);
}

}  // namespace
}  // namespace game
