/*
 * Loads small behavior graphs from JSON, runs them on an agent and checks the order in which their
 * nodes start and end. The nodes made for these tests write each start and end to one shared list,
 * which the fixture clears before each test. Their results and lengths are set in the JSON, so a
 * graph's text and the expected list can be read side by side. Most tests call Tick by hand to
 * control each step, while the waiting test also lets the world run frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/FlowNodes.h"
#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {
namespace {

// Every step a test node takes, in order.
std::vector<std::string>& Trace() {
    // Shared by all nodes and all tests in the process, so it must be cleared between tests.
    static std::vector<std::string> trace;
    return trace;
}

// Ends with its "result" after "ticks" updates (0: at its start), writing "Count" + 1.
class TestStepAction : public BehaviorNode {
public:
    // The strings are the member names used in the JSON. Constants are read as they stand, while
    // Count names a blackboard variable of type int; graphs that leave it out still load.
    void Bind(NodeBinder& b) override {
        b.Constant("label", label_)("Count", count_);
        b.Constant("result", result_).Constant("ticks", ticks_);
    }

protected:
    NodeStatus OnStart() override {
        Trace().push_back(label_ + " start");
        // Reset at each start, so a node that was stopped early runs its full length the next
        // time.
        left_ = ticks_;
        return left_ == 0 ? Result() : NodeStatus::Running;
    }
    // The tick that starts the node does not update it: with 5 ticks it starts in one tick and
    // ends in the fifth after that.
    NodeStatus OnUpdate() override { return --left_ <= 0 ? Result() : NodeStatus::Running; }
    // Runs after a normal end and also when the node is stopped from outside, which the restart
    // and disabling tests rely on.
    void OnEnd() override { Trace().push_back(label_ + " end"); }

private:
    NodeStatus Result() {
        // Counts finished runs, failed ones included; a run stopped early does not get here.
        count_.Set(count_.Get() + 1);
        return result_ ? NodeStatus::Success : NodeStatus::Failure;
    }
    std::string label_;
    BlackboardValue<int> count_;
    bool result_ = true;
    int ticks_ = 0;
    int left_ = 0;
};

class TestFlagCondition : public BehaviorCondition {
public:
    void Bind(NodeBinder& b) override { b("Flag", flag_); }
    bool IsTrue() override { return flag_.Get(); }

private:
    BlackboardValue<bool> flag_;
};

// Registration lets a graph name the class as its type, without the namespace. "Test Step" is the
// name that ActiveNodeName reports.
LUMORA_REGISTER_NODE(engine::TestStepAction, Action, "Test Step", "Step [Count]", "Action");
LUMORA_REGISTER_CONDITION(engine::TestFlagCondition, "Test Flag", "Is [Flag]", "Conditions");

class BehaviorGraphTest : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }

    // Always uses the same path, as load errors begin with it.
    Result<AssetRef<BehaviorGraph>> Load(const std::string& text) {
        world.content().AddFile("graphs/Test.json", text);
        return world.content().Load<BehaviorGraph>("graphs/Test.json");
    }

    BehaviorGraphAgent* Agent(const std::string& text) {
        auto loaded = Load(text);
        // An ASSERT needs a function returning void, so a failed load is only recorded here and
        // the code goes on.
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        GameObject* go = GameObject::Create("Walker");
        auto* agent = go->AddComponent<BehaviorGraphAgent>();
        agent->SetGraph(loaded.value.get());
        return agent;
    }

    testing::TestWorld world;
};

TEST_F(BehaviorGraphTest, LoadErrorsNameTheFileAndThePathInIt) {
    struct Case {
        const char* graph;
        const char* expected;
    };
    // Each message gives the file, then the path to the faulty member, then the reason. The cases
    // cover an unknown node type, a missing variable, a variable of the wrong type, an unknown
    // variable type, a member the node does not have, and a branch without its condition.
    const Case cases[] = {
        {R"({"type": "BehaviorGraph", "root": {"type": "Sequence", "children": [
             {"type": "NoSuchAction"}]}})",
         "graphs/Test.json: root.children[0].type: unknown node type 'NoSuchAction'"},
        {R"({"type": "BehaviorGraph", "root": {"type": "TestStepAction", "Count": "Missing"}})",
         "graphs/Test.json: root.Count: no blackboard variable 'Missing'"},
        {R"({"type": "BehaviorGraph", "blackboard": [{"name": "Count", "type": "bool"}],
             "root": {"type": "TestStepAction", "Count": "Count"}})",
         "graphs/Test.json: root.Count: variable 'Count' is of type bool, the input wants int"},
        {R"({"type": "BehaviorGraph", "blackboard": [{"name": "X", "type": "Spaceship"}],
             "root": {"type": "Sequence"}})",
         "graphs/Test.json: blackboard[0].type: unknown variable type 'Spaceship'"},
        {R"({"type": "BehaviorGraph", "root": {"type": "TestStepAction", "speed": 3}})",
         "graphs/Test.json: root.speed: unknown member 'speed' of TestStepAction"},
        {R"({"type": "BehaviorGraph", "root": {"type": "Branch", "children": []}})",
         "graphs/Test.json: root: the node needs a \"condition\""},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, because all of them put their text at the same path.
        testing::TestWorld fresh;
        fresh.content().AddFile("graphs/Test.json", c.graph);
        auto loaded = fresh.content().Load<BehaviorGraph>("graphs/Test.json");
        EXPECT_FALSE(loaded.ok()) << c.graph;
        EXPECT_NE(loaded.ErrorText().find(c.expected), std::string::npos) << loaded.ErrorText();
    }
}

TEST_F(BehaviorGraphTest, SequenceStopsAtTheFirstFailureAndSelectorAtTheFirstSuccess) {
    // The selector goes past a, which fails, and succeeds with b, so c never starts. The sequence
    // then goes on to d, whose failure ends it before e. All nodes have 0 ticks, so a single Tick
    // is enough.
    BehaviorGraphAgent* agent = Agent(R"({"type": "BehaviorGraph", "root": {"type": "Sequence",
        "children": [
          {"type": "Selector", "children": [
            {"type": "TestStepAction", "label": "a", "result": false},
            {"type": "TestStepAction", "label": "b"},
            {"type": "TestStepAction", "label": "c"}]},
          {"type": "TestStepAction", "label": "d", "result": false},
          {"type": "TestStepAction", "label": "e"}]}})");

    agent->Tick();

    EXPECT_EQ(Trace(), (std::vector<std::string>{"a start", "a end", "b start", "b end", "d start",
                                                 "d end"}));
    EXPECT_EQ(agent->root()->status(), NodeStatus::Failure);
}

TEST_F(BehaviorGraphTest, ATreeThatEndsStartsAgainFromItsRootAndRestartDropsWhereItWas) {
    BehaviorGraphAgent* agent = Agent(R"({"type": "BehaviorGraph",
        "blackboard": [{"name": "Count", "type": "int", "value": 10}],
        "root": {"type": "Sequence", "children": [
          {"type": "TestStepAction", "label": "first", "Count": "Count"},
          {"type": "TestStepAction", "label": "long", "ticks": 5}]}})");

    agent->Tick();  // first ends at once, long starts
    EXPECT_EQ(agent->ActiveNodeName(), "Test Step");
    // Ends the running node but leaves the blackboard alone: the count of 11 from the first tick
    // stays.
    agent->Restart();
    EXPECT_EQ(Trace().back(), "long end");  // stopped early
    agent->Tick();
    // The first step ran again from the root, taking 11 to 12; without the restart it would still
    // be 11.
    EXPECT_EQ(agent->blackboard().Find("Count")->value, BlackboardVariable::Value(12));
    // The step was started by the tick before, so these five updates bring it exactly to its end.
    for (int i = 0; i < 5; ++i)
        agent->Tick();
    EXPECT_EQ(agent->root()->status(), NodeStatus::Success);
    agent->Tick();  // from the root again
    EXPECT_EQ(std::get<int>(agent->blackboard().Find("Count")->value), 13);
}

TEST_F(BehaviorGraphTest, BranchFollowsItsConditionAndRepeatNeverEnds) {
    // The first child runs when the condition holds and the second when it does not. Flag has no
    // value in the JSON and starts as false.
    BehaviorGraphAgent* agent = Agent(R"({"type": "BehaviorGraph",
        "blackboard": [{"name": "Flag", "type": "bool"}],
        "root": {"type": "Repeat", "children": [
          {"type": "Branch", "condition": {"type": "TestFlagCondition", "Flag": "Flag"},
           "children": [{"type": "TestStepAction", "label": "yes"},
                        {"type": "TestStepAction", "label": "no"}]}]}})");

    agent->Tick();
    agent->blackboard().Find("Flag")->value = true;
    agent->Tick();

    // Each tick makes one pass through the repeated branch, so Repeat does not loop endlessly
    // within a tick.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"no start", "no end", "yes start", "yes end"}));
    EXPECT_TRUE(agent->root()->IsRunning());
}

TEST_F(BehaviorGraphTest, SelfVariablesTakeTheAgentsOwnComponentAndDisablingStopsTheTree) {
    BehaviorGraphAgent* agent = Agent(R"({"type": "BehaviorGraph",
        "blackboard": [{"name": "Me", "type": "BehaviorGraphAgent", "self": true},
                       {"name": "Where", "type": "point", "self": true}],
        "root": {"type": "TestStepAction", "label": "long", "ticks": 3}})");

    EXPECT_EQ(agent->blackboard().GetObject<BehaviorGraphAgent>("Me"), agent);
    EXPECT_EQ(agent->blackboard().GetObject<Transform>("Where"), agent->transform());
    agent->Tick();
    agent->SetEnabled(false);
    // Disabling ends the running node at once, long before its 3 updates are done, and no further
    // tick is needed for it.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"long start", "long end"}));
    EXPECT_EQ(agent->ActiveNodeName(), "");
}

TEST_F(BehaviorGraphTest, WaitSucceedsAfterItsSecondsOfGameTime) {
    BehaviorGraphAgent* agent = Agent(
        R"({"type": "BehaviorGraph", "root": {"type": "Sequence", "children": [
              {"type": "Wait", "seconds": 0.5}, {"type": "TestStepAction", "label": "after"}]}})");
    // Starts the wait, which leaves nothing in the list, so the list stays empty until the step
    // behind it runs.
    agent->Tick();
    world.StepFrames(20);  // the agent's own Update ticks it too
    EXPECT_TRUE(Trace().empty());
    // The wait must still hold after 20 frames and be over after 32. At 60 frames a second that is
    // about 0.33 s and 0.53 s, on either side of the 0.5 s.
    world.StepFrames(12);
    // Stops the test here if the list is empty, since front() must not be called on an empty
    // vector.
    ASSERT_FALSE(Trace().empty());
    EXPECT_EQ(Trace().front(), "after start");
}

}  // namespace
}  // namespace engine
