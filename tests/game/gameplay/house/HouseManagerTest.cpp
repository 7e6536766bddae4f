// The house's registry of places: the shipped template wires every place the family's activities
// read, the drawings on the walls finish their step when the last one goes, and an item that came
// home stays hidden until nobody looks at its place.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Content.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {
namespace {

// Exercises the house manager in a small scene and checks the wiring of the shipped template.
// SetUp builds a camera, a manager and a quest step, which the tests share through the fixture's
// pointers. One test adds and removes stains and watches the step, another hides items and turns
// the camera to see when they return. The last loads the template and reads its references without
// putting it in the scene.
class HouseManagerTest : public ::testing::Test {
protected:
    // The tagged camera has to exist before the manager starts, since the manager takes it as its
    // own. The frame at the end gives the manager its start, after the step has been assigned.
    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        Look({0, 1.5f, 0}, {0, 1.5f, 10});
        house = engine::GameObject::Create("House")->AddComponent<HouseManager>();
        world.content().AddFile("config/TestSteps.json",
                                R"({"assets": [{"id": "clean", "type": "QuestStepConfig",
                                    "StepDescription": "Clean the drawings"}]})");
        auto step = world.content().Load<QuestStepConfig>("config/TestSteps.json#clean");
        ASSERT_TRUE(step.ok()) << step.ErrorText();
        // The same asset the manager holds, so a step finished by the manager is seen as done
        // through this pointer.
        cleanStep = step.value.get();
        house->cleanAllDrawingStainsStep = step.value;
        world.StepFrames(1);
    }
    // Position comes first, because LookAt works out the rotation from where the camera stands.
    void Look(const engine::Vector3& from, const engine::Vector3& to) {
        camera->transform()->SetPosition(from);
        camera->transform()->LookAt(to);
    }
    Stain* MakeStain() { return engine::GameObject::Create("Stain")->AddComponent<Stain>(); }

    engine::testing::TestWorld world;
    engine::Camera* camera = nullptr;
    HouseManager* house = nullptr;
    QuestStepConfig* cleanStep = nullptr;
};

TEST_F(HouseManagerTest, StartsWithTheScenesMainCameraAsTheHouseCamera) {
    EXPECT_EQ(house->MainCamera(), camera);
}

TEST_F(HouseManagerTest, ADrawingCountsOnceAndTheLastOneCleanedFinishesTheStep) {
    Stain* a = MakeStain();
    Stain* b = MakeStain();
    house->AddDrawingStain(a);
    // Adding the same stain twice must not count twice, or removing it once would leave the step
    // unfinished for good. Null is ignored as well, so four calls leave a count of 2.
    house->AddDrawingStain(a);
    house->AddDrawingStain(b);
    house->AddDrawingStain(nullptr);
    EXPECT_EQ(house->NumberCurrentStains(), 2);

    house->RemoveDrawingStain(a);
    EXPECT_EQ(house->NumberCurrentStains(), 1);
    // One stain is still listed, so the step must stay open until the count reaches 0.
    EXPECT_FALSE(cleanStep->IsDone());
    house->RemoveDrawingStain(b);
    EXPECT_EQ(house->NumberCurrentStains(), 0);
    EXPECT_TRUE(cleanStep->IsDone());
    // A stain that is not listed, from an empty list, finishes it as well.
    cleanStep->ResetExternal();
    house->RemoveDrawingStain(a);
    EXPECT_TRUE(cleanStep->IsDone());
}

// Two conditions must hold before an item returns: the delay has run out and its place is off
// screen. The cases differ only in the second.
TEST_F(HouseManagerTest, AnItemThatCameHomeStaysHiddenWhileItsPlaceIsOnScreen) {
    struct Case {
        const char* where;
        engine::Vector3 place;
        bool shownAfterDelay;
    } cases[] = {
        {"in view", {0, 1, 5}, false},
        {"behind the camera", {0, 1, -5}, true},
        {"beside the view", {40, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The previous pass left the camera facing the other way, so it is aimed again before the
        // next item is placed.
        Look({0, 1.5f, 0}, {0, 1.5f, 10});
        engine::GameObject* item = engine::GameObject::Create("Item");
        item->transform()->SetPosition(c.place);
        house->TemporaryHideItem(item, 5);
        EXPECT_FALSE(item->activeSelf());
        world.Advance(4.5f);
        EXPECT_FALSE(item->activeSelf()) << "hidden for the whole delay";
        // Now 5.5 s have passed, beyond the delay of 5, so the place on screen alone decides.
        world.Advance(1);
        EXPECT_EQ(item->activeSelf(), c.shownAfterDelay);
        Look({0, 1.5f, 0}, {0, 1.5f, -10});  // the camera looks away
        // For the item behind the camera this turn brings its place into view. It must stay
        // active, because once shown it is not hidden again.
        world.StepFrames(2);
        EXPECT_TRUE(item->activeSelf());
    }
}

TEST_F(HouseManagerTest, TheShippedHouseManagerHoldsEveryPlaceOfTheFamily) {
    auto tpl = world.content().LoadTemplate("templates/family/HouseManager.json");
    ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
    // Read on the template itself: a second manager would not stay in the scene.
    auto* shipped = tpl.value->GetComponent<HouseManager>();
    ASSERT_NE(shipped, nullptr);
    const struct {
        const char* name;
        NpcActionPoint* point;
    } points[] = {
        {"FatherEatingPoint", shipped->FatherEatingPoint.get()},
        {"FatherWatchTVSeat", shipped->FatherWatchTVSeat.get()},
        {"FatherSleepPoint", shipped->FatherSleepPoint.get()},
        {"FatherWorkingPoint", shipped->FatherWorkingPoint.get()},
        {"FatherWavingPoint", shipped->FatherWavingPoint.get()},
        {"FatherChangeClothesPoint", shipped->FatherChangeClothesPoint.get()},
        {"FatherBasketballPoint", shipped->FatherBasketballPoint.get()},
        {"SisterSleepPoint", shipped->SisterSleepPoint.get()},
        {"SisterMirrorStandPoint", shipped->SisterMirrorStandPoint.get()},
        {"SisterWavingPoint", shipped->SisterWavingPoint.get()},
        {"SisterEatingPoint", shipped->SisterEatingPoint.get()},
        {"SisterWatchTVSeat", shipped->SisterWatchTVSeat.get()},
        {"SisterStudySeat", shipped->SisterStudySeat.get()},
        {"SisterPianoPoint", shipped->SisterPianoPoint.get()},
        {"SisterBathroomStandPoint", shipped->SisterBathroomStandPoint.get()},
    };
    // Collects the pointers so that two names wired to the same point show up as a smaller set
    // than the table.
    std::set<const NpcActionPoint*> distinct;
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        // These stop the test at the first broken reference, since the lines after them follow the
        // pointer.
        ASSERT_NE(p.point, nullptr);
        ASSERT_NE(p.point->MainPoint(), nullptr);
        // The object carries the name of its field, which catches two points wired the wrong way
        // round. Renaming either in the template or the class needs the other changed too.
        EXPECT_EQ(p.point->gameObject()->name(), p.name);
        distinct.insert(p.point);
    }
    EXPECT_EQ(distinct.size(), std::size(points)) << "each activity has a place of its own";
    // The sister's old TV seat is her watching seat.
    EXPECT_EQ(shipped->SisterTVSeat.get(), shipped->SisterWatchTVSeat.get());
    ASSERT_NE(shipped->SisterWakeUpPoint.get(), nullptr);
    // Father and sister each need at least four wandering points, with no empty entry among them.
    for (WanderingPoints* set :
         {shipped->FatherWanderingPoint.get(), shipped->SisterWanderingPoint.get()}) {
        ASSERT_NE(set, nullptr);
        EXPECT_GE(set->points.size(), 4u);
        for (const auto& p : set->points)
            EXPECT_NE(p.get(), nullptr);
    }
}

}  // namespace
}  // namespace game
