/*
 * Drives the washer from a carried basket: Interact takes in a dirty load and starts the wash,
 * time moves the bar and ends it with a sound and a quest step, and a second Interact gives the
 * load back clean and wet. SetUp puts an empty basket in the player's hands, and OnQuestStart on
 * that basket supplies the dirty load. The other tests cover refusals, interaction during a wash,
 * a full basket at the end and a machine emptied midway.
 */
#include "game/gameplay/interact/interact_items/clothes/WashingMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using laundry_testing::LaundryFixture;

class WashingMachineTest : public LaundryFixture {
protected:
    void SetUp() override {
        LaundryFixture::SetUp();
        washer = MakeWasher();
        basket = MakeBasket();
        Frame();
        Hold(basket);
    }
    bool BarShown() { return washer->progress->activeSelf(); }
    // The basket's dirty load in and washed to the end.
    void Wash() {
        // Leaves a clean wet load in the washer and the basket in hand but empty. The asserts stop
        // this helper at the first stage that fails; the calling test is not ended by them.
        basket->OnQuestStart();
        ASSERT_TRUE(washer->CanInteract(data));
        washer->Interact(data);
        ASSERT_TRUE(washer->IsWashing());
        world.Advance(washer->processTime + 0.1f);
        ASSERT_FALSE(washer->IsWashing());
    }

    WashingMachine* washer = nullptr;
    ClothesBasket* basket = nullptr;
};

TEST_F(WashingMachineTest, ADirtyLoadWashesWithItsBarAndSoundAndComesBackClean) {
    basket->OnQuestStart();
    ASSERT_TRUE(washer->CanInteract(data));
    // No Interact has run yet, so the query alone must have stored the data.
    EXPECT_EQ(washer->LastInteractData(), data);
    washer->Interact(data);
    EXPECT_FALSE(basket->IsClothesInside());
    EXPECT_FALSE(basket->clothesDirtyVisual->activeSelf());
    ASSERT_TRUE(washer->IsClothesInside());
    // Taking the load in must not clean it; that has to wait for the end of the wash.
    EXPECT_FALSE(washer->InsideDailyClothesData()->IsClean);
    EXPECT_TRUE(Step("bringToWasher")->IsDone());
    EXPECT_TRUE(washer->IsWashing());
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(washer->slider->value(), 0);
    EXPECT_TRUE(washer->laundrySound->IsPlaying());

    std::vector<float> values;
    // The cap of 200 frames keeps a wash that never ends from hanging the test.
    for (int i = 0; i < 200 && washer->IsWashing(); ++i) {
        values.push_back(washer->slider->value());
        Frame();
    }
    EXPECT_FALSE(washer->IsWashing());
    // At 60 frames a second 2 s are 120 frames, and the window allows ten either way.
    EXPECT_GE(values.size(), 110u);  // about 2 s of frames
    EXPECT_LE(values.size(), 130u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // The slider is expected to end at exactly 1 even though the bar is hidden by then.
    EXPECT_FLOAT_EQ(washer->slider->value(), 1);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(washer->laundrySound->IsPlaying());
    EXPECT_EQ(Plays("Ding"), 1);
    EXPECT_TRUE(Step("waitWashing")->IsDone());
    // Washed means clean and wet, for the dryer.
    EXPECT_EQ(*LoadOf(*washer), (DailyClothesData{true, false}));

    ASSERT_TRUE(washer->CanInteract(data));
    washer->Interact(data);
    EXPECT_FALSE(washer->IsClothesInside());
    ASSERT_TRUE(basket->IsClothesInside());
    EXPECT_EQ(*LoadOf(*basket), (DailyClothesData{true, false}));
    EXPECT_TRUE(basket->clothesCleanVisual->activeSelf());
    EXPECT_TRUE(Step("takeOutClean")->IsDone());
    // The sound belongs to the hand-over back into the basket; the end of the wash is marked by
    // Ding instead.
    EXPECT_EQ(Plays("Impact"), 1);
    EXPECT_FALSE(washer->CanInteract(data));  // a clean basket is not taken
}

TEST_F(WashingMachineTest, ItRefusesWhatItCanNeitherTakeNorGiveBack) {
    struct Case {
        const char* name;
        bool hold;
        bool inBasket;
        bool clean;
    };
    // The clean basket has to be the last case, because a load put into the basket is not removed
    // between cases.
    for (const Case& c :
         {Case{"empty hands", false, false, false}, Case{"an empty basket", true, false, false},
          Case{"a clean basket", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // Empty hands are made by letting the basket go without destroying it; the end of the pass
        // picks it up again, so the next case finds it in hand.
        if (!c.hold) interact->ForceReleaseOnHandItem(false);
        if (c.inBasket) Put(*basket, c.clean, true);
        EXPECT_FALSE(washer->CanInteract(data));
        washer->Interact(data);
        EXPECT_FALSE(washer->IsClothesInside());
        EXPECT_FALSE(washer->IsWashing());
        EXPECT_EQ(basket->IsClothesInside(), c.inBasket);
        if (!c.hold) Hold(basket);
    }
    // The basket now lying aside holds a load the washer would take, so the refusal below has to
    // follow from the book in hand.
    Put(*basket, false, true);
    interact->ForceReleaseOnHandItem(false);
    Hold(MakeItem("Book", {0.5f, 0.1f, 1}));
    EXPECT_FALSE(washer->CanInteract(data));  // not a clothes container
}

TEST_F(WashingMachineTest, WhileItWashesAnEmptyBasketGetsNothing) {
    basket->OnQuestStart();
    washer->Interact(data);
    // Half of processTime is 1 s of 2, well inside the wash.
    world.Advance(washer->processTime / 2);
    ASSERT_TRUE(washer->IsWashing());
    EXPECT_FALSE(washer->CanInteract(data));
    washer->Interact(data);
    EXPECT_FALSE(basket->IsClothesInside());
    EXPECT_TRUE(washer->IsClothesInside());
    EXPECT_FALSE(Step("takeOutClean")->IsDone());
}

TEST_F(WashingMachineTest, AFinishedLoadNeverOverwritesALoadInTheCarriedBasket) {
    Wash();
    // Dirty and dry here against clean and wet in the washer: the two loads differ in both fields,
    // so a mix-up in either direction shows.
    Put(*basket, false, true);  // the next dirty load is already in the basket
    EXPECT_FALSE(washer->CanInteract(data));
    washer->Interact(data);
    EXPECT_EQ(*LoadOf(*basket), (DailyClothesData{false, true}));
    EXPECT_EQ(*LoadOf(*washer), (DailyClothesData{true, false}));
    EXPECT_FALSE(Step("takeOutClean")->IsDone());
    EXPECT_EQ(Plays("Impact"), 0);
    basket->AssignClothes(nullptr);
    EXPECT_TRUE(washer->CanInteract(data));  // emptied, it takes the clean one
}

TEST_F(WashingMachineTest, EmptyingTheMachineMidWashDoesNotCountAsWashing) {
    basket->OnQuestStart();
    washer->Interact(data);
    world.Advance(washer->processTime / 2);
    washer->ClearInsideClothes();
    EXPECT_FALSE(washer->IsClothesInside());
    EXPECT_FALSE(washer->IsWashing());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(washer->laundrySound->IsPlaying());
    // Together with the half already run this is 3.1 s since the start at a processTime of 2, past
    // the moment when the dropped wash would have ended.
    world.Advance(washer->processTime + 0.1f);
    EXPECT_FALSE(Step("waitWashing")->IsDone());
    EXPECT_EQ(Plays("Ding"), 0);
    EXPECT_FALSE(washer->CanInteract(data));  // nothing to give back

    basket->OnQuestStart();  // the next load washes from the start
    ASSERT_TRUE(washer->CanInteract(data));
    washer->Interact(data);
    // The bar had moved before the wash was cut off, so a zero here shows that the new wash does
    // not go on from the old value.
    EXPECT_FLOAT_EQ(washer->slider->value(), 0);
    world.Advance(washer->processTime + 0.1f);
    EXPECT_TRUE(Step("waitWashing")->IsDone());
    // One sound in total: the wash that was cut off added none.
    EXPECT_EQ(Plays("Ding"), 1);
}

TEST_F(WashingMachineTest, AssigningOnlyStoresTheLoad) {
    // Goes around Interact and hands the load straight to the machine, so a dirty load alone must
    // neither start a wash nor mark the step for bringing it.
    Put(*washer, false, true);
    EXPECT_TRUE(washer->IsClothesInside());
    EXPECT_FALSE(washer->IsWashing());
    EXPECT_FALSE(Step("bringToWasher")->IsDone());
    washer->AssignClothes(nullptr);
    EXPECT_FALSE(washer->IsClothesInside());
}

}  // namespace
}  // namespace game
