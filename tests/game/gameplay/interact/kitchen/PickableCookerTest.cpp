/*
 * Checks the soup pot as a cooker the player can carry, through its whole round. The first
 * accepted ingredient chooses the recipe and takes the lid off, the rest must follow in order, and
 * cooking then makes the pot ready to be taken and served. Serving clears it and sends it home,
 * ready for the next soup. Interact works through what the player holds, while AddIngredient tests
 * the recipe rules alone.
 */
#include "game/gameplay/interact/interact_items/kitchen/PickableCooker.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"

namespace game {
namespace {

using cooking_testing::CookingFixture;

class PickableCookerTest : public CookingFixture {
protected:
    void SetUp() override {
        CookingFixture::SetUp();
        pot = MakePot();
    }
    // Carries the soup's ingredients to the pot in recipe order, since the pot refuses them in any
    // other.
    void Fill() {
        for (const char* id : {"water", "carrot"}) {
            auto* item = MakeIngredient(id);
            Hold(item);
            pot->Interact(data);
        }
        // The soup has two steps, so 2 means that nothing was refused and the recipe is complete.
        ASSERT_EQ(pot->CurrentStep(), 2);
    }
    const std::vector<CookingStep>& SoupSteps() {
        return pot->dishCookingRecipes.front().recipe.cookingSteps;
    }
    PickableCooker* pot = nullptr;
};

TEST_F(PickableCookerTest, TheFirstIngredientPicksTheRecipeAndTheRestFollowItsOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> adds;
        std::vector<bool> accepted;
        bool recipe;
        std::vector<std::string> errors;
    };
    // A refusal does not spoil the pot: after the carrot is refused as a first ingredient, water
    // still starts the soup. A repeated water is refused without an error, while a wrong start or
    // an ingredient with no recipe logs one.
    const Case cases[] = {
        {"in order", {"water", "carrot"}, {true, true}, true, {}},
        {"first twice", {"water", "water"}, {true, false}, true, {}},
        {"wrong first",
         {"carrot", "water"},
         {false, true},
         true,
         {"Wrong order of ingredient for dish: soup"}},
        {"no recipe",
         {"flour"},
         {false},
         false,
         {"can't find recipe for dish: cake - ingredient: flour"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives a row, so it is cleared to keep one row's errors out of the next.
        engine::Log::ClearRecent();
        PickableCooker* cooker = MakePot();
        std::vector<bool> accepted;
        for (const char* id : c.adds)
            accepted.push_back(cooker->AddIngredient(Ingredient(id)));
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(cooker->CurrentRecipe() != nullptr, c.recipe);
        // The dish is known as soon as the recipe is chosen, before anything is cooked.
        EXPECT_EQ(cooker->ServedDish(), c.recipe ? Dish("soup") : nullptr);
        EXPECT_EQ(cooker->lid->activeSelf(), !c.recipe);
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(PickableCookerTest, AWrongFirstIngredientLeavesThePotIdleWithItsLidAndInTheHand) {
    auto* carrot = MakeIngredient("carrot");
    Hold(carrot);
    EXPECT_TRUE(pot->CanInteract(data));
    pot->Interact(data);
    // The refused carrot stays in the hand. The pot let it be tried because it belongs to the
    // soup, only not first; the egg below belongs to no recipe of the pot and is refused already
    // by CanInteract.
    EXPECT_EQ(data->CarryingItem(), carrot);
    EXPECT_EQ(pot->CurrentRecipe(), nullptr);
    EXPECT_EQ(pot->CurrentStep(), 0);
    EXPECT_TRUE(pot->lid->activeSelf());
    EXPECT_FALSE(pot->cookPoint->fireEffect->activeSelf());
    EXPECT_FALSE(pot->IsInHand());

    auto* egg = MakeIngredient("egg");
    Hold(egg);
    EXPECT_FALSE(pot->CanInteract(data));  // the pan's
}

TEST_F(PickableCookerTest, OnceCookedThePlayerTakesThePotAndItCanBeServed) {
    Fill();
    EXPECT_TRUE(data->IsNotCarryingItem());  // the last ingredient does not pick the pot up
    EXPECT_FALSE(pot->CanServe());
    // Full but not cooked, the pot can be neither served nor taken.
    EXPECT_FALSE(pot->CanInteract(data));
    EXPECT_FLOAT_EQ(pot->slider->value(), 0);
    Cook();
    EXPECT_FLOAT_EQ(pot->slider->value(), 1);
    EXPECT_FALSE(pot->progress->activeSelf());
    EXPECT_TRUE(Step("cooked")->IsDone());
    EXPECT_TRUE(pot->CanServe());
    ASSERT_TRUE(pot->CanInteract(data));
    pot->Interact(data);
    EXPECT_EQ(data->CarryingItem(), pot);
    EXPECT_EQ(pot->CarryType(), CarryType::TwoHandHold);
    // Interact only makes the pot the carried item; the pick into the hand, called here directly,
    // is what marks the step.
    pot->Pick(twoHand);
    EXPECT_TRUE(Step("pickCooker")->IsDone());
    EXPECT_EQ(pot->Target(), DishServeTarget::Table);
}

TEST_F(PickableCookerTest, ServingClearsThePotAndSendsItHome) {
    Fill();
    Cook();
    pot->Interact(data);
    pot->Pick(twoHand);
    pot->OnServed(data);
    EXPECT_TRUE(Step("serve")->IsDone());
    EXPECT_FALSE(Step("pickCooker")->IsDone());  // put down
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(pot->transform()->parent(), pot->autoComeBackRoot->Root());
    // One flag for each recipe step, so both ingredients are hidden again.
    EXPECT_EQ(Shown(SoupSteps()), (std::vector<bool>{false, false}));
    EXPECT_EQ(pot->CurrentStep(), 0);
    EXPECT_EQ(pot->CurrentRecipe(), nullptr);
    EXPECT_EQ(pot->ServedDish(), nullptr);
    EXPECT_TRUE(pot->lid->activeSelf());
    EXPECT_FALSE(pot->CanServe());
    EXPECT_FALSE(pot->DoneProgressing());
    // Water is the soup's first step, so its being accepted shows that the recipe really starts
    // over.
    EXPECT_TRUE(pot->AddIngredient(Ingredient("water")));  // ready for the next soup
}

}  // namespace
}  // namespace game
