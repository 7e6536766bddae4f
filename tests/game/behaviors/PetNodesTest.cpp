// The pet nodes against stand-in pets, beds, bowls and corners.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/behaviors/event/StartPetQuestEvent.h"
#include "game/data/Provider.h"
#include "tests/game/behaviors/GraphTestSupport.h"

namespace game {
namespace {

// The tests set the public fields and the nodes read them back through the two pet interfaces, so
// a need can change between two ticks.
class StandInPet : public engine::Behaviour, public IGraphPet, public IGraphHousePet {
public:
    PetType type = PetType::Dog;
    bool hungry = false;
    bool needToilet = false;
    bool answering = false;
    int eats = 0;

    PetType Type() const override { return type; }
    bool IsHungry() const override { return hungry; }
    bool NeedToilet() const override { return needToilet; }
    bool IsAnsweringNatureCall() const override { return answering; }
    // Raises the flag and leaves it raised, so a test ends the nature call by setting answering to
    // false itself.
    void AnswerNatureCall() override { answering = true; }
    void GoToEat() override { ++eats; }
    LMNavMeshAgent* PetAgent() const override { return nullptr; }
};

class StandInBowl : public engine::Behaviour, public IGraphPetBowl {
public:
    bool filled = false;
    bool IsFilled() const override { return filled; }
    engine::Transform* StandPoint() const override { return transform(); }
};

class StandInBed : public engine::Behaviour, public IGraphPetBed {
public:
    bool clean = false;
    bool IsClean() const override { return clean; }
    engine::Transform* LiePoint() const override { return transform(); }
    engine::Transform* WaitPoint() const override { return transform(); }
};

LUMORA_REGISTER_COMPONENT(game::StandInPet);
LUMORA_REGISTER_COMPONENT(game::StandInBowl);
LUMORA_REGISTER_COMPONENT(game::StandInBed);

// The corners the pet nodes find through the provider while a test runs.
class StandInCorners : public IPetCorners {
public:
    // Returns a reference to the pointer, so SetUp and TearDown can assign through it. It starts
    // out null.
    static StandInCorners*& Current() {
        static StandInCorners* current = nullptr;
        return current;
    }
    // A kind without an entry gives null, the "no corner" case. Otherwise the pointer leads into
    // the map and holds until that entry is erased or the map is destroyed.
    const PetCornerRecord* FindCorner(PetType type) const override {
        auto it = records.find(type);
        return it == records.end() ? nullptr : &it->second;
    }
    std::map<PetType, PetCornerRecord> records;
};

// The variable exists so that Install runs during static initialisation. No fixture exists at that
// point, so the lambda asks Current() when it is called instead of capturing a fixture's corners.
[[maybe_unused]] const bool installed =
    Provider<IPetCorners>::Install([]() -> IPetCorners* { return StandInCorners::Current(); });

class PetNodesTest : public testing::GraphFixture {
protected:
    void SetUp() override {
        StandInCorners::Current() = &corners;
        petObject = engine::GameObject::Create("Dog");
        pet = petObject->AddComponent<StandInPet>();
        bowl = engine::GameObject::Create("Bowl")->AddComponent<StandInBowl>();
        bowl->transform()->SetPosition({2, 0, 3});
    }
    // The corners are a member of the fixture and die with it, so without this reset Current()
    // would be left dangling.
    void TearDown() override { StandInCorners::Current() = nullptr; }

    // Splices the graph together as text: blackboard is a comma-separated list of entries without
    // the brackets, and root is one node object. No test sets Pet by hand; they rely on "self":
    // true to fill it from petObject.
    engine::BehaviorGraphAgent* RunOnPet(const std::string& blackboard, const std::string& root) {
        return Run(R"({"type": "BehaviorGraph", "blackboard": [)" + blackboard +
                       "], \"root\": " + root + "}",
                   petObject);
    }

    StandInCorners corners;
    engine::GameObject* petObject = nullptr;
    StandInPet* pet = nullptr;
    StandInBowl* bowl = nullptr;
};

// Bowl, Stand and StandAt are given no value here, so what the tests find in them afterwards was
// put there by the node.
const char* kBowlBoard = R"({"name": "Pet", "type": "StandInPet", "self": true},
    {"name": "Bowl", "type": "StandInBowl"}, {"name": "Stand", "type": "point"},
    {"name": "StandAt", "type": "Vector3"})";
const char* kGetBowl = R"({"type": "GetPetBowlAction", "Pet": "Pet", "PetBowl": "Bowl",
    "StandPoint": "Stand", "StandPosition": "StandAt"})";

TEST_F(PetNodesTest, GetPetBowlFailsWithoutAReadWhenThePetHasNoCornerOrTheCornerNoBowl) {
    auto* agent = RunOnPet(kBowlBoard, kGetBowl);
    agent->Tick();
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Failure);  // no record for the dog

    corners.records[PetType::Dog] = PetCornerRecord{};  // a corner without a bowl
    // The tree has already ended, so it is restarted to meet the new record. FindCorner now
    // returns a record, and the failure has to come from its missing bowl.
    agent->Restart();
    agent->Tick();
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Failure);
    EXPECT_EQ(agent->blackboard().GetObject<StandInBowl>("Bowl"), nullptr);
}

TEST_F(PetNodesTest, GetPetBowlGivesTheBowlAndWhereToStand) {
    corners.records[PetType::Dog].bowl = bowl;
    auto* agent = RunOnPet(kBowlBoard, kGetBowl);
    agent->Tick();
    agent->Tick();

    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
    EXPECT_EQ(agent->blackboard().GetObject<StandInBowl>("Bowl"), bowl);
    EXPECT_EQ(agent->blackboard().GetObject<engine::Transform>("Stand"), bowl->transform());
    EXPECT_EQ(std::get<engine::Vector3>(agent->blackboard().Find("StandAt")->value),
              engine::Vector3(2, 0, 3));
}

TEST_F(PetNodesTest, AFilledBowlEndsTheWaitOnItsFirstUpdate) {
    bowl->filled = true;
    auto* agent = RunOnPet(R"({"name": "Bowl", "type": "StandInBowl"})",
                           R"({"type": "WaitForPetBowlFilledAction", "PetBowl": "Bowl"})");
    // This entry is not marked as self, so the bowl is put in by hand before the first tick.
    agent->blackboard().SetObject("Bowl", bowl);
    agent->Tick();
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
}

TEST_F(PetNodesTest, APetThatNeedsNoToiletFailsTheNatureCallAtOnce) {
    auto* agent = RunOnPet(R"({"name": "Pet", "type": "StandInPet", "self": true})",
                           R"({"type": "PetAnswerNatureCallAction", "Pet": "Pet"})");
    // One tick is enough, because the node refuses as it starts. AnswerNatureCall must not have
    // been reached, which the answering flag shows.
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Failure);
    EXPECT_FALSE(pet->answering);

    pet->needToilet = true;
    agent->Tick();  // the tree starts again
    EXPECT_TRUE(pet->answering);
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Running);
    // needToilet stays true, so the success that follows comes from answering going back to false,
    // not from the need going away.
    pet->answering = false;
    agent->Tick();
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
}

TEST_F(PetNodesTest, ConditionsBranchOnThePetsKindAndNeeds) {
    struct Case {
        const char* condition;
        bool hungry;
        bool expected;
    };
    // The last row makes the pet hungry while needToilet stays false, so a condition that read the
    // wrong need would be caught. The first row matches Kind against the pet's default type.
    const Case cases[] = {
        {R"({"type": "CheckPetOfTypeCondition", "Pet": "Pet", "Type": "Kind"})", false, true},
        {R"({"type": "IsPetHungryCondition", "Pet": "Pet"})", true, true},
        {R"({"type": "IsPetHungryCondition", "Pet": "Pet"})", false, false},
        {R"({"type": "IsPetNeedToiletCondition", "Pet": "Pet"})", true, false},
    };
    for (const Case& c : cases) {
        pet->hungry = c.hungry;
        // The five-second Wait makes the condition visible. If it holds, the child is still
        // waiting after one tick and the root is running; if not, the child is skipped and the
        // root has already ended.
        auto* agent = RunOnPet(
            R"({"name": "Pet", "type": "StandInPet", "self": true},
               {"name": "Kind", "type": "PetType", "value": 1})",
            std::string(R"({"type": "Branch", "condition": )") + c.condition +
                R"(, "children": [{"type": "Wait", "seconds": 5}]})");
        agent->Tick();
        EXPECT_EQ(agent->root()->IsRunning(), c.expected) << c.condition;
        // The next row starts another graph on the same pet, so this one, perhaps still in its
        // wait, is switched off first.
        agent->SetEnabled(false);
    }
}

TEST_F(PetNodesTest, AStartPetQuestMessageWritesOnlyTheVariablesOfItsKinds) {
    world.content().AddFile("graphs/PetQuest.json", R"({"type": "StartPetQuestEvent"})");
    // Loaded by the path the graph also names, so the test sends on the same channel the node
    // listens to, as the listener count confirms.
    auto* channel = world.content().Load<StartPetQuestEvent>("graphs/PetQuest.json").value.get();
    // Quest is declared as a plain int although the message carries a PetQuestType. The kinds
    // differ, so its 7 must survive while Kind is written.
    auto* agent = RunOnPet(R"({"name": "Kind", "type": "PetType"},
                              {"name": "Quest", "type": "int", "value": 7})",
                           R"({"type": "WaitForEvent", "channel": {"asset":
                               "graphs/PetQuest.json"}, "variables": ["Kind", "Quest"]})");
    agent->Tick();
    ASSERT_EQ(channel->ListenerCount(), 1u);

    channel->SendEventMessage(PetType::Cat, PetQuestType::Feed);
    agent->Tick();

    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
    EXPECT_EQ(std::get<int>(agent->blackboard().Find("Kind")->value),
              static_cast<int>(PetType::Cat));
    EXPECT_EQ(std::get<int>(agent->blackboard().Find("Quest")->value), 7);  // not a quest type
    EXPECT_EQ(channel->ListenerCount(), 0u);  // the node stopped listening as it ended
}

TEST_F(PetNodesTest, TheResetNodeClearsTheQuestVariable) {
    auto* agent = RunOnPet(R"({"name": "Quest", "type": "PetQuestType", "value": 2})",
                           R"({"type": "ResetPetActiveQuestAction", "Quest": "Quest"})");
    agent->Tick();
    agent->Tick();
    EXPECT_EQ(std::get<int>(agent->blackboard().Find("Quest")->value), 0);
}

}  // namespace
}  // namespace game
