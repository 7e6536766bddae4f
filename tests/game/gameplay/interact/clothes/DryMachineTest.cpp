/*
 * Drives the dryer through its interaction calls: a clean wet load goes in from the carried
 * basket, dries over processTime while the gauge fills, and comes back out by a second Interact.
 * SetUp leaves an empty basket in the player's hands, so a test fills that basket and then asks
 * CanInteract or calls Interact with the player's data. Time moves only when a test advances the
 * world or runs a frame. The remaining tests cover refusals, a dryer still at work and one emptied
 * midway.
 */
#include "game/gameplay/interact/interact_items/clothes/DryMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using laundry_testing::LaundryFixture;

class DryMachineTest : public LaundryFixture {
protected:
    void SetUp() override {
        LaundryFixture::SetUp();
        dryer = MakeDryer();
        basket = MakeBasket();
        Frame();
        Hold(basket);
    }
    bool BarShown() { return dryer->progress->activeSelf(); }
    // A washed load in and dried to the end.
    void Dry() {
        // Clean and wet is the one combination the dryer accepts; a different load would fail the
        // next assertion.
        Put(*basket, true, false);
        ASSERT_TRUE(dryer->CanInteract(data));
        dryer->Interact(data);
        world.Advance(dryer->processTime + 0.1f);
        // A failed ASSERT leaves this helper alone, not the test that called it, which then runs
        // on.
        ASSERT_FALSE(dryer->IsDrying());
    }

    DryMachine* dryer = nullptr;
    ClothesBasket* basket = nullptr;
};

TEST_F(DryMachineTest, AWashedLoadDriesWhileTheGaugeFillsAndComesBackDryAndClean) {
    Put(*basket, true, false);
    ASSERT_TRUE(dryer->CanInteract(data));
    // Read before the first Interact, so the CanInteract query itself has to record the data it
    // was given.
    EXPECT_EQ(dryer->LastInteractData(), data);
    dryer->Interact(data);
    EXPECT_FALSE(basket->IsClothesInside());
    // Still wet until the drying is over.
    EXPECT_EQ(*LoadOf(*dryer), (DailyClothesData{true, false}));
    EXPECT_TRUE(Step("bringToDryer")->IsDone());
    EXPECT_TRUE(dryer->IsDrying());
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(dryer->fill->fillAmount(), 0);

    std::vector<float> fills;
    // The cap of 200 frames ends the loop should the drying never stop.
    for (int i = 0; i < 200 && dryer->IsDrying(); ++i) {
        EXPECT_FALSE(dryer->InsideDailyClothesData()->IsDry);
        fills.push_back(dryer->fill->fillAmount());
        Frame();
    }
    EXPECT_FALSE(dryer->IsDrying());
    // The window lies around 120 frames, which is 2 s at 60 frames a second.
    EXPECT_GE(fills.size(), 110u);  // about 2 s of frames
    EXPECT_LE(fills.size(), 130u);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // Each sample is taken before its frame runs, so the last one stands a frame short of the end:
    // with even filling over 120 frames about 119/120, or 0.99.
    EXPECT_GT(fills.back(), 0.95f);
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(Step("waitDrying")->IsDone());
    EXPECT_EQ(*LoadOf(*dryer), (DailyClothesData{true, true}));

    ASSERT_TRUE(dryer->CanInteract(data));
    dryer->Interact(data);
    EXPECT_FALSE(dryer->IsClothesInside());
    EXPECT_EQ(*LoadOf(*basket), (DailyClothesData{true, true}));
    EXPECT_TRUE(Step("takeOutDry")->IsDone());
    EXPECT_EQ(Plays("Impact"), 1);
}

TEST_F(DryMachineTest, ItTakesInOnlyACleanWetLoad) {
    struct Case {
        bool clean;
        bool dry;
        bool taken;
    };
    for (const Case& c : {Case{false, true, false}, Case{false, false, false},
                          Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "clean " << c.clean << " dry " << c.dry);
        // An empty dryer at the start of each case means a refusal can come only from the load on
        // offer.
        dryer->ClearInsideClothes();
        Put(*basket, c.clean, c.dry);
        EXPECT_EQ(dryer->CanInteract(data), c.taken);
        // Interact is called even where CanInteract has said no, because it must refuse by itself
        // and leave the load in the basket.
        dryer->Interact(data);
        EXPECT_EQ(dryer->IsClothesInside(), c.taken);
        EXPECT_EQ(basket->IsClothesInside(), !c.taken);
    }
    basket->AssignClothes(nullptr);
    dryer->ClearInsideClothes();
    EXPECT_FALSE(dryer->CanInteract(data));  // an empty basket into an empty dryer
}

TEST_F(DryMachineTest, WhileItDriesAnEmptyBasketGetsNothing) {
    Put(*basket, true, false);
    dryer->Interact(data);
    world.Advance(dryer->processTime / 2);
    ASSERT_TRUE(dryer->IsDrying());
    EXPECT_FALSE(dryer->CanInteract(data));
    dryer->Interact(data);
    EXPECT_FALSE(basket->IsClothesInside());
}

TEST_F(DryMachineTest, ADryLoadNeverOverwritesALoadInTheCarriedBasket) {
    Dry();
    // Dirty and dry differs from the dryer's {true, true}, so an overwrite in either direction
    // would show in the comparisons below.
    Put(*basket, false, true);
    EXPECT_FALSE(dryer->CanInteract(data));
    dryer->Interact(data);
    EXPECT_EQ(*LoadOf(*basket), (DailyClothesData{false, true}));
    EXPECT_EQ(*LoadOf(*dryer), (DailyClothesData{true, true}));
    EXPECT_FALSE(Step("takeOutDry")->IsDone());
}

TEST_F(DryMachineTest, EmptyingTheDryerMidwayDoesNotCountAsDrying) {
    Put(*basket, true, false);
    dryer->Interact(data);
    world.Advance(dryer->processTime / 2);
    dryer->ClearInsideClothes();
    EXPECT_FALSE(dryer->IsClothesInside());
    EXPECT_FALSE(dryer->IsDrying());
    EXPECT_FALSE(BarShown());
    // The wait is longer than a whole drying, so a timer left running after the clearing would
    // have marked the step by now.
    world.Advance(dryer->processTime + 0.1f);
    EXPECT_FALSE(Step("waitDrying")->IsDone());
}

}  // namespace
}  // namespace game
