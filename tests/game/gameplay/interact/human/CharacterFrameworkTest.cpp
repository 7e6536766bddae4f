// The family framework: the activity start rule, the hand-over to and from the graph, the wish
// to wander on, the recorded action, the return to the navigation mesh and a father who leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "game/gameplay/interact/human/NpcBubbleController.h"
#include "tests/game/gameplay/interact/human/FamilyTestSupport.h"

namespace game {
namespace {

using testing::CountingFatherActivity;

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class CharacterFrameworkTest : public testing::FamilyFixture {};

TEST_F(CharacterFrameworkTest, AnActivityWalksToItsPointAndRunsOnArrival) {
    activity->OnStartAction();

    EXPECT_EQ(activity->performed, 0);
    EXPECT_TRUE(activity->IsWalkingToPoint());
    EXPECT_FALSE(father->behaviorAgent->enabled());
    ASSERT_TRUE(RunUntil([&] { return activity->performed > 0; }));

    EXPECT_EQ(activity->performed, 1);
    EXPECT_LT(glm::distance(FatherAt(), point->MainPoint()->position()), 1e-4f);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Eating);
    EXPECT_EQ(father->CurrentActionController(), activity);
}

TEST_F(CharacterFrameworkTest, AnActivityAlreadyRecordedRunsAtOnceWhereverHeIs) {
    father->SetInteractAction(FatherAction::Eating);
    father->CheckCancelCurrentAction();  // a quest cancelled it; the action stays recorded
    EXPECT_EQ(activity->cancelled, 1);
    EXPECT_EQ(father->CurrentActionController(), nullptr);

    activity->OnStartAction();

    EXPECT_EQ(activity->performed, 1);
    EXPECT_FALSE(activity->IsWalkingToPoint());
    EXPECT_LT(glm::distance(FatherAt(), point->MainPoint()->position()), 1e-4f);
    EXPECT_EQ(father->CurrentActionController(), activity);
}

TEST_F(CharacterFrameworkTest, AQuestStartPlacesHimAtOnceOnlyWhenNeitherHeNorThePointIsSeen) {
    // The camera sees the doorway where he stands: he walks.
    activity->StartFromQuest();
    EXPECT_EQ(activity->performed, 0);
    EXPECT_TRUE(activity->IsWalkingToPoint());

    // Looking out of the house (both behind the camera): placed at once.
    father->CheckCancelCurrentAction();
    father->ClearInteraction();
    LookAt({0, 1.5f, 3.9f}, {0, 1.5f, 10});
    activity->StartFromQuest();
    EXPECT_EQ(activity->performed, 1);
    EXPECT_LT(glm::distance(FatherAt(), point->MainPoint()->position()), 1e-4f);
}

TEST_F(CharacterFrameworkTest, APointIsSeenOnlyInsideTheScreenAndInFrontOfTheCamera) {
    LookAt({0, 1.5f, -3.9f}, {0, 1.5f, 10});
    struct Case {
        engine::Vector3 where;
        bool seen;
    };
    const Case cases[] = {
        {{0, 1.5f, 2}, true},       // straight ahead
        {{0, 1.5f, -5}, false},     // behind
        {{0, 1.5f, -3.9f}, false},  // at the lens: depth 0
        {{-4.5f, 0, -2.8f}, false}  // far to the side
    };
    for (const Case& c : cases)
        EXPECT_EQ(houseManager->IsOnScreen(c.where), c.seen) << c.where.x << " " << c.where.z;
}

TEST_F(CharacterFrameworkTest, DoneHandsHimBackToHisGraphFromItsFirstNodeOnTheMesh) {
    activity->OnStartAction();
    ASSERT_TRUE(RunUntil([&] { return activity->performed > 0; }));
    // The seat is off the mesh (raised and beside the point).
    engine::NavMeshHit hit;
    ASSERT_FALSE(engine::NavMesh::SamplePosition(FatherAt(), hit, 0.05f));

    activity->OnDoneAction();
    world.StepFrames(1);

    EXPECT_TRUE(father->behaviorAgent->enabled());
    EXPECT_EQ(father->behaviorAgent->ActiveNodeName(), "Wait");
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_EQ(father->CurrentActionController(), nullptr);
    EXPECT_TRUE(engine::NavMesh::SamplePosition(FatherAt(), hit, 0.05f));
    // And he can walk again.
    father->LMAgent()->GoTo(house.eastCorner);
    EXPECT_TRUE(RunUntil([&] { return Flat(FatherAt(), house.eastCorner) < 0.5f; }));
}

TEST_F(CharacterFrameworkTest, ARecordedActionWithoutAControllerKeepsThePreviousController) {
    father->SetInteractAction(FatherAction::Eating);
    father->SetInteractAction(FatherAction::Sleep);

    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Sleep);
    EXPECT_EQ(father->CurrentActionController(), activity);
}

TEST_F(CharacterFrameworkTest, ChoosingAnActivityStopsTheGraphAndStartsOneOfHisActivities) {
    father->ChooseActivity();
    EXPECT_FALSE(father->behaviorAgent->enabled());
    EXPECT_TRUE(activity->IsWalkingToPoint());
}

TEST_F(CharacterFrameworkTest, HeWandersOnForTheDrawsFrom31To99AndStopsFor0To30) {
    // Draw by draw from the same seeds: the answer is "on" exactly for the draws above 30.
    std::set<int> onFor;
    std::set<int> offFor;
    for (std::uint64_t seed = 1; onFor.size() + offFor.size() < 100 && seed < 100000; ++seed) {
        engine::Random::InitState(seed);
        const int draw = engine::Random::Range(0, 100);
        engine::Random::InitState(seed);
        (father->SetWanderingBehavior() ? onFor : offFor).insert(draw);
    }
    ASSERT_EQ(onFor.size() + offFor.size(), 100u);
    EXPECT_EQ(onFor.size(), 69u);
    EXPECT_EQ(*onFor.begin(), 31);
    EXPECT_EQ(*onFor.rbegin(), 99);
    EXPECT_EQ(offFor.size(), 31u);
    EXPECT_EQ(*offFor.rbegin(), 30);
}

TEST_F(CharacterFrameworkTest, WhenHeLeavesTheHouseEveryHandleToHimReadsEmpty) {
    // An activity of someone else's that points at him, as the sister's graph or an indicator
    // would.
    auto* other = engine::GameObject::Create("Watcher")->AddComponent<CountingFatherActivity>();
    other->npc = father;
    other->Init();
    other->point = point;
    engine::Ref<Father> handle(father);
    activity->OnStartAction();

    engine::Object::Destroy(fatherObject);
    world.StepFrames(2);

    EXPECT_FALSE(handle);
    EXPECT_EQ(other->npc.get(), nullptr);
    EXPECT_EQ(other->father(), nullptr);
    other->OnStartAction();  // nothing to walk: no crash, nothing done
    other->OnDoneAction();
    EXPECT_TRUE(other->CheckCanNotBeSeen());
    EXPECT_EQ(other->performed, 0);
}

TEST_F(CharacterFrameworkTest, TheBubbleShowsTheIconOfItsTypeOrKeepsTheOneItHad) {
    auto* bubbleObject = engine::GameObject::Create("Bubble", fatherObject);
    auto* icon = engine::GameObject::Create("Icon", bubbleObject)->AddComponent<engine::Image>();
    auto* mind = bubbleObject->AddComponent<MindBubble>();
    mind->iconImg = icon;
    auto* bubbles = fatherObject->AddComponent<NpcBubbleController>();
    bubbles->mindBubble = mind;
    world.content().AddFile("rendering/TestIcons.json",
                            R"({"assets": [{"id": "coffee", "type": "Sprite"}]})");
    auto coffee = world.content().Load<engine::SpriteAsset>("rendering/TestIcons.json#coffee");
    ASSERT_TRUE(coffee.ok()) << coffee.ErrorText();
    bubbles->bubbleSprites[BubbleType::Coffee] = coffee.value;

    bubbles->ShowBubble(BubbleType::Coffee);
    EXPECT_TRUE(bubbles->IsShown());
    EXPECT_EQ(icon->spriteAsset(), coffee.value);
    bubbles->HideBubble();
    EXPECT_FALSE(bubbles->IsShown());
    bubbles->ShowBubble(BubbleType::TV);  // no icon for TV
    EXPECT_TRUE(bubbles->IsShown());
    EXPECT_EQ(icon->spriteAsset(), coffee.value);
}

}  // namespace
}  // namespace game
