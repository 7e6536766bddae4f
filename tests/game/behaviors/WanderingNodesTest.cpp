// The nodes of the family's wandering graph: a random point of the set, the walk there, the
// wish to wander on, and the hand-over to the character.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/gameplay/misc/WanderingPoints.h"
#include "tests/game/behaviors/GraphTestSupport.h"

namespace game {
namespace {

// Counts the hand-overs and still calls the base method, so the real effect on the graph can be
// checked as well.
class StandInNpc : public BaseNPC {
public:
    CharacterAnimationBase* NpcAnimation() override { return nullptr; }
    void ChooseActivity() override {
        ++choices;
        BaseNPC::ChooseActivity();
    }
    int choices = 0;
};

LUMORA_REGISTER_COMPONENT(game::StandInNpc);

// Each round picks a point, walks there and lets the character decide whether to go on. The
// inverted Branch runs its child when Continue is false, so ChooseActivity is reached only once
// the wish to wander has gone.
const char* kWander = R"({"type": "BehaviorGraph",
    "blackboard": [{"name": "Agent", "type": "LMNavMeshAgent", "self": true},
                   {"name": "Self", "type": "StandInNpc", "self": true},
                   {"name": "Wandering Points", "type": "WanderingPoints"},
                   {"name": "Target", "type": "Vector3"},
                   {"name": "Continue", "type": "bool", "value": true}],
    "root": {"type": "Repeat", "children": [
      {"type": "GetRandomWanderingPointAction", "WanderingPoints": "Wandering Points",
       "Position": "Target"},
      {"type": "AgentGoToAction", "Agent": "Agent", "Position": "Target"},
      {"type": "SetWanderingStatusAction", "ContinueWandering": "Continue", "BaseNPC": "Self"},
      {"type": "Branch", "invert": true,
       "condition": {"type": "BlackboardFlagCondition", "Flag": "Continue"},
       "children": [{"type": "NPCChooseActivityAction", "NPC": "Self"}]}]}})";

// Lets the graph branch directly on a bool variable. Bind ties flag_ to the variable named under
// "Flag", and IsTrue reads its current value.
class BlackboardFlagCondition : public engine::BehaviorCondition {
public:
    void Bind(engine::NodeBinder& b) override { b("Flag", flag_); }
    bool IsTrue() override { return flag_.Get(); }

private:
    engine::BlackboardValue<bool> flag_;
};

LUMORA_REGISTER_CONDITION(game::BlackboardFlagCondition, "Flag", "[Flag]", "Conditions");

class WanderingNodesTest : public testing::GraphFixture {
protected:
    void SetUp() override {
        house = engine::testing::TestHouse::Build();
        auto* set = engine::GameObject::Create("Points")->AddComponent<WanderingPoints>();
        for (const engine::Vector3& p : {house.westCorner, house.eastCorner}) {
            auto* point = engine::GameObject::Create("Point");
            point->transform()->SetPosition(p);
            set->points.emplace_back(point->transform());
        }
        points = set;
        walker = engine::GameObject::Create("Father");
        // The walker starts in the doorway and the two points lie in the corners, so it has to
        // walk to reach its target.
        walker->transform()->SetPosition(house.doorway);
        auto* agent = walker->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(0.3f);
        // Must stay below the 0.3 that the test counts as an arrival, or a walk could end without
        // being counted.
        agent->SetStoppingDistance(0.2f);
        walker->AddComponent<LMNavMeshAgent>();
        npc = walker->AddComponent<StandInNpc>();
    }

    engine::testing::TestHouse house;
    WanderingPoints* points = nullptr;
    engine::GameObject* walker = nullptr;
    StandInNpc* npc = nullptr;
};

TEST_F(WanderingNodesTest, TheCharacterWalksToRandomPointsAndHandsOverWhenItStopsWandering) {
    engine::BehaviorGraphAgent* graph = Run(kWander, walker);
    // The name constant has to match the "Wandering Points" variable in kWander, and the set must
    // be there before the first frame picks a point.
    graph->blackboard().SetObject(BaseNPC::WanderingPointsName, points);
    npc->behaviorAgent = graph;

    int arrivals = 0;
    // Gives up after 60 * 120 = 7200 frames, so a character that never stops wandering fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 60 * 120 && npc->choices == 0; ++frame) {
        // Read before the step, because the step may finish the walk and already choose the next
        // target.
        const engine::Vector3 target =
            std::get<engine::Vector3>(graph->blackboard().Find("Target")->value);
        world.StepFrames(1);
        const engine::Vector3 at = walker->transform()->position();
        // Height is left out of the distance. A frame spent near the target counts each time, so
        // arrivals is not a number of walks and is only compared with zero.
        if (std::hypot(at.x - target.x, at.z - target.z) < 0.3f) ++arrivals;
    }

    EXPECT_GT(arrivals, 0);
    ASSERT_EQ(npc->choices, 1);
    EXPECT_FALSE(graph->enabled());  // the activity has the character now
}

TEST_F(WanderingNodesTest, WithoutAPointSetTheWalkFailsInsteadOfGoingNowhere) {
    // Nothing fills Set, so the node finds no points and must fail on the first tick.
    engine::BehaviorGraphAgent* graph = Run(
        R"({"type": "BehaviorGraph", "blackboard": [{"name": "Set", "type": "WanderingPoints"},
            {"name": "Target", "type": "Vector3"}], "root": {"type":
            "GetRandomWanderingPointAction", "WanderingPoints": "Set", "Position": "Target"}})",
        walker);
    graph->Tick();
    EXPECT_EQ(RootStatus(graph), engine::NodeStatus::Failure);
}

}  // namespace
}  // namespace game
