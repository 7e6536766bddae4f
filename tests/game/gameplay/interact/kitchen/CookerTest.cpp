/*
 * Takes a stove with the fixed recipe egg, then tomato, through its whole cycle: filling, the
 * timed progress bar, taking the dish and starting again. Ingredients go in either directly
 * through AddIngredient(), when only the order matters, or through Hold() and Interact(), when the
 * hands matter too. The last ingredient starts the bar, and advancing the world finishes it.
 * Interacting with empty hands then makes the dish for the current target and sets the stove back
 * to step 0.
 */
#include "game/gameplay/interact/interact_items/kitchen/Cooker.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"

namespace game {
namespace {

using cooking_testing::CookingFixture;

class CookerTest : public CookingFixture {
protected:
    void SetUp() override {
        CookingFixture::SetUp();
        stove = MakeStove();
    }
    // Both ingredients in through the player's hands.
    void Fill() {
        // The order is the recipe's order; the tomato would be refused before the egg.
        for (const char* id : {"egg", "tomato"}) {
            auto* item = MakeIngredient(id);
            Hold(item);
            stove->Interact(data);
        }
        // The step index equals the number of accepted ingredients, so 2 means the recipe is full.
        // A failure here leaves Fill() only, not the calling test.
        ASSERT_EQ(stove->CurrentStep(), 2);
    }
    Cooker* stove = nullptr;
};

TEST_F(CookerTest, IngredientsGoInOnlyInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> adds;
        std::vector<bool> accepted;
        std::vector<bool> shown;
        bool fire;
    };
    // An accepted ingredient shows its own visual and hides the one before, so egg and tomato end
    // as {false, true}. In "first twice" the second egg is refused, and the egg's visual and the
    // fire stay as they were.
    const Case cases[] = {
        {"in order", {"egg", "tomato"}, {true, true}, {false, true}, true},
        {"second first", {"tomato"}, {false}, {false, false}, false},
        {"first twice", {"egg", "egg"}, {true, false}, {true, false}, true},
        {"past the end", {"egg", "tomato", "egg"}, {true, true, false}, {false, true}, true},
        {"wrong cooker's", {"water"}, {false}, {false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stove for each case, so no accepted step carries over from the case before.
        Cooker* cooker = MakeStove();
        std::vector<bool> accepted;
        for (const char* id : c.adds)
            accepted.push_back(cooker->AddIngredient(Ingredient(id)));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(Shown(cooker->cookingSteps), c.shown);
        EXPECT_EQ(cooker->cookPoint->fireEffect->activeSelf(), c.fire);
    }
}

TEST_F(CookerTest, EachStepMarksItsQuestStepAndItsSubStepOnlyWhenItNeedsOne) {
    stove->AddIngredient(Ingredient("egg"));
    EXPECT_TRUE(Step("addFirst")->IsDone());
    // The egg's step does have this sub-step assigned, but needSubStep is false, so it must stay
    // unmarked.
    EXPECT_FALSE(Step("subUnused")->IsDone());
    EXPECT_FALSE(Step("addSecond")->IsDone());
    stove->AddIngredient(Ingredient("tomato"));
    EXPECT_TRUE(Step("addSecond")->IsDone());
    EXPECT_TRUE(Step("subSecond")->IsDone());
}

TEST_F(CookerTest, AnAcceptedIngredientGoesHomeAndEmptiesTheHands) {
    auto* egg = MakeIngredient("egg");
    Hold(egg);
    ASSERT_TRUE(stove->CanInteract(data));
    stove->Interact(data);
    EXPECT_TRUE(data->IsNotCarryingItem());
    // The used ingredient isn't destroyed: it hangs under its home point again and can be used for
    // the next dish.
    EXPECT_EQ(egg->transform()->parent(), egg->AutoComeBackRoot()->Root());
    EXPECT_FALSE(egg->IsInHand());
    EXPECT_EQ(stove->CurrentStep(), 1);
}

TEST_F(CookerTest, AnIngredientOutOfOrderIsHighlightedButRefusedAndKept) {
    auto* tomato = MakeIngredient("tomato");
    Hold(tomato);
    EXPECT_TRUE(stove->CanInteract(data));  // the right cooker for it
    // CanInteract() asks whether the ingredient belongs to this cooker; the order is checked here,
    // so the tomato stays in the hand.
    stove->Interact(data);
    EXPECT_EQ(data->CarryingItem(), tomato);
    EXPECT_TRUE(tomato->IsInHand());
    EXPECT_EQ(stove->CurrentStep(), 0);

    auto* water = MakeIngredient("water");
    Hold(water);
    EXPECT_FALSE(stove->CanInteract(data));  // the pot's
}

TEST_F(CookerTest, TheLastIngredientRunsTheBarFromZeroToOneAndEmptyHandsWaitForIt) {
    Fill();
    EXPECT_TRUE(stove->progress->activeSelf());
    EXPECT_FLOAT_EQ(stove->slider->value(), 0);
    // The recipe is full but not cooked, so empty hands have nothing to take yet.
    EXPECT_FALSE(stove->CanInteract(data));

    float last = 0;
    bool rising = true;
    for (int i = 0; i < 60; ++i) {  // 1 s of the 1.5 s
        Frame();
        rising = rising && stove->slider->value() >= last;
        last = stove->slider->value();
    }
    EXPECT_TRUE(rising);
    // With 1 of 1.5 s gone, an even bar would stand near 0.67, so it must lie between one half and
    // the end.
    EXPECT_GT(last, 0.5f);
    EXPECT_LT(last, 1);
    stove->Interact(data);  // before the end: nothing
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(stove->CookResult(), nullptr);
    EXPECT_EQ(stove->CurrentStep(), 2);
    EXPECT_FALSE(Step("cooked")->IsDone());
    EXPECT_TRUE(stove->cookPoint->fireEffect->activeSelf());

    // Brings the total to 1.7 s, safely past the end of the bar.
    Cook(0.7f);
    EXPECT_FLOAT_EQ(stove->slider->value(), 1);
    EXPECT_FALSE(stove->progress->activeSelf());
    EXPECT_FALSE(stove->cookPoint->fireEffect->activeSelf());
    EXPECT_TRUE(stove->DoneProgressing());
    EXPECT_TRUE(Step("cooked")->IsDone());
    EXPECT_TRUE(stove->CanInteract(data));
}

TEST_F(CookerTest, TheDishIsForTheCurrentTargetAndThePreviousGoesOnlyWhenTheNextIsMade) {
    Fill();
    Cook();
    stove->Interact(data);
    CookedDish* first = stove->CookResult();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Target(), DishServeTarget::Table);
    EXPECT_EQ(data->CarryingItem(), first);
    // Taking the dish resets the stove: step 0, no visuals, not done, and so ready for the next
    // Fill().
    EXPECT_EQ(stove->CurrentStep(), 0);
    EXPECT_FALSE(stove->DoneProgressing());
    EXPECT_EQ(Shown(stove->cookingSteps), (std::vector<bool>{false, false}));
    engine::Ref<CookedDish> firstRef(first);

    interact->ForceReleaseOnHandItem(false);
    // The target is set before cooking and decides which result prefab is used when the dish is
    // taken.
    stove->SetTargetToFather();
    Fill();
    Cook();
    Frame();
    EXPECT_TRUE(firstRef);  // still where she left it
    stove->Interact(data);
    // The previous dish is destroyed as the new one is made; the frame lets that take effect
    // before the Ref is read.
    Frame();
    EXPECT_FALSE(firstRef);
    CookedDish* second = stove->CookResult();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Target(), DishServeTarget::Father);
    EXPECT_EQ(data->CarryingItem(), second);
}

TEST_F(CookerTest, WithoutADishForTheTargetTheCompletedCookerIgnoresTheHands) {
    // MakeStove() maps results for Table and Father only, so the lookup for the sister finds no
    // prefab.
    stove->SetTargetToSister();
    Fill();
    Cook();
    stove->Interact(data);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(stove->CookResult(), nullptr);
    // Nothing was handed out, so the stove isn't reset and stays full and done.
    EXPECT_EQ(stove->CurrentStep(), 2);
    EXPECT_TRUE(stove->DoneProgressing());
}

}  // namespace
}  // namespace game
