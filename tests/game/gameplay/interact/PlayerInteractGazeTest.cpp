/*
 * Checks how the gaze turns what the player looks at into shared state in data: the viewed object,
 * the focused object, which must also be usable, and the highlight style. The gaze is evaluated
 * when a frame runs, so a change to the scene, the look direction or usability shows only after
 * Frame(). The fakes and the focus event write to one log, and comparing it with a list pins the
 * order of the calls as well as their number. The crosshair queries at the end are separate: they
 * cast when called.
 */
#include <gtest/gtest.h>

#include "game/gameplay/interact/InteractableCollider.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::FakeInteractable;
using interact_testing::InteractFixture;
using interact_testing::kInteractableLayer;
using interact_testing::WarningInteractable;
using Lines = std::vector<std::string>;

class PlayerInteractGazeTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
};

TEST_F(PlayerInteractGazeTest, AnUnusableObjectIsViewedButNotFocused) {
    FakeInteractable* oven = MakeFake("Oven", {0, 1.6f, 2}, false);
    Frame();
    EXPECT_EQ(data->ViewingItem(), oven);
    EXPECT_TRUE(oven->viewing);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_FALSE(oven->highlighted);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::None);
    EXPECT_EQ(raises, 0);
    // Viewing is reported to the object alone; the focus event is not raised for something that
    // cannot be used.
    EXPECT_EQ(log, (Lines{"Oven.View(true)"}));
}

TEST_F(PlayerInteractGazeTest, AUsableObjectIsFocusedAndHighlightedOnce) {
    FakeInteractable* lamp = MakeFake("Lamp", {0, 1.6f, 2});
    Frame(3);
    EXPECT_EQ(data->FocusingItem(), lamp);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::Default);
    // Three frames give one set of lines, because the gaze acts when the view or focus changes and
    // not on every frame.
    EXPECT_EQ(log, (Lines{"Lamp.View(true)", "raise(Lamp, Default)", "Lamp.Highlight(true)"}));
}

TEST_F(PlayerInteractGazeTest, AFocusChangeTakesTheHighlightOffTheOldFirstAndRaisesTwice) {
    MakeFake("Left", {-1, 1.6f, 2});
    MakeFake("Right", {1, 1.6f, 2});
    Look({-1, 1.6f, 2});
    Frame();
    log.clear();
    Look({1, 1.6f, 2});
    Frame();
    // The view moves over completely before the focus does. The focus then passes through empty,
    // so a listener hears none before Right and can clear what it shows for the old object first.
    EXPECT_EQ(log, (Lines{"Left.View(false)", "Right.View(true)", "Left.Highlight(false)",
                          "raise(none, None)", "raise(Right, Default)", "Right.Highlight(true)"}));
}

TEST_F(PlayerInteractGazeTest, AnObjectThatBecomesUnusableLosesTheFocusButStaysViewed) {
    FakeInteractable* tap = MakeFake("Tap", {0, 1.6f, 2});
    Frame();
    tap->usable = false;
    log.clear();
    Frame();
    // No View(false) in the log: losing usability ends the focus but not the view.
    EXPECT_EQ(log, (Lines{"Tap.Highlight(false)", "raise(none, None)"}));
    EXPECT_EQ(data->ViewingItem(), tap);
}

TEST_F(PlayerInteractGazeTest, LookingAwayForgetsViewAndFocus) {
    FakeInteractable* tv = MakeFake("TV", {0, 1.6f, 2});
    Frame();
    log.clear();
    Look({0, 1.6f, -2});
    Frame();
    EXPECT_EQ(log, (Lines{"TV.View(false)", "TV.Highlight(false)", "raise(none, None)"}));
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_FALSE(tv->highlighted);
}

TEST_F(PlayerInteractGazeTest, AnOverriderChoosesItsHighlightStyle) {
    MakeFakeOf<WarningInteractable>("Stove", {0, 1.6f, 2});
    Frame();
    EXPECT_EQ(data->HighlightType(), HighlightInteract::Warning);
}

TEST_F(PlayerInteractGazeTest, AChildColliderStandsForItsParent) {
    GameObject* bed = GameObject::Create("Bed");
    bed->transform()->SetPosition({0, 1.6f, 2});
    auto* fake = bed->AddComponent<FakeInteractable>();
    fake->log = &log;
    GameObject* pillow = GameObject::Create("Pillow", bed);
    // Only the pillow gets a layer and a collider here; the bed carries the interactable. The
    // focus can therefore reach the bed only through the pillow's InteractableCollider.
    pillow->SetLayer(kInteractableLayer);
    pillow->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    pillow->AddComponent<InteractableCollider>();
    Frame();
    EXPECT_EQ(data->FocusingItem(), fake);
}

TEST_F(PlayerInteractGazeTest, AColliderWithoutInteractableIsNothing) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(kInteractableLayer);
    wall->transform()->SetPosition({0, 1.6f, 2});
    wall->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.2f});
    // This one is usable and half a unit further along the same line. It must stay unseen, so the
    // nearest hit decides even when it has no interactable; the gaze does not search on behind it.
    MakeFake("Behind", {0, 1.6f, 2.5f});
    Frame();
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_EQ(data->FocusingItem(), nullptr);
}

TEST_F(PlayerInteractGazeTest, OnlyTheInteractLayersCount) {
    FakeInteractable* door = MakeFake("Door", {0, 1.6f, 2});
    // The distance and direction are those of the focused fakes in the other tests, so the layer
    // alone makes the difference.
    door->gameObject()->SetLayer(0);
    Frame();
    EXPECT_EQ(data->ViewingItem(), nullptr);
}

TEST_F(PlayerInteractGazeTest, TheRangeFollowsTheHubsMultiplier) {
    FakeInteractable* far = MakeFake("Far", {0, 1.6f, 4.5f});
    Frame();
    EXPECT_EQ(data->FocusingItem(), nullptr);
    hub->OnSetInteractRangeMultiplier.Invoke(2);
    // A multiplier of 2 gives 6, so the plain range is 3. The object at 4.5 lies between the two:
    // out of reach at first, in reach while multiplied, and out again after the reset.
    EXPECT_FLOAT_EQ(interact->InteractRange(), 6);
    Frame();
    EXPECT_EQ(data->FocusingItem(), far);
    hub->OnResetInteractRangeMultiplier.Invoke();
    Frame();
    EXPECT_EQ(data->FocusingItem(), nullptr);
}

TEST_F(PlayerInteractGazeTest, ADestroyedFocusLeavesNoHighlightStyleBehind) {
    FakeInteractable* vase = MakeFake("Vase", {0, 1.6f, 2});
    Frame();
    engine::Object::Destroy(vase->gameObject());
    Frame(2);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    // The style is state of its own beside the focused item, so a focus that vanishes with its
    // object must still bring it back to None.
    EXPECT_EQ(data->HighlightType(), HighlightInteract::None);
}

TEST_F(PlayerInteractGazeTest, TheCrosshairRayIsAThinRay) {
    MakeFake("Edge", {0.25f, 1.6f, 2});  // the gaze's sphere touches it, a ray does not
    Frame();
    engine::RaycastHit hit;
    EXPECT_NE(data->FocusingItem(), nullptr);
    EXPECT_FALSE(interact->TryGetCrosshairInteractableHit(hit));
    Look({0.25f, 1.6f, 2});
    // No frame runs after the Look: the ray is cast at the call, while the focus would wait for
    // the next frame.
    EXPECT_TRUE(interact->TryGetCrosshairInteractableHit(hit));
    EXPECT_EQ(hit.collider()->name(), "Edge");
    // The mask admits layer 3 alone, so the object that was just hit is now filtered out.
    EXPECT_FALSE(interact->TryGetCrosshairHit(1 << 3, hit));
}

}  // namespace
}  // namespace game
