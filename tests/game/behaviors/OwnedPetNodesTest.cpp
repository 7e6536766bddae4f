// The two nodes the owned pets' graph adds: the quest-kind check and emptying the bowl.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "tests/game/behaviors/GraphTestSupport.h"

namespace game {
namespace {

// A bowl that notes how often it is emptied.
class EmptiedBowl : public engine::Behaviour, public IGraphPetBowl, public IFillable {
public:
    // Starts full, so that a later false shows the emptying took place.
    bool filled = true;
    // Counts calls, because the flag alone could not tell one emptying from two.
    int clears = 0;
    bool IsFilled() const override { return filled; }
    engine::Transform* StandPoint() const override { return transform(); }
    void GetFilled(IContainable*, Callback) override { filled = true; }
    void GetCleared(Callback onComplete) override {
        ++clears;
        filled = false;
        // The callback runs before GetCleared returns, so a node that waits for it can still
        // finish within the same tick.
        if (onComplete) onComplete();
    }
    void Interact(InteractData*) override {}
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }
};

// A bowl the graph can wait on but not empty.
class SealedBowl : public engine::Behaviour, public IGraphPetBowl {
public:
    // Reports itself full but does not implement IFillable, so it counts as a bowl while offering
    // no GetCleared to call.
    bool IsFilled() const override { return true; }
    engine::Transform* StandPoint() const override { return transform(); }
};

LUMORA_REGISTER_COMPONENT(game::EmptiedBowl);
LUMORA_REGISTER_COMPONENT(game::SealedBowl);

class OwnedPetNodesTest : public testing::GraphFixture {};

TEST_F(OwnedPetNodesTest, TheQuestKindCheckComparesTheTwoVariables) {
    struct Case {
        int quest;
        bool expected;
    };
    // The value is compared with "Feed Quest", which holds 1, so only the middle case matches. 0
    // and 2 lie on either side of it, which rules out a mere greater-or-less comparison.
    const Case cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        // Both fields of the condition name blackboard variables; "Feed Quest" is a variable
        // holding the kind to compare with, not the kind itself.
        auto* agent = Run(std::string(R"({"type": "BehaviorGraph", "blackboard": [
            {"name": "Quest", "type": "PetQuestType", "value": )") +
                          std::to_string(c.quest) + R"(},
            {"name": "Feed Quest", "type": "PetQuestType", "value": 1}],
            "root": {"type": "Branch", "condition": {"type": "CheckPetQuestTypeCondition",
                     "Quest": "Quest", "Type": "Feed Quest"},
                     "children": [{"type": "Wait", "seconds": 5}]}})");
        agent->Tick();
        // The condition's answer is read from the branch: when it holds, the 5 second Wait starts
        // and keeps the root running, and otherwise there is no second child to run.
        EXPECT_EQ(agent->root()->IsRunning(), c.expected) << c.quest;
        agent->SetEnabled(false);
    }
}

TEST_F(OwnedPetNodesTest, EmptyingTheBowlClearsItOnceAndSucceeds) {
    auto* bowl = engine::GameObject::Create("Bowl")->AddComponent<EmptiedBowl>();
    auto* agent = Run(R"({"type": "BehaviorGraph", "blackboard": [
        {"name": "PetBowl", "type": "PetBowl"}],
        "root": {"type": "EmptyPetBowlAction", "PetBowl": "PetBowl"}})");
    // The bowl is a live object that the JSON cannot name, so it is put on the blackboard after
    // the graph is built and before its first tick.
    agent->blackboard().SetObject("PetBowl", bowl);
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
    EXPECT_EQ(bowl->clears, 1);
    EXPECT_FALSE(bowl->filled);
}

TEST_F(OwnedPetNodesTest, EmptyingFailsWithoutABowlThatEmpties) {
    auto* sealed = engine::GameObject::Create("Sealed")->AddComponent<SealedBowl>();
    // The casts give both list elements one type, which the loop needs to deduce its list. The two
    // cases are no bowl at all and a bowl that cannot be emptied.
    for (engine::Object* given :
         {static_cast<engine::Object*>(nullptr), static_cast<engine::Object*>(sealed)}) {
        auto* agent = Run(R"({"type": "BehaviorGraph", "blackboard": [
            {"name": "PetBowl", "type": "PetBowl"}],
            "root": {"type": "EmptyPetBowlAction", "PetBowl": "PetBowl"}})");
        agent->blackboard().SetObject("PetBowl", given);
        agent->Tick();
        EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Failure);
        // Switches this case's agent off before the next one joins the same world.
        agent->SetEnabled(false);
    }
}

}  // namespace
}  // namespace game
