// The shipped father and sister: their templates wired, wandering the test house under the
// family's graph, and the activities the quests ask for.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/human/father/FatherEatingController.h"
#include "game/gameplay/interact/human/father/FatherEatingInteractable.h"
#include "game/gameplay/interact/human/father/FatherWatchTVController.h"
#include "game/gameplay/interact/human/sister/Sister.h"
#include "game/gameplay/interact/human/sister/SisterPianoController.h"
#include "game/gameplay/interact/human/sister/SisterSleepController.h"
#include "game/gameplay/interact/human/sister/SisterStudyController.h"
#include "game/level/LevelNPCData.h"
#include "tests/game/gameplay/interact/human/FamilyTestSupport.h"

namespace game {
namespace {

// Places the shipped father and sister templates in the test house and drives their activities by
// the calls a quest or another activity makes. The seats and stands set here all share one point,
// so a test knows where a character must end up. Each behaviour test starts an activity, moves the
// world's clock on, and reads back the current action and the controller's own state. A finished
// activity leaves the action at None, and for the father the tests also expect his behaviour agent
// to run again.
class FamilyActivitiesTest : public testing::FamilyFixture {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // The lines below build on the house, houseManager and point of the base fixture, so its
        // set-up goes first. The fixture's own father is then dropped, which leaves the father a
        // test places as the one it works with.
        FamilyFixture::SetUp();
        DropTestFather();
        SharedWandering({house.eastCorner, house.doorway});
        houseManager->FatherEatingPoint = point;
        houseManager->FatherWatchTVSeat = point;
        houseManager->SisterStudySeat = point;
        houseManager->SisterPianoPoint = point;
        houseManager->SisterSleepPoint = point;
    }
};

TEST_F(FamilyActivitiesTest, TheTemplatesAreWiredToTheirActivitiesAndTheirGraph) {
    engine::GameObject* fatherRoot = Place("templates/characters/Father.json");
    engine::GameObject* sisterRoot = Place("templates/characters/Sister.json");
    ASSERT_NE(fatherRoot, nullptr);
    ASSERT_NE(sisterRoot, nullptr);

    auto* dad = fatherRoot->GetComponent<Father>();
    ASSERT_NE(dad, nullptr);
    EXPECT_NE(dad->Animation.get(), nullptr);
    EXPECT_NE(dad->LMAgent(), nullptr);
    ASSERT_NE(dad->behaviorAgent.get(), nullptr);
    EXPECT_NE(dad->behaviorAgent->root(), nullptr);
    // These counts pin the wiring of the template: an activity added to or removed from
    // Father.json has to change them too. The random activities are a smaller set, 3 against 7,
    // because he does not take up every action by himself.
    EXPECT_EQ(dad->interactActionControllers.size(), 7u);
    EXPECT_EQ(dad->randomActivities.size(), 3u);
    // Each controller must point back to this very father. A controller wired to nobody, or to
    // another character, would set and clear its action on the wrong one.
    for (const auto& [action, controller] : dad->interactActionControllers) {
        ASSERT_NE(controller.get(), nullptr) << engine::NameOf(action);
        EXPECT_EQ(controller->npc.get(), dad);
    }
    auto* eating = Activity<FatherEatingController>(fatherRoot, "EatingActivity");
    ASSERT_NE(eating, nullptr);
    // The controller holds its hand-in by a base type, so the cast also proves that the template
    // wired the father's own eating hand-in and not some other kind.
    auto* handIn = dynamic_cast<FatherEatingInteractable*>(eating->interactable.get());
    ASSERT_NE(handIn, nullptr);
    EXPECT_EQ(handIn->eatingController.get(), eating);
    EXPECT_FALSE(handIn->gameObject()->activeSelf());

    auto* girl = sisterRoot->GetComponent<Sister>();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->interactActionControllers.size(), 8u);
    EXPECT_EQ(girl->randomActivities.size(), 3u);
    ASSERT_NE(girl->SleepController.get(), nullptr);
    EXPECT_EQ(girl->SleepController->sister(), girl);
    for (const auto& [action, controller] : girl->interactActionControllers) {
        ASSERT_NE(controller.get(), nullptr) << engine::NameOf(action);
        EXPECT_EQ(controller->npc.get(), girl);
    }

    // Both wear their outfit, and their hand-ins wait hidden until an activity shows them.
    EXPECT_NE(dad->skinController.get(), nullptr);
    EXPECT_NE(girl->skinController.get(), nullptr);
    for (engine::GameObject* root : {fatherRoot, sisterRoot}) {
        // The hand-ins are inactive at this point, so the search has to take in inactive children.
        // Otherwise the loop would find nothing and pass without checking anything.
        for (auto* handIn : root->GetComponentsInChildren<BasicInteractable>(true))
            EXPECT_FALSE(handIn->gameObject()->activeSelf()) << handIn->gameObject()->name();
    }
}

TEST_F(FamilyActivitiesTest, TheFatherWandersBetweenHisPointsAndThenTakesUpAnActivity) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    // With the random activities cut down to TV before Init, the one he takes up is known in
    // advance and the test does not hang on chance.
    dad->randomActivities.clear();
    auto* watch = Activity<FatherWatchTVController>(root, "WatchTVActivity");
    dad->randomActivities[FatherAction::WatchTV] = watch;
    dad->Init();

    bool walked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The walk is over by the time RunUntil returns, so the condition itself remembers
            // whether the walking node was ever active. Checking the node afterwards would miss
            // it.
            walked = walked || dad->behaviorAgent->ActiveNodeName() == "Agent Go To";
            return dad->CurrentBehaviorAction() == FatherAction::WatchTV;
        },
        600));
    EXPECT_TRUE(walked);
    EXPECT_TRUE(watch->IsWatching());
    EXPECT_FALSE(dad->behaviorAgent->enabled());
    // 15 s of TV and he wanders again.
    world.Advance(16);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_TRUE(dad->behaviorAgent->enabled());
}

TEST_F(FamilyActivitiesTest, BreakfastWaitsForTheDishThenHeEatsAndGetsUpFromTheTable) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* eating = Activity<FatherEatingController>(root, "EatingActivity");

    // No action was recorded beforehand, so he walks to the table first, and the action turns to
    // Eating only when he gets there. That is why the test runs until it changes.
    eating->OnStartAction();
    ASSERT_TRUE(RunUntil([&] { return dad->CurrentBehaviorAction() == FatherAction::Eating; }));
    EXPECT_TRUE(eating->interactable->gameObject()->activeSelf());  // waiting for the dish
    world.Advance(60);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::Eating);  // he waits as long as it takes

    // Called directly in place of handing in a dish. It ends the open wait, hides the hand-in and
    // starts the timed part, which runs for kEatingSeconds.
    eating->StartEating();
    EXPECT_TRUE(eating->IsEating());
    EXPECT_FALSE(eating->interactable->gameObject()->activeSelf());
    world.Advance(FatherEatingController::kEatingSeconds + 1);

    EXPECT_FALSE(eating->IsEating());
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_TRUE(dad->behaviorAgent->enabled());
}

TEST_F(FamilyActivitiesTest, ATVQuestKeepsHimWatchingUntilItCompletesThen15SecondsMore) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* watch = Activity<FatherWatchTVController>(root, "WatchTVActivity");
    // Being unseen decides how he gets to the seat: with the player looking away he is put there
    // at once, so the action can be checked on the next line without running the world.
    LookAway();

    watch->OnQuestStart();  // unseen: on the seat at once
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::WatchTV);
    // Well past the 15 seconds that end watching on his own, so this shows that the limit does not
    // count while the quest is open.
    world.Advance(40);
    EXPECT_TRUE(watch->IsWatching());
    watch->OnQuestComplete();
    // The 15 seconds count from the completion, not from the start: at 14 he still watches, and 2
    // more make 16, when he has stopped.
    world.Advance(14);
    EXPECT_TRUE(watch->IsWatching());
    world.Advance(2);
    EXPECT_FALSE(watch->IsWatching());
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FamilyActivitiesTest, TheSisterStudiesAsLongAsTheTeachingLastsThen15SecondsMore) {
    engine::GameObject* root = Place("templates/characters/Sister.json");
    auto* girl = root->GetComponent<Sister>();
    girl->Init(LevelNPCData{});
    auto* study = Activity<SisterStudyController>(root, "StudyActivity");
    LookAway();

    study->OnQuestStart();
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::Study);
    // The position is compared before any time passes, so she must have been placed on the seat
    // and cannot have walked there.
    EXPECT_LT(glm::distance(root->transform()->position(), point->MainPoint()->position()), 1e-4f);
    world.Advance(60);
    EXPECT_TRUE(study->IsStudying());
    study->OnQuestComplete();
    // One second past the 15 that follow the teaching; the 60 seconds she has already studied do
    // not shorten them.
    world.Advance(16);
    EXPECT_FALSE(study->IsStudying());
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::None);
}

TEST_F(FamilyActivitiesTest, ThePianoIsHeardOnlyWhileTheActivityRunsEvenWhenItIsCancelled) {
    engine::GameObject* root = Place("templates/characters/Sister.json");
    auto* girl = root->GetComponent<Sister>();
    girl->Init(LevelNPCData{});
    auto* piano = Activity<SisterPianoController>(root, "PianoActivity");
    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_NE(hub, nullptr);
    int finished = 0;
    piano->onFinishPlay.AddListener(this, [&] { ++finished; });

    // Recording the action before OnStartAction makes the controller skip the walk. Without this
    // line she would first have to reach the piano, and the checks right below would fail.
    girl->SetInteractAction(SisterAction::Piano);
    piano->OnStartAction();  // recorded: at the piano at once
    EXPECT_TRUE(piano->IsListening());
    EXPECT_TRUE(piano->IsWaiting());
    // The hub's event carries whether the player is playing: true ends her waiting, false ends the
    // activity and raises onFinishPlay.
    hub->OnPlayPiano.Invoke(true);
    EXPECT_FALSE(piano->IsWaiting());
    world.Advance(30);  // she stays while the player plays
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::Piano);
    hub->OnPlayPiano.Invoke(false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(piano->IsListening());
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::None);

    // Cancelled by another activity: she no longer hears the piano.
    girl->SetInteractAction(SisterAction::Piano);
    piano->OnStartAction();
    ASSERT_TRUE(piano->IsListening());
    girl->CheckCancelCurrentAction();
    EXPECT_FALSE(piano->IsListening());
    // The same event that finished the first run must now do nothing. The count stays at 1, which
    // shows that the cancel stopped her listening and did not itself count as a finish.
    hub->OnPlayPiano.Invoke(false);
    EXPECT_EQ(finished, 1);
}

TEST_F(FamilyActivitiesTest, ALevelStartsHerAsleepUntilThatLevelIsLoggedAsSleptThrough) {
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // The manager is switched off and given fresh data, so that neither its own running nor
    // anything stored earlier can decide whether she sleeps.
    gm->SetEnabled(false);
    gm->data = GameData{};
    LevelNPCData asleep;
    asleep.sisterInitAction = SisterAction::Sleep;

    engine::GameObject* first = Place("templates/characters/Sister.json");
    first->GetComponent<Sister>()->Init(asleep);
    EXPECT_EQ(first->GetComponent<Sister>()->CurrentBehaviorAction(), SisterAction::Sleep);
    // The log has to outlast this sister, since the one placed next must find it.
    first->GetComponent<Sister>()->SleepController->LogSisterSleepStatusAtThisLevel();

    // She is set up from the same level data as the first, which still asks for sleep. The logged
    // status is what differs, so it alone makes her start with None.
    engine::GameObject* second = Place("templates/characters/Sister.json");
    second->GetComponent<Sister>()->Init(asleep);
    EXPECT_EQ(second->GetComponent<Sister>()->CurrentBehaviorAction(), SisterAction::None);
}

}  // namespace
}  // namespace game
