// The pet-house pet's hunger and meals: satiety falls at the drawn rate, a hungry pet walks to
// its bowl and asks once for the fill-food quest, waits there, eats 2 s after the bowl is filled
// and empties it; a pet the house has no bowl for never gets hungry.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "tests/game/gameplay/interact/basic_pet/BasicPetTestSupport.h"

namespace game {
namespace {

using pet_testing::BasicPetFixture;

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class PetEatingTest : public BasicPetFixture {};

TEST_F(PetEatingTest, WithRatesOfOneToTwoAFreshPetGetsHungryAfterFiftyToAHundredSeconds) {
    struct Case {
        float rate;
        float hungryAfter;
    };
    for (const Case& c : {Case{1, 100}, Case{2, 50}}) {
        SCOPED_TRACE(c.rate);
        MakePet(pet_testing::kPetStart, PetType::Dog, false);
        eating->minHungerRate = c.rate;
        eating->maxHungerRate = c.rate;
        pet->Init();
        EXPECT_FLOAT_EQ(eating->Satiety(), PetEatingController::MaxSatiety);
        EXPECT_FLOAT_EQ(eating->HungerRate(), c.rate);
        world.Advance(c.hungryAfter - 1, 0.25f);
        EXPECT_FALSE(pet->IsHungry());
        EXPECT_NEAR(eating->Satiety(), c.rate, 0.01f);
        world.Advance(1.5f, 0.25f);
        EXPECT_TRUE(pet->IsHungry());
        engine::Object::Destroy(pet->gameObject());
        Frame();
    }
    // Drawn rates stay within the authored bounds.
    MakePet(pet_testing::kPetStart, PetType::Dog, false);
    eating->minHungerRate = 1;
    eating->maxHungerRate = 2;
    for (int i = 0; i < 20; ++i) {
        eating->ResetSatiety();
        EXPECT_GE(eating->HungerRate(), 1);
        EXPECT_LE(eating->HungerRate(), 2);
    }
}

TEST_F(PetEatingTest, AHungryPetAtAnEmptyBowlAsksForFoodOncePerWalkAndEatsTwoSecondsAfterTheFill) {
    MakePet();
    eating->minHungerRate = eating->maxHungerRate = 50;
    eating->ResetSatiety();
    Run(2.1f);
    ASSERT_TRUE(pet->IsHungry());

    pet->GoToEat();
    EXPECT_EQ(questsAdded, 1);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return eating->IsEating(); }));
    EXPECT_LT(Flat(PetAt(), bowl->StandPoint()->position()), 0.3f);

    // It waits at the empty bowl, asking no more.
    Run(3);
    EXPECT_TRUE(pet->IsHungry());
    EXPECT_EQ(meals, 0);
    EXPECT_EQ(questsAdded, 1);
    EXPECT_TRUE(bubble->gameObject()->activeSelf());

    FillBowl();
    ASSERT_TRUE(bowl->IsFilled());
    Run(1.9f);
    EXPECT_EQ(meals, 0);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    Run(0.2f);
    EXPECT_EQ(meals, 1);
    EXPECT_FALSE(pet->IsHungry());
    // Full again, less the last frames' hunger.
    EXPECT_GT(eating->Satiety(), 90);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(eating->IsEating());
    ASSERT_TRUE(RunUntil([&] { return bowl->CheckEmpty(); }, 5));
    EXPECT_FALSE(bowl->IsFilled());

    // The next walk to an empty bowl asks again, once the first quest has gone.
    runner->ForceRemoveQuest(fillQuest.get());
    Run(2.1f);
    ASSERT_TRUE(pet->IsHungry());
    pet->GoToEat();
    EXPECT_EQ(questsAdded, 2);
}

TEST_F(PetEatingTest, AtAFilledBowlItEatsWithoutAskingForTheQuest) {
    MakePet();
    FillBowl();
    eating->minHungerRate = eating->maxHungerRate = 50;
    eating->ResetSatiety();
    Run(2.1f);
    pet->GoToEat();
    EXPECT_EQ(questsAdded, 0);
    ASSERT_TRUE(RunUntil([&] { return meals == 1; }, 10));
    EXPECT_FALSE(pet->IsHungry());
}

TEST_F(PetEatingTest, APetTheHouseHasNoBowlForNeverGetsHungryAndLogsWhy) {
    struct Case {
        PetType type;
        bool houseHasBowl;
        const char* error;
    };
    for (const Case& c :
         {Case{PetType::Cat, true, "not for a Cat"}, Case{PetType::Dog, false, "no DogBowl"}}) {
        SCOPED_TRACE(c.error);
        houseManager->DogBowl = c.houseHasBowl ? bowl : nullptr;
        MakePet(pet_testing::kPetStart, c.type);
        EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(eating->Bowl(), nullptr);
        world.Advance(150, 0.25f);
        EXPECT_FALSE(pet->IsHungry());
        EXPECT_EQ(pet->behaviorAgent->blackboard().GetObject<WanderingPoints>(
                      BaseNPC::WanderingPointsName),
                  c.type == PetType::Dog ? wandering : nullptr);
        engine::Object::Destroy(pet->gameObject());
        Frame();
    }
}

TEST_F(PetEatingTest, ADogGetsTheHousesWanderingPointsAndBowl) {
    MakePet();
    EXPECT_EQ(eating->Bowl(), bowl);
    EXPECT_EQ(
        pet->behaviorAgent->blackboard().GetObject<WanderingPoints>(BaseNPC::WanderingPointsName),
        wandering);
}

}  // namespace
}  // namespace game
