/*
 * Checks a laundry basket on its own: which of its two visuals shows for a given load, that a load
 * handed in is copied, and how picking it up and releasing it move its quest step. The fixture's
 * SetUp has to run before the basket is made, because the basket's step is loaded from content
 * registered there. After that the tests change the load and read the outcome back from the basket
 * and its visuals.
 */
#include "game/gameplay/interact/interact_items/clothes/ClothesBasket.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/gameplay/interact/clothes/LaundryTestSupport.h"

namespace game {
namespace {

using laundry_testing::LaundryFixture;

class ClothesBasketTest : public LaundryFixture {
protected:
    void SetUp() override {
        LaundryFixture::SetUp();
        basket = MakeBasket();
        Frame();
    }
    // Clean shown, dirty shown.
    std::vector<bool> Visuals() {
        return {basket->clothesCleanVisual->activeSelf(), basket->clothesDirtyVisual->activeSelf()};
    }

    ClothesBasket* basket = nullptr;
};

TEST_F(ClothesBasketTest, ItsVisualFollowsTheLoadInside) {
    EXPECT_FALSE(basket->IsClothesInside());
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, false}));
    struct Case {
        bool clean;
        bool dry;
        std::vector<bool> visuals;
    };
    // Cleanness alone picks the visual: the dry dirty load {false, true} and the wet dirty one
    // {false, false} both expect {false, true}, so dryness must make no difference.
    for (const Case& c : {Case{false, true, {false, true}}, Case{true, false, {true, false}},
                          Case{true, true, {true, false}}, Case{false, false, {false, true}}}) {
        SCOPED_TRACE(testing::Message() << "clean " << c.clean << " dry " << c.dry);
        Put(*basket, c.clean, c.dry);
        EXPECT_TRUE(basket->IsClothesInside());
        EXPECT_EQ(Visuals(), c.visuals);
        // Emptying after each case shows that both visuals go off again and keeps one case from
        // passing on what the last one left.
        basket->AssignClothes(nullptr);
        EXPECT_FALSE(basket->IsClothesInside());
        EXPECT_EQ(Visuals(), (std::vector<bool>{false, false}));
    }
}

TEST_F(ClothesBasketTest, TheQuestStartPutsADirtyDryLoadInAndTheLoadIsItsOwnCopy) {
    basket->OnQuestStart();
    ASSERT_TRUE(basket->IsClothesInside());
    EXPECT_EQ(*LoadOf(*basket), (DailyClothesData{false, true}));
    EXPECT_EQ(Visuals(), (std::vector<bool>{false, true}));

    DailyClothesData given{true, true};
    basket->AssignClothes(&given);
    given.IsClean = false;  // the giver's record changing later leaves the basket's alone
    EXPECT_TRUE(basket->InsideDailyClothesData()->IsClean);
}

TEST_F(ClothesBasketTest, PickingItMarksItsStepAndPuttingItDownResetsIt) {
    EXPECT_EQ(basket->CarryType(), CarryType::TwoHand);
    EXPECT_TRUE(basket->IsCanThrow());
    Hold(basket);
    EXPECT_EQ(data->CarryingItem(), basket);
    EXPECT_EQ(basket->transform()->parent(), twoHand);
    EXPECT_TRUE(Step("pickBasket")->IsDone());
    // The basket is let go without being destroyed, and its step, done a moment ago, has to fall
    // back.
    interact->ForceReleaseOnHandItem(false);
    EXPECT_FALSE(Step("pickBasket")->IsDone());
}

}  // namespace
}  // namespace game
