// The pets played headless across two runs on one data dir: levels 1 to 8 by their steps, then the
// cat bought on the phone, its box carried to its bed and opened there, its bowl filled and the
// cat eating at it; the next run still has the cat on its bed, its corner shown. There the dog
// house is unlocked through its ad and its dog petted, the cat's soiled bed mopped, and the dog,
// hungry, fed at its bowl; what it leaves after its meal goes into the bin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Json.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/ScriptedPlay.h"

namespace {

using lumora::testing::ExpectClean;
using lumora::testing::ExpectInOrder;
using lumora::testing::GameRun;
using lumora::testing::Inspected;
using lumora::testing::Lumora;
using PetsPlayTest = lumora::testing::ScriptedPlayTest;

float Distance2D(const engine::Json& a, const engine::Json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>();
    const float dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
}

TEST_F(PetsPlayTest, ACatBoughtUnboxedAndFedIsStillAtHomeInTheNextRun) {
    const GameRun first = Lumora(Args("play-pets-1.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first.output, {
                                    "level loaded: level 7",
                                    "quest complete: Wave goodbye",
                                    "level loaded: level 8",
                                    "quest complete: Nap time",
                                    "level loaded: level 9",
                                    "quest added: A new friend",
                                    "quest added: The dog house",
                                    "popup PopupOnlineShopping",
                                    "PetShoppingController: bought the Cat for 800",
                                    "step done: Buy a cat in the shop on the phone [A new friend]",
                                    "step done: Carry the cat's box from the front door",
                                    "step done: Open the box on the cat's bed [A new friend]",
                                    "quest complete: A new friend (reward 60)",
                                    "quest added: Feed your pet",
                                    "step done: Grab your pet's bag of food [Feed your pet]",
                                    "step done: Fill your pet's bowl [Feed your pet]",
                                    "quest complete: Feed your pet (reward 40)",
                                    "quest added: Clean the pet's bed",
                                    "quit: end of the commands (a save point)",
                                });
    ExpectClean(first.output);

    // Out of the box and active; the bowl filled, the cat has come to it and stays near it.
    const engine::Json unboxed = Inspected(first.output, 0);
    ASSERT_TRUE(unboxed.is_object()) << first.output;
    EXPECT_TRUE(unboxed["active"].get<bool>());
    const engine::Json food = Inspected(first.output, 1);
    ASSERT_TRUE(food.is_object()) << first.output;
    EXPECT_TRUE(food["active"].get<bool>());
    const engine::Json fed = Inspected(first.output, 3);
    ASSERT_TRUE(fed.is_object()) << first.output;
    EXPECT_LT(Distance2D(fed["position"], food["position"]), 1.5f);

    const GameRun second = Lumora(Args("play-pets-2.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ExpectInOrder(second.output, {"quest added: Clean the pet's bed", "status: level"});
    ExpectClean(second.output);
    const engine::Json cat = Inspected(second.output, 0);
    ASSERT_TRUE(cat.is_object()) << second.output;
    EXPECT_TRUE(cat["active"].get<bool>());
    const engine::Json corner = Inspected(second.output, 1);
    ASSERT_TRUE(corner.is_object()) << second.output;
    EXPECT_TRUE(corner["active"].get<bool>());
    // Lying on its bed, inside its corner.
    EXPECT_LT(Distance2D(cat["position"], corner["position"]), 1.0f);

    ExpectInOrder(second.output,
                  {
                      "popup PopupUnlockPet",
                      "[Ads] full-screen ad started",
                      "step done: Unlock the dog house in the garden [The dog house]",
                      "step done: Pet the dog [The dog house]",
                      "quest complete: The dog house (reward 50)",
                      "step done: Take the mop from the kitchen [Clean the pet's bed]",
                      "step done: Clean the pet's bed [Clean the pet's bed]",
                      "quest complete: Clean the pet's bed (reward 40)",
                      "quest added: Feed the dog",
                      "step done: Fill the dog's bowl by the dog house [Feed the dog]",
                      "quest complete: Feed the dog (reward 20)",
                      "carrying: Player/VCams/CameraPivot/Hands/RightHandLoose/DogPoop",
                      "carrying: nothing",
                      "find: 0 objects",
                  });
    // Unlocked, the dog comes out of its house; hungry, it waits at its bowl's stand point and
    // eats there; the food is gone from the bowl after the meal.
    const engine::Json out = Inspected(second.output, 2);
    ASSERT_TRUE(out.is_object()) << second.output;
    EXPECT_TRUE(out["active"].get<bool>());
    EXPECT_LT(Distance2D(out["position"], engine::Json::array({13.0, 0.0, 32.9})), 1.0f);
    const engine::Json eating = Inspected(second.output, 3);
    ASSERT_TRUE(eating.is_object()) << second.output;
    EXPECT_LT(Distance2D(eating["position"], engine::Json::array({14.5, 0.0, 32.55})), 0.6f);
    const std::string dogFood = "Pets/HouseDogBowl/Content/DogFood";
    const size_t filled = second.output.find(dogFood);
    ASSERT_NE(filled, std::string::npos) << "the bowl was filled";
    EXPECT_EQ(second.output.find(dogFood, filled + dogFood.size()), std::string::npos)
        << "and emptied by the meal";
}

}  // namespace
