// One day's load from the basket through the washer and the dryer into the wardrobe.
#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using laundry_testing::LaundryFixture;

TEST_F(LaundryFixture, ADirtyLoadIsWashedDriedAndPutAway) {
    WashingMachine* washer = MakeWasher();
    DryMachine* dryer = MakeDryer();
    Wardrobe* wardrobe = MakeWardrobe();
    ClothesBasket* basket = MakeBasket();
    Frame();
    // Both quest starts come before the basket is picked up: one empties the wardrobe, the other
    // puts in the dirty dry load.
    wardrobe->OnQuestLaundryStart();
    basket->OnQuestStart();
    Hold(basket);

    // The load goes from {false, true} to {true, false} in the washer and to {true, true} in the
    // dryer. The refusals in between show that no stage can be skipped.
    EXPECT_FALSE(wardrobe->CanInteract(data));  // a dirty basket
    EXPECT_FALSE(dryer->CanInteract(data));
    washer->Interact(data);
    world.Advance(washer->processTime + 0.1f);
    washer->Interact(data);
    EXPECT_FALSE(wardrobe->CanInteract(data));  // clean but wet
    EXPECT_FALSE(washer->CanInteract(data));
    dryer->Interact(data);
    world.Advance(dryer->processTime + 0.1f);
    dryer->Interact(data);
    ASSERT_TRUE(wardrobe->CanInteract(data));
    wardrobe->Interact(data);

    EXPECT_FALSE(basket->IsClothesInside());
    EXPECT_FALSE(washer->IsClothesInside());
    EXPECT_FALSE(dryer->IsClothesInside());
    EXPECT_EQ(*LoadOf(*wardrobe), (DailyClothesData{true, true}));
    // The steps must all still be done at the end, so no hand-over may undo an earlier one.
    // Releasing the basket would reset pickBasket, which is why it stays in hand.
    for (const char* step : {"pickBasket", "bringToWasher", "waitWashing", "takeOutClean",
                             "bringToDryer", "waitDrying", "takeOutDry", "putInWardrobe"})
        EXPECT_TRUE(Step(step)->IsDone()) << step;
}

}  // namespace
}  // namespace game
