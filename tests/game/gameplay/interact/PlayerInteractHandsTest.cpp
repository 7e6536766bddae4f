/*
 * Checks how items get into and out of the player's hand, and when interaction as a whole is
 * switched off. A normal pick has two stages: interacting records the item in data as carried, and
 * a later event of the pick clip parents it to the hand, freezes it and raises its picked event.
 * Forced holds and releases do their work at once. The clip events are invoked by name, so the
 * tests choose the moment themselves. Later tests cover callbacks that wait for an animation, the
 * level-complete event on the hub, and the subscriptions that must go away with the player.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::FakeInteractable;
using interact_testing::HeavyPickable;
using interact_testing::InteractFixture;
using interact_testing::kFpvLayer;
using interact_testing::kInteractableLayer;
using Lines = std::vector<std::string>;

class PlayerInteractHandsTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
    }
    // The grab moment of the pick clip, called by name as a clip event calls it.
    void ClipEvent(const char* operation) {
        const engine::OperationInfo* op =
            engine::TypeRegistry::Get().FindOperation(events, operation);
        // A failed ASSERT leaves only this helper: the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_NE(op, nullptr) << operation;
        EXPECT_TRUE(op->invoke(events, std::monostate{}));
    }
    // Frozen is the held state: nothing collides with the item and physics does not move it.
    static bool Frozen(BasePickableItem* item) {
        return !item->GetComponent<engine::BoxCollider>()->enabled() &&
               item->GetComponent<engine::Rigidbody>()->isKinematic();
    }
    // Not the negation of Frozen. An item with its collider on and a kinematic body, as Unpick
    // leaves it, is neither, so tests must ask for the state they mean.
    static bool Free(BasePickableItem* item) {
        return item->GetComponent<engine::BoxCollider>()->enabled() &&
               !item->GetComponent<engine::Rigidbody>()->isKinematic();
    }
};

TEST_F(PlayerInteractHandsTest, ThePickReachesTheHandAtTheClipsGrabMoment) {
    PickableItemConfig* config = ItemConfig("cup");
    int picked = 0;
    config->onItemPicked.Add(this, [&picked] { ++picked; });
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f}, config);
    Frame(5);
    // Aimed at where the item is after those frames, not where it was made, since its body may
    // have moved meanwhile.
    Look(cup->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), cup);

    Press("<OnScreen>/interact");
    // Carried and in hand are separate facts. From the press on, data names the cup, while the
    // parent, the freeze and the picked event all wait for the clip.
    EXPECT_EQ(data->CarryingItem(), cup);
    EXPECT_FALSE(cup->IsInHand());  // the pick animation has not grabbed it yet
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(controlActions, 1);

    ClipEvent("PickCurrentItem");
    EXPECT_TRUE(cup->IsInHand());
    EXPECT_EQ(cup->transform()->parent(), rightHand);
    // The item takes the hand's own origin and is turned half round in it, whatever its pose on
    // the floor was.
    EXPECT_EQ(cup->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR(cup->transform()->localEulerAngles().y, 180, 1e-3);
    EXPECT_TRUE(Frozen(cup));
    EXPECT_EQ(picked, 1);
    Frame();
    EXPECT_EQ(Plays("Pick"), 1);
}

TEST_F(PlayerInteractHandsTest, PickingWhileHoldingAThrowableDropsItThenPicks) {
    auto* book = MakeItem("Book", {-0.5f, 0.1f, 1}, ItemConfig("book"));
    auto* ball = MakeItem("Ball", {0, 0.1f, 1.5f}, ItemConfig("ball"));
    Frame(5);
    interact->ForceHoldItem(book, true);
    ASSERT_EQ(book->transform()->parent(), rightHand);
    // The height in the hand, taken before the swap, is the reference for the fall measured at the
    // end.
    const float heldAt = book->transform()->position().y;
    int unpicked = 0;
    book->UnpickedEvent()->Add(this, [&unpicked] { ++unpicked; });

    // Interact is called directly, so no gaze or focus is needed. The book is let go within this
    // call and not at the clip's grab moment, while the ball is only recorded as carried.
    ball->Interact(data);
    EXPECT_EQ(data->CarryingItem(), ball);
    EXPECT_FALSE(book->IsInHand());
    EXPECT_EQ(book->transform()->parent(), nullptr);
    EXPECT_TRUE(Free(book));
    EXPECT_EQ(unpicked, 1);
    world.Advance(0.3f);
    // Free fall for 0.3 s at 9.8 covers about 0.44, so 0.1 leaves a wide margin. A book still
    // parented or kinematic would not have moved.
    EXPECT_LT(book->transform()->position().y, heldAt - 0.1f);  // it falls where it was
}

TEST_F(PlayerInteractHandsTest, HoldingSomethingNotThrowableRefusesPicking) {
    auto* baby = MakeItem<HeavyPickable>("Baby", {-0.5f, 0.1f, 1});
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f});
    Frame(5);
    interact->ForceHoldItem(baby, true);
    // Picking needs a hand that is empty or can be emptied. The baby cannot be thrown, so the cup
    // counts as unusable, which is why it is viewed but not focused below.
    EXPECT_FALSE(cup->CanInteract(data));
    Look(cup->transform()->position());
    Frame();
    EXPECT_EQ(data->ViewingItem(), cup);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    cup->Interact(data);  // even when asked directly
    EXPECT_EQ(data->CarryingItem(), baby);
    // Asking for a drop directly is refused as well, and the baby keeps its parent.
    EXPECT_FALSE(interact->TryDropItem(true));
    EXPECT_EQ(baby->transform()->parent(), rightHand);
}

TEST_F(PlayerInteractHandsTest, ForcedInstantHoldTwiceThenPutDownRestoresTheLayers) {
    if (!LayerManagerRecords()) GTEST_SKIP() << "needs the layer manager's real body";
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f});
    GameObject* handle = GameObject::Create("Handle", cup->gameObject());
    // The child is put on a layer other than the cup's, so putting the cup's layer back on the
    // whole hierarchy would fail: each object needs its own layer back.
    handle->SetLayer(0);
    interact->ForceHoldItem(cup, true);  // picks twice: directly and as the grab
    // By now the cup is already on the first-person layer. If this hold recorded the current
    // layers again, the drop would restore the first-person layer instead of the original one.
    interact->ForceHoldItem(cup, true);
    EXPECT_EQ(cup->gameObject()->layer(), kFpvLayer);
    EXPECT_EQ(handle->layer(), kFpvLayer);
    EXPECT_TRUE(interact->TryDropItem(true));
    EXPECT_EQ(cup->gameObject()->layer(), kInteractableLayer);
    EXPECT_EQ(handle->layer(), 0);
}

TEST_F(PlayerInteractHandsTest, ForcedReleaseLeavesNoItemInTheHand) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f}, ItemConfig("cup"));
    interact->ForceHoldItem(cup, true);
    int unpicked = 0;
    cup->UnpickedEvent()->Add(this, [&unpicked] { ++unpicked; });
    // With false the item is let go but kept: it ends up unparented, free and alive, and its
    // unpicked event is raised once.
    interact->ForceReleaseOnHandItem(false);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(cup->IsInHand());
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    EXPECT_TRUE(Free(cup));
    EXPECT_EQ(unpicked, 1);
    EXPECT_TRUE(cup->gameObject()->alive());
}

TEST_F(PlayerInteractHandsTest, ForcedReleaseCanDestroyTheItem) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f});
    interact->ForceHoldItem(cup, true);
    // Held through a Ref, which reads as null once the object is destroyed; the raw cup pointer
    // could not be checked after that.
    engine::Ref<GameObject> go = cup->gameObject();
    interact->ForceReleaseOnHandItem(true);
    EXPECT_TRUE(data->IsNotCarryingItem());
    // The hands are empty straight after the release, but the object is checked only after a
    // frame, which lets its destruction finish.
    Frame();
    EXPECT_EQ(go, nullptr);
    interact->ForceReleaseOnHandItem(true);  // nothing carried: nothing happens
}

TEST_F(PlayerInteractHandsTest, ForcedHoldWithAnimationParentsAtOnce) {
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f});
    interact->ForceHoldItem(cup, false);
    EXPECT_EQ(data->CarryingItem(), cup);
    EXPECT_TRUE(cup->IsInHand());  // parented at once; the clip's grab picks it again
    EXPECT_EQ(cup->transform()->parent(), rightHand);
    // Forcing a null item is ignored: it does not empty the hands, and the cup stays carried.
    interact->ForceHoldItem(nullptr, true);
    EXPECT_EQ(data->CarryingItem(), cup);
}

TEST_F(PlayerInteractHandsTest, ACarryTypeWithoutContainerHoldsAtTheSceneRoot) {
    auto* box = MakeItem("Box", {0, 0.1f, 1.5f});
    box->carryType = CarryType::FireExtinguish;
    interact->ForceHoldItem(box, true);
    // Being in hand is not derived from having a parent: the flag is true here although the
    // transform hangs at the scene root.
    EXPECT_TRUE(box->IsInHand());
    EXPECT_EQ(box->transform()->parent(), nullptr);
}

TEST_F(PlayerInteractHandsTest, AHarvestCallbackRunsOnceAtThePull) {
    int pulls = 0;
    interact->Hatch(HarvestProductCarryType::TwoHand, [&pulls] { ++pulls; });
    EXPECT_EQ(pulls, 0);
    ClipEvent("Harvest");
    // The callback is used up by the first pull, so a repeated clip event finds nothing to run and
    // the count stays at 1.
    ClipEvent("Harvest");
    EXPECT_EQ(pulls, 1);
}

TEST_F(PlayerInteractHandsTest, TheClipEventsReachTheirEvents) {
    Lines heard;
    interact->onCompleteDrink.Add(this, [&heard] { heard.push_back("drink"); });
    interact->onReadyGetLiquid.Add(this, [&heard] { heard.push_back("ready"); });
    interact->onDoneGetLiquid.Add(this, [&heard] { heard.push_back("done"); });
    interact->onOpenObject.Add(this, [&heard] { heard.push_back("open"); });
    interact->onCloseObject.Add(this, [&heard] { heard.push_back("close"); });
    for (const char* op :
         {"CompleteDrink", "ReadyGetLiquid", "DoneGetLiquid", "OpenObject", "CloseObject"})
        ClipEvent(op);
    // The list is compared in order, so two operations wired to each other's events would fail
    // even though all five were heard.
    EXPECT_EQ(heard, (Lines{"drink", "ready", "done", "open", "close"}));
}

TEST_F(PlayerInteractHandsTest, WashedHandsCallBackThenMarkTheStep) {
    world.content().AddFile("config/quests/Wash.json", R"({"type": "QuestStepConfig"})");
    QuestStepConfig* step = Load<QuestStepConfig>("config/quests/Wash.json");
    interact->washHandStep = step;
    // Starts as true so that a callback that never runs fails the test, just like one that runs
    // after the step was marked. Only a call before the marking sets it to false.
    bool doneWhenCalledBack = true;
    interact->GetWashed([&] { doneWhenCalledBack = step->IsDone(); });
    world.Advance(2);
    EXPECT_FALSE(doneWhenCalledBack);
    EXPECT_TRUE(step->IsDone());
}

TEST_F(PlayerInteractHandsTest, LevelCompleteStopsTheGazeAndTellsTheViewedObject) {
    FakeInteractable* sofa = MakeFake("Sofa", {0, 1.6f, 2});
    Frame();
    log.clear();
    hub->onLevelComplete.Invoke();
    // Checked with no frame in between: the view, the highlight and the focus are taken back
    // inside the event itself.
    EXPECT_EQ(log, (Lines{"Sofa.View(false)", "Sofa.Highlight(false)", "raise(none, None)"}));
    Frame(3);
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_FALSE(sofa->viewing);

    interact->SetCanInteract(true);  // an activity hands interaction back
    Frame();
    EXPECT_EQ(data->FocusingItem(), sofa);
    hub->onLevelComplete.Invoke();  // only the first level complete counts
    Frame();
    // Still focused: the second event did not switch interaction off again, so what the activity
    // handed back is kept.
    EXPECT_EQ(data->FocusingItem(), sofa);
}

TEST_F(PlayerInteractHandsTest, LevelCompleteIsNotHeardWhileDisabledOrAfterDestruction) {
    interact->SetEnabled(false);
    EXPECT_EQ(hub->onLevelComplete.Count(), 0);
    hub->onLevelComplete.Invoke();
    // Disabling removed the listener, so the event passed unheard and interaction is still
    // allowed; enabling subscribes again, exactly once.
    EXPECT_TRUE(interact->CanInteractNow());
    interact->SetEnabled(true);
    EXPECT_EQ(hub->onLevelComplete.Count(), 1);
    engine::Object::Destroy(playerGo);
    Frame();
    // The hub outlives the player, so a listener left behind would be called on a destroyed
    // component. The two range events are checked for the same reason.
    EXPECT_EQ(hub->onLevelComplete.Count(), 0);
    EXPECT_EQ(hub->OnSetInteractRangeMultiplier.Count(), 0);
    EXPECT_EQ(hub->OnResetInteractRangeMultiplier.Count(), 0);
}

TEST_F(PlayerInteractHandsTest, SwitchingInteractionOffForgetsViewAndFocus) {
    FakeInteractable* piano = MakeFake("Piano", {0, 1.6f, 2});
    Frame();
    log.clear();
    interact->SetCanInteract(false);
    // The same three steps, in the same order, as when the level completes, and again without
    // waiting for a frame.
    EXPECT_EQ(log, (Lines{"Piano.View(false)", "Piano.Highlight(false)", "raise(none, None)"}));
    EXPECT_EQ(data->ViewingItem(), nullptr);
    EXPECT_FALSE(piano->viewing);
}

TEST_F(PlayerInteractHandsTest, TheCarriedItemCanBeForcedIntoTheFirstPersonLayer) {
    if (!LayerManagerRecords()) GTEST_SKIP() << "needs the layer manager's real body";
    auto* cup = MakeItem("Cup", {0, 0.1f, 1.5f});
    // Written straight into data, bypassing the hold, so the layer change has to come from the
    // forced update alone.
    data->SetCarryingItem(cup, true);
    interact->ForceUpdateLayerCarryingItem();
    EXPECT_EQ(cup->gameObject()->layer(), kFpvLayer);
}

}  // namespace
}  // namespace game
