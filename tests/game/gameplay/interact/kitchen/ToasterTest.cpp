/*
 * Takes a toaster built in code through its whole round: bread goes in, the carrier sinks, the bar
 * fills, the carrier rises and the toast is taken. A test puts an item in the player's hands,
 * calls Interact with the fixture's data and moves the world's clock, then reads the toaster's
 * flags, its visuals and the appliance quest steps. Order matters, because bread must be in hand
 * before Interact, and the hands must be empty again before the finished toast can be taken.
 */
#include "game/gameplay/interact/interact_items/kitchen/Toaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/VectorMath.h"
#include "tests/game/gameplay/interact/kitchen/ApplianceTestSupport.h"

namespace game {
namespace {

using appliance_testing::ApplianceFixture;
using engine::Vector3;

class ToasterTest : public ApplianceFixture {
protected:
    void SetUp() override {
        ApplianceFixture::SetUp();
        toaster = MakeToaster();
        // Counting the raises, rather than noting that one came, lets tests show that a round
        // raises the event once and that taking the toast does not raise it again.
        toaster->onToastDone.AddListener(this, [this] { ++toastsDone; });
        Frame();
    }
    // Raw shown, toasted shown.
    std::vector<bool> Visuals() {
        return {toaster->breadVisualRaw->activeSelf(), toaster->breadVisualToasted->activeSelf()};
    }
    // Compared with visualInitLocalPos for the raised carrier and visualToastLocalPos for the
    // lowered one.
    Vector3 Carrier() { return toaster->visualMovement->localPosition(); }
    bool BarShown() { return toaster->progress->activeSelf(); }
    // A slice in, toasted to the end.
    void Toast() {
        Hold(MakeBread("Slice"));
        toaster->Interact(data);
        ASSERT_TRUE(toaster->IsToasting());
        // Covers the carrier's way down, the toasting and the way up again, with 0.1 s to spare.
        world.Advance(toaster->toastTime + 2 * Toaster::kCarrierMoveTime + 0.1f);
        ASSERT_TRUE(toaster->FinishToasting());
    }

    Toaster* toaster = nullptr;
    int toastsDone = 0;
};

TEST_F(ToasterTest, AnEmptyToasterShowsNothingAndTakesOnlyBread) {
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(toaster->CanInteract(data));  // empty hands: nothing to take
    Hold(MakeItem("Book", {0.5f, 0.1f, 1}));
    EXPECT_FALSE(toaster->CanInteract(data));
    // Interact is called even though CanInteract said no: the toaster must refuse the book by
    // itself and stay idle.
    toaster->Interact(data);
    EXPECT_FALSE(toaster->IsToasting());
    // The book has to leave the hands before the slice can be held.
    interact->ForceReleaseOnHandItem(true);
    Hold(MakeBread("Slice"));
    EXPECT_TRUE(toaster->CanInteract(data));
}

TEST_F(ToasterTest, ASliceToastsWithItsBarFromZeroToOneAndTheToastGoesToEmptyHands) {
    RawBread* slice = MakeBread("Slice");
    // The Ref turns false once the slice is destroyed, where the plain pointer would be left
    // dangling.
    engine::Ref<RawBread> sliceRef(slice);
    Hold(slice);
    toaster->Interact(data);
    // Everything from here to the Impact sound happens inside Interact itself, before a single
    // frame has run.
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_TRUE(toaster->IsToasting());
    EXPECT_FALSE(toaster->FinishToasting());
    EXPECT_EQ(Visuals(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(toaster->slider->value(), 0);
    EXPECT_EQ(Carrier(), toaster->visualInitLocalPos);
    EXPECT_TRUE(ApplianceStep("startToast")->IsDone());
    EXPECT_EQ(Plays("Impact"), 1);
    // The destruction shows only after a frame, so the Ref is checked after this step and not
    // before.
    Frame();
    EXPECT_FALSE(sliceRef);  // the slice itself is gone

    world.Advance(Toaster::kCarrierMoveTime);
    EXPECT_LT(engine::VectorMath::Distance(Carrier(), toaster->visualToastLocalPos), 1e-4f);

    std::vector<float> values;
    // The cap of 200 frames ends the loop if toasting never finishes, so the test fails instead of
    // hanging. Each value is read before its frame runs, so the last one is what the bar showed
    // while the toaster was still toasting.
    for (int i = 0; i < 200 && toaster->IsToasting(); ++i) {
        if (BarShown()) values.push_back(toaster->slider->value());
        Frame();
    }
    EXPECT_FALSE(toaster->IsToasting());
    EXPECT_TRUE(toaster->FinishToasting());
    // At 60 frames a second, 2 s gives 120 values; the limits leave ten either way.
    EXPECT_GE(values.size(), 110u);  // about 2 s of frames
    EXPECT_LE(values.size(), 130u);
    // Sampling starts once the carrier is down; a value under 0.05 means at most about 0.1 s of a
    // 2 s fill has passed by then.
    EXPECT_LT(values.front(), 0.05f);
    // The full bar must be seen while toasting still runs, before the bar is hidden.
    EXPECT_FLOAT_EQ(values.back(), 1);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, true}));
    // The event comes as soon as toasting ends, ahead of the quest step, which waits for the
    // carrier.
    EXPECT_EQ(toastsDone, 1);
    EXPECT_FALSE(ApplianceStep("doneToast")->IsDone());  // the carrier rises first

    world.Advance(Toaster::kCarrierMoveTime + 0.02f);
    EXPECT_LT(engine::VectorMath::Distance(Carrier(), toaster->visualInitLocalPos), 1e-4f);
    EXPECT_TRUE(ApplianceStep("doneToast")->IsDone());
    EXPECT_FALSE(ApplianceStep("takeToast")->IsDone());

    ASSERT_TRUE(toaster->CanInteract(data));
    toaster->Interact(data);
    // The cast gives null for empty hands or another kind of item, so the assert must come before
    // toast is used.
    auto* toast = dynamic_cast<CookedDish*>(data->CarryingItem());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->name(), "Toast");
    // The toast is already carried but still stands where it spawned; it moves under the hand at
    // the grab moment below.
    EXPECT_EQ(toast->transform()->position(), Vector3(0, Toaster::kSpawnHeight, 0));
    EXPECT_FALSE(toaster->FinishToasting());
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(ApplianceStep("takeToast")->IsDone());
    EXPECT_FALSE(toaster->CanInteract(data));
    GrabMoment();
    EXPECT_EQ(toast->transform()->parent(), twoHand);
    EXPECT_EQ(toastsDone, 1);
}

TEST_F(ToasterTest, ItRefusesBreadWhileItToastsAndWhileToastWaits) {
    struct Case {
        const char* name;
        float after;  // seconds after the first slice went in
        bool toasting;
    };
    // With about 2 s of toasting, 1 s falls in the middle of it and 3 s falls after it.
    const Case cases[] = {{"toasting", 1, true}, {"toast waiting", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A toaster of its own for each case keeps the first case's unfinished round out of the
        // second.
        Toaster* busy = MakeToaster();
        Hold(MakeBread("First"));
        busy->Interact(data);
        world.Advance(c.after);
        ASSERT_EQ(busy->IsToasting(), c.toasting);
        // Once bread is in, exactly one of the two flags holds.
        ASSERT_NE(busy->IsToasting(), busy->FinishToasting());
        // Remembered so that the refused slice can be shown to leave the bar as it was.
        const bool barShown = busy->progress->activeSelf();

        RawBread* second = MakeBread("Second");
        Hold(second);
        EXPECT_FALSE(busy->CanInteract(data));
        // A forced Interact must neither take the second slice from the hand nor disturb the round
        // under way.
        busy->Interact(data);
        EXPECT_EQ(data->CarryingItem(), second);
        EXPECT_TRUE(second->IsInHand());
        EXPECT_EQ(busy->IsToasting(), c.toasting);
        EXPECT_EQ(busy->FinishToasting(), !c.toasting);
        EXPECT_EQ(busy->progress->activeSelf(), barShown);
        interact->ForceReleaseOnHandItem(true);
        EXPECT_EQ(busy->CanInteract(data), !c.toasting);  // empty hands take only done toast
        Frame();
    }
}

TEST_F(ToasterTest, TheBreadVisualShowsTheRawOrTheToastedSliceOrNeither) {
    struct Case {
        bool show;
        bool roasted;
        std::vector<bool> visuals;
    };
    // The roasted flag matters only while the bread is shown, so both hidden cases give the same
    // result.
    const Case cases[] = {{false, false, {false, false}},
                          {false, true, {false, false}},
                          {true, false, {true, false}},
                          {true, true, {false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.show) + std::to_string(c.roasted));
        toaster->UpdateBreadVisual(c.show, c.roasted);
        EXPECT_EQ(Visuals(), c.visuals);
    }
}

TEST_F(ToasterTest, ASecondRoundToastsAgainAfterTheFirstToastIsTaken) {
    Toast();
    // Toast() leaves the hands empty, so this Interact takes the finished toast out.
    toaster->Interact(data);
    ASSERT_NE(data->CarryingItem(), nullptr);
    interact->ForceReleaseOnHandItem(true);
    Frame();
    Toast();
    EXPECT_EQ(toastsDone, 2);
}

TEST_F(ToasterTest, WithoutAToastTemplateTheWaitingToastStays) {
    Toast();
    // Removed only after toasting, so that taking the toast is the step that fails; the toast must
    // then stay in the toaster instead of being lost.
    toaster->toastedBreadPrefab = nullptr;
    toaster->Interact(data);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_TRUE(toaster->FinishToasting());
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(ApplianceStep("takeToast")->IsDone());
}

TEST_F(ToasterTest, ASliceGivenToastedOutsideTheHandsIsGoneAllTheSame) {
    RawBread* slice = MakeBread("Slice");
    engine::Ref<RawBread> sliceRef(slice);
    // Called directly on a slice that was never held, so its removal cannot depend on the hands
    // letting go of it.
    slice->GetToasted(data);
    EXPECT_TRUE(data->IsNotCarryingItem());
    Frame();
    EXPECT_FALSE(sliceRef);
}

}  // namespace
}  // namespace game
