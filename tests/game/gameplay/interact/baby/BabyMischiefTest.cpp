// The baby's mischief runs: five visits a run, the first of all to the nearest spot, and the
// clean-up completing only the mischief quest that is running, once the run is over, and once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyMischief.h"
#include "game/gameplay/interact/human/baby/BabyMischiefPoint.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/utils/PhysicAgent.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

// Runs the mischief against a real quest runner and watches the messages the quest fixture
// collects. A quest start call begins a run, in which the baby visits spots that TravelPoints
// records; CheckDoneRemainSteps then tries to finish the clean-up step and the quest of that run.
// It must hold back while the run goes on or the house still counts a stain. SetUp makes both a
// drawing and a pee quest, so the tests can tell whether the right one was completed.
class BabyMischiefTest : public testing::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        baby = engine::GameObject::Create("Baby")->AddComponent<Baby>();
        mischief = engine::GameObject::Create("Mischief")->AddComponent<BabyMischief>();
        mischief->baby = baby;
        clean = Step("clean all drawings");
        drawing = Quest("Drawing", {{Step("draw")}});
        pee = Quest("Pee", {{Step("pee")}});
        mischief->babyDrawingQuest = drawing;
        mischief->babyPeeAroundQuest = pee;
        mischief->cleanAllDrawingStainStep = clean;
    }

    BabyMischiefPoint* Spot(float x) {
        auto* go = engine::GameObject::Create("Spot");
        // The baby starts at the origin, so x is also the spot's distance from it.
        go->transform()->SetPosition({x, 0, 0});
        return go->AddComponent<BabyMischiefPoint>();
    }
    // Sixty frames make a second; a fraction of a frame is cut off.
    void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60)); }

    Baby* baby = nullptr;
    BabyMischief* mischief = nullptr;
    QuestStepConfig* clean = nullptr;
    QuestConfig* drawing = nullptr;
    QuestConfig* pee = nullptr;
};

TEST_F(BabyMischiefTest, ARunVisitsFiveSpotsStartingAtTheNearest) {
    Spot(5);
    // Made between the two farther ones, so that neither the first nor the last spot created can
    // pass for the nearest.
    BabyMischiefPoint* nearest = Spot(1);
    Spot(3);
    mischief->OnQuestPeeAroundStart();
    // Five visits with three spots means that spots come up again. The further 10 seconds below
    // show that the run has stopped at five, not merely reached it.
    Seconds(25);
    ASSERT_EQ(mischief->TravelPoints().size(), 5u);
    EXPECT_EQ(mischief->TravelPoints()[0], nearest);
    Seconds(10);
    EXPECT_EQ(mischief->TravelPoints().size(), 5u);
}

TEST_F(BabyMischiefTest, TheBabyCrawlsWithItsBodyHeldStillThoughADropLeftItFalling) {
    auto* body = baby->gameObject()->AddComponent<engine::Rigidbody>();
    // The state a drop leaves behind: a body that falls under gravity and would fight the crawl.
    body->SetIsKinematic(false);
    baby->SetPhysicAgent(baby->gameObject()->AddComponent<PhysicAgent>());
    Spot(1);
    mischief->OnQuestDrawPaintStart();
    // Checked without stepping a frame, so the start call itself has to hold the body.
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(BabyMischiefTest, TheCleanUpCompletesAndRemovesOnlyTheQuestThatRuns) {
    runner->AddQuest(drawing);
    runner->AddQuest(pee);
    world.StepFrames(1);
    // Both quests are in the runner; starting the drawing run is what makes Drawing the one to
    // complete.
    mischief->OnQuestDrawPaintStart();
    // Ends the run at once, since a clean-up during a run would be put off.
    mischief->CancelMischief();
    // Throws away the messages so far, so that the list read below holds just those of the
    // clean-up.
    Take();
    mischief->CheckDoneRemainSteps();
    EXPECT_TRUE(clean->IsDone());
    const std::vector<std::string> said = Take();
    EXPECT_NE(std::find(said.begin(), said.end(), "questCompleted Drawing"), said.end());
    EXPECT_EQ(std::find(said.begin(), said.end(), "questCompleted Pee"), said.end());
    // Completed outside any step's handling, it still leaves the list of quests shown.
    EXPECT_FALSE(runner->CheckQuestStillExist(drawing));
    EXPECT_TRUE(runner->CheckQuestStillExist(pee));
}

TEST_F(BabyMischiefTest, ADrawingStillOnTheWallKeepsTheCleanUpOpen) {
    auto* house = engine::GameObject::Create("House")->AddComponent<HouseManager>();
    auto* stainGo = engine::GameObject::Create("Drawing");
    // One stain in the house's count is enough to keep the step open, although the run itself is
    // over.
    house->AddDrawingStain(stainGo->AddComponent<Stain>());
    runner->AddQuest(drawing);
    mischief->OnQuestDrawPaintStart();
    mischief->CancelMischief();
    mischief->CheckDoneRemainSteps();
    EXPECT_FALSE(clean->IsDone());
}

TEST_F(BabyMischiefTest, ACleanUpDuringARunWaitsForTheRunToEndThenCompletesByItself) {
    auto* house = engine::GameObject::Create("House")->AddComponent<HouseManager>();
    Spot(1);
    Spot(2);
    runner->AddQuest(drawing);
    world.StepFrames(1);
    mischief->OnQuestDrawPaintStart();
    // Long enough to be in the middle of the run. No stain prefabs are set here, so the baby
    // leaves nothing on the wall and the house counts zero.
    Seconds(6);
    // The wall is clean between two drawings: the baby has more spots to visit.
    ASSERT_TRUE(mischief->IsRunning());
    ASSERT_EQ(house->NumberCurrentStains(), 0);
    // Asked too early: the step stays open, but the request has to take effect later without
    // another call.
    mischief->CheckDoneRemainSteps();
    EXPECT_FALSE(clean->IsDone());
    Take();
    Seconds(25);
    EXPECT_FALSE(mischief->IsRunning());
    EXPECT_TRUE(clean->IsDone());
    const std::vector<std::string> said = Take();
    // Counted rather than searched for, since both the early request and the end of the run could
    // complete the quest.
    EXPECT_EQ(std::count(said.begin(), said.end(), "questCompleted Drawing"), 1);
}

TEST_F(BabyMischiefTest, AQuestEndedByTheCleanUpStepItselfIsCompletedOnce) {
    // The clean-up step is also the quest's only step, so marking it can complete the quest
    // through the runner as well as through the mischief. The two ways together must give one
    // message.
    QuestConfig* ending = Quest("Ending", {{clean}});
    mischief->babyDrawingQuest = ending;
    runner->AddQuest(ending);
    world.StepFrames(1);
    mischief->OnQuestDrawPaintStart();
    mischief->CancelMischief();
    Take();
    mischief->CheckDoneRemainSteps();
    // Gives a late second completion a frame to show up before the messages are counted.
    world.StepFrames(1);
    const std::vector<std::string> said = Take();
    EXPECT_EQ(std::count(said.begin(), said.end(), "questCompleted Ending"), 1);
}

TEST_F(BabyMischiefTest, TheMischiefRidesOnTheBabyAndItsDrawingsFaceTheWayTheSpotFaces) {
    auto* stainGo = engine::GameObject::Create("Scribble");
    // The prefab is a live object in the scene, so it is put far off and later taken out of the
    // stains found.
    stainGo->transform()->SetPosition({50, 0, 0});
    Stain* prefab = stainGo->AddComponent<Stain>();
    mischief->stainPrefabs = {prefab};
    auto* point = engine::GameObject::Create("DrawingPoint", mischief->gameObject());
    // A child of the mischief, which is itself moved under the baby when the run starts, so this
    // offset turns and travels with the baby.
    point->transform()->SetLocalPosition({0, 0.3f, 0.3f});
    mischief->drawingPoint = point->transform();
    BabyMischiefPoint* spot = Spot(2);
    // A turn of 90 degrees about y takes +z to +x, so the point's 0.3 forward becomes 0.3 in x, as
    // checked at the end.
    spot->transform()->SetEulerAngles({0, 90, 0});
    mischief->OnQuestDrawPaintStart();
    EXPECT_EQ(mischief->transform()->parent(), baby->transform());
    // Enough for the first drawing and too short for a second, so exactly one is left once the
    // prefab is erased.
    Seconds(3);
    std::vector<Stain*> drawn = engine::Object::FindObjectsOfType<Stain>();
    std::erase(drawn, prefab);
    ASSERT_EQ(drawn.size(), 1u);
    // A step toward +x from the baby, which has turned that way.
    const engine::Vector3 at = drawn[0]->transform()->position();
    EXPECT_NEAR(at.x, baby->transform()->position().x + 0.3f, 1e-3f);
    EXPECT_NEAR(at.y, 0.3f, 1e-3f);
}

}  // namespace
}  // namespace game
