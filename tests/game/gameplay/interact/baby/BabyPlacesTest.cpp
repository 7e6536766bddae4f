// The baby's places: the saved place restores the baby there, picking the baby up empties the
// place, the cradle's sleep, the bathtub's water and the shower's rinse.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Instantiate.h"
#include "game/gameplay/interact/interact_items/baby/BabyCabinet.h"
#include "game/gameplay/interact/interact_items/baby/BabyCradle.h"
#include "game/gameplay/interact/interact_items/baby/BathShower.h"
#include "game/gameplay/interact/interact_items/baby/Bathtub.h"
#include "game/gameplay/interact/interact_items/baby/ChangingTable.h"
#include "game/gameplay/interact/interact_items/garden/SwingChair.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;
using engine::Vector3;

// Covers how a baby gets into a place and out of it, and what each special place does meanwhile.
// Baby and place refer to each other, through CurrentPlace and BabyInside, and the tests check
// that both sides change together, along with the place's collider, the placeBaby step and the
// place saved in the user data. On start, places read that saved number and one of them creates
// the baby from its prefab. Sleep, soap and water are then measured in game time, at 60 frames a
// second.
class BabyPlacesTest : public BabyFixture {
protected:
    // Every kind of place, side by side, each creating its baby from `prefab`.
    std::vector<BabyPlace*> MakeHouse(Baby* prefab) {
        std::vector<BabyPlace*> places;
        // Goes through the place types by number, so it relies on them running from 0 without gaps
        // and on SeesawRight being the last.
        for (int i = 0; i <= static_cast<int>(BabyPlaceType::SeesawRight); ++i) {
            const auto type = static_cast<BabyPlaceType>(i);
            // One unit apart along x, starting at -4, so that no two places share a spot.
            const Vector3 at{-4.0f + static_cast<float>(i), 0.3f, 4};
            BabyPlace* place = nullptr;
            switch (type) {
                case BabyPlaceType::Cradle:
                    place = MakePlace<BabyCradle>(type, at);
                    break;
                case BabyPlaceType::ChangingTable:
                    place = MakePlace<ChangingTable>(type, at);
                    break;
                case BabyPlaceType::Bathtub:
                    place = MakePlace<Bathtub>(type, at, BabyPosture::Sitting);
                    break;
                case BabyPlaceType::Cabinet:
                    place = MakePlace<BabyCabinet>(type, at);
                    break;
                case BabyPlaceType::Swing:
                    place = MakePlace<SwingChair>(type, at, BabyPosture::Sitting);
                    break;
                default:
                    // Types without a class of their own here get the plain place, with the baby
                    // sitting.
                    place = MakePlace(type, at, BabyPosture::Sitting);
            }
            // Each place gets the prefab, since any of them may turn out to be the one that has to
            // create the baby.
            place->babyPrefab = prefab;
            places.push_back(place);
        }
        return places;
    }

    // The babies the places created, and where.
    static std::vector<BabyPlace*> Holding(const std::vector<BabyPlace*>& places) {
        std::vector<BabyPlace*> holding;
        for (BabyPlace* place : places)
            if (place->IsBabyInside()) holding.push_back(place);
        return holding;
    }
};

TEST_F(BabyPlacesTest, ABabySavedInEachPlaceIsRestoredThere) {
    auto tpl = world.content().LoadTemplate("templates/baby/Baby.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    Baby* prefab = tpl.value->GetComponent<Baby>();
    ASSERT_NE(prefab, nullptr);
    struct Case {
        int saved;
        BabyPlaceType expected;
    };
    // Most numbers give back their own place. 5 leads to the cradle although it lies within the
    // range, and so do numbers outside it, such as -1, 8 and 1000, so a damaged save still yields
    // a baby.
    const std::vector<Case> cases = {
        {0, BabyPlaceType::Cradle},     {1, BabyPlaceType::ChangingTable},
        {2, BabyPlaceType::HighChair},  {3, BabyPlaceType::Swing},
        {4, BabyPlaceType::Bathtub},    {5, BabyPlaceType::Cradle},
        {6, BabyPlaceType::SeesawLeft}, {7, BabyPlaceType::SeesawRight},
        {-1, BabyPlaceType::Cradle},    {8, BabyPlaceType::Cradle},
        {1000, BabyPlaceType::Cradle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Set before the places are made, because they act on it when they start in the frame
        // below.
        gm->data.user.babyPlace = c.saved;
        std::vector<BabyPlace*> places = MakeHouse(prefab);
        Frame();
        std::vector<BabyPlace*> holding = Holding(places);
        // Exactly one: a fallback to the cradle must not add a baby to one that another place has
        // created.
        ASSERT_EQ(holding.size(), 1u);
        EXPECT_EQ(holding[0]->placeType, c.expected);
        Baby* baby = holding[0]->BabyInside();
        ASSERT_NE(baby, nullptr);
        EXPECT_EQ(baby->CurrentPlace(), holding[0]);
        EXPECT_EQ(baby->CurrentPosture(), holding[0]->posture);
        // An occupied place switches its own collider off, which leaves the baby as the thing to
        // tap.
        EXPECT_FALSE(holding[0]->interactCollider->enabled());
        EXPECT_TRUE(baby->gameObject()->activeInHierarchy());
        // Clears the house, babies included, so that the next case counts only its own.
        for (BabyPlace* place : places)
            engine::Object::Destroy(place->gameObject());
        Frame();
    }
}

TEST_F(BabyPlacesTest, PuttingTheBabyInSavesThePlaceUnlessThePlaceKeepsItOut) {
    Baby* baby = MakeBaby();
    BabyPlace* chair =
        MakePlace(BabyPlaceType::HighChair, {1.5f, 0.3f, 1.5f}, BabyPosture::Sitting);
    Hold(baby);
    PutIn(chair);
    EXPECT_EQ(gm->data.user.babyPlace, static_cast<int>(BabyPlaceType::HighChair));
    EXPECT_TRUE(Step("placeBaby")->IsDone());
    EXPECT_EQ(baby->CurrentPosture(), BabyPosture::Sitting);
    EXPECT_EQ(data->CarryingItem(), nullptr);

    BabyPlace* seesaw = MakePlace(BabyPlaceType::SeesawLeft, {-1.5f, 0.3f, 1.5f});
    // The place takes the baby but does not record it, so the saved number stays that of the high
    // chair.
    seesaw->storeBabyPlace = false;
    Hold(baby);
    Frame();
    PutIn(seesaw);
    EXPECT_EQ(gm->data.user.babyPlace, static_cast<int>(BabyPlaceType::HighChair));
}

TEST_F(BabyPlacesTest, PickingTheBabyUpEmptiesItsPlace) {
    Baby* baby = MakeBaby();
    BabyPlace* chair = MakePlace(BabyPlaceType::HighChair);
    Hold(baby);
    PutIn(chair);
    ASSERT_TRUE(chair->IsBabyInside());
    // Picked up straight from the chair; the place has to notice and empty itself, without a call
    // from the test.
    Hold(baby);
    Frame();
    EXPECT_FALSE(chair->IsBabyInside());
    EXPECT_EQ(chair->BabyInside(), nullptr);
    EXPECT_TRUE(chair->interactCollider->enabled());
    // Picking the baby up takes the step back too, so it says where the baby is now rather than
    // that it was once placed.
    EXPECT_FALSE(Step("placeBaby")->IsDone());
    EXPECT_EQ(baby->CurrentPlace(), nullptr);
    EXPECT_TRUE(chair->CanInteract(data));
}

TEST_F(BabyPlacesTest, APlaceWithABabyRefusesAnother) {
    Baby* first = MakeBaby();
    Baby* second = MakeBaby({-0.5f, 0.1f, 1.2f});
    BabyPlace* chair = MakePlace(BabyPlaceType::HighChair);
    Hold(first);
    PutIn(chair);
    Hold(second);
    Frame();
    // The baby in hand would otherwise be welcome, so the refusal comes from the chair being
    // taken.
    EXPECT_FALSE(chair->CanInteract(data));
}

TEST_F(BabyPlacesTest, TheSwingWithoutABabyInHandIsPushedAwayFromThePlayer) {
    auto* swing = MakePlace<SwingChair>(BabyPlaceType::Swing, {0, 0.3f, 2}, BabyPosture::Sitting);
    swing->chair = swing->transform();
    std::vector<Vector3> pushes;
    swing->onPush.AddListener(this, [&pushes](Vector3 d) { pushes.push_back(d); });
    EXPECT_TRUE(swing->CanInteract(data));
    swing->Interact(data);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_NEAR(pushes[0].z, 1, 1e-4f);
    // Worked out from a pusher standing at z = 4, beyond the swing at z = 2: 2 - 4 is negative, so
    // the unit direction is -1 in z.
    EXPECT_NEAR(swing->PushDirection({0, 0.3f, 4}).z, -1, 1e-4f);
}

TEST_F(BabyPlacesTest, ASleepyBabyFallsAsleepInTheCradleAndWakesWhenTakenOut) {
    Baby* baby = MakeBaby();
    auto* cradle = MakePlace<BabyCradle>(BabyPlaceType::Cradle);
    BabySleepController* sleep = baby->SleepController.get();
    sleep->SetSleepy();
    // Being sleepy does not start the sleep; the baby has to be put in the cradle for that.
    Frame(5);
    EXPECT_FALSE(sleep->IsSleeping());
    Hold(baby);
    PutIn(cradle);
    ASSERT_TRUE(sleep->IsSleeping());
    EXPECT_FALSE(sleep->IsSleepy());
    EXPECT_TRUE(sleep->sleepEffect->activeSelf());
    EXPECT_FALSE(baby->CanInteract(data));

    // Out of the cradle while asleep: awake at once, with its effect gone.
    cradle->ClearBabyInside();
    EXPECT_FALSE(sleep->IsSleeping());
    EXPECT_FALSE(sleep->sleepEffect->activeSelf());
    EXPECT_TRUE(baby->CanInteract(data));
}

TEST_F(BabyPlacesTest, TheSleepEndsByItselfAfterTenSeconds) {
    Baby* baby = MakeBaby();
    auto* cradle = MakePlace<BabyCradle>(BabyPlaceType::Cradle);
    baby->SleepController->SetSleepy();
    Hold(baby);
    PutIn(cradle);
    ASSERT_TRUE(baby->SleepController->IsSleeping());
    // 570 frames are 9.5 seconds, still asleep; the 60 after them make 10.5, past the end. Waking
    // leaves the baby in the cradle.
    Frame(570);
    EXPECT_TRUE(baby->SleepController->IsSleeping());
    Frame(60);
    EXPECT_FALSE(baby->SleepController->IsSleeping());
    EXPECT_TRUE(cradle->IsBabyInside());
}

TEST_F(BabyPlacesTest, TheWaterTimeIsNeverNegative) {
    auto* tub = MakePlace<Bathtub>(BabyPlaceType::Bathtub);
    tub->waterSpeed = 0.2f;
    // The distance between the two levels divided by the speed: 0.1 / 0.2 = 0.5 seconds, the same
    // for filling and emptying.
    EXPECT_FLOAT_EQ(tub->WaterTime(0, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(tub->WaterTime(0.1f, 0), 0.5f);
    EXPECT_FLOAT_EQ(tub->WaterTime(0.3f, 0.1f), 1.0f);
    // A speed of zero would divide by zero and a negative one would give a negative time, so both
    // yield 0 instead.
    tub->waterSpeed = 0;
    EXPECT_FLOAT_EQ(tub->WaterTime(0, 1), 0);
    tub->waterSpeed = -1;
    EXPECT_FLOAT_EQ(tub->WaterTime(0, 1), 0);
}

TEST_F(BabyPlacesTest, TheShowerRinsesPerSecondOfGameTimeOnlyInTheTub) {
    Baby* baby = MakeBaby();
    auto* tub =
        MakePlace<Bathtub>(BabyPlaceType::Bathtub, {1.5f, 0.3f, 1.5f}, BabyPosture::Sitting);
    GameObject* showerGo = GameObject::Create("Shower");
    auto* shower = showerGo->AddComponent<BathShower>();
    // The link goes both ways: the shower finds the baby through the tub, and the tub turns the
    // shower off when it is emptied.
    shower->bathTub = tub;
    shower->showerSpeed = 50;
    tub->bathShower = shower;
    baby->GetSoap(100);
    EXPECT_TRUE(Step("soap")->IsDone());

    // On, but the baby is not in the tub.
    shower->Toggle();
    // A full second of running water at 50 a second would halve the soap if the tub were not asked
    // for its baby.
    Frame(60);
    EXPECT_FLOAT_EQ(baby->BathController->SoapValue(), 100);

    Hold(baby);
    PutIn(tub);
    ASSERT_TRUE(shower->IsActive());
    Frame(60);
    // 100 - 50 × 1 second = 50. The tolerance of 2 leaves room for a few frames of rinsing more or
    // less.
    EXPECT_NEAR(baby->BathController->SoapValue(), 50, 2);
    EXPECT_FALSE(Step("rinse")->IsDone());
    // 1.5 seconds could rinse 75, more than the 50 or so left, so the soap has to stop at exactly
    // 0, and that is when the rinse step is marked.
    Frame(90);
    EXPECT_FLOAT_EQ(baby->BathController->SoapValue(), 0);
    EXPECT_TRUE(Step("rinse")->IsDone());
    EXPECT_TRUE(baby->BathController->IsClean());

    // Taking the baby out turns the shower off.
    tub->ClearBabyInside();
    EXPECT_FALSE(shower->IsActive());
}

TEST_F(BabyPlacesTest, TheBabyIsNeitherPickedNorPutAnywhereWhileAsleep) {
    Baby* baby = MakeBaby();
    // Started directly, without a cradle, so the refusal rests on the sleep and not on the place.
    baby->SleepController->StartSleep();
    baby->Interact(data);
    EXPECT_EQ(data->CarryingItem(), nullptr);
}

}  // namespace
}  // namespace game
