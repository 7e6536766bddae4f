/*
 * Checks that ContinueSequence runs its children in order, goes on after a failure and ends in
 * success. A scripted node, registered only for these tests, writes its label to a shared list
 * when it starts and ends with a chosen result after a chosen number of updates. Each test builds
 * a graph from JSON, ticks it by hand and compares the root's status and the list, so the exact
 * tick on which a child ends matters.
 */
#include "game/behaviors/flow/ContinueSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "tests/game/behaviors/GraphTestSupport.h"

namespace game {
namespace {

std::vector<std::string>& Ran() {
    // Shared by all scripted nodes, since the graph creates them and a test has no direct hold on
    // them.
    static std::vector<std::string> ran;
    return ran;
}

// Ends with "result" ("Success" or "Failure") after "ticks" updates; 0 ends at its start.
class ScriptedStepAction : public engine::BehaviorNode {
public:
    void Bind(engine::NodeBinder& b) override {
        // The names must match the keys in the graph JSON; a key left out keeps the member's
        // default, so a plain node succeeds at its start.
        b.Constant("label", label_).Constant("result", result_).Constant("ticks", ticks_);
    }

protected:
    engine::NodeStatus OnStart() override {
        Ran().push_back(label_);
        // Reloaded on every start, so a node started again counts its full number of updates.
        left_ = ticks_;
        return left_ == 0 ? Result() : engine::NodeStatus::Running;
    }
    engine::NodeStatus OnUpdate() override {
        // With ticks at 1 the start answers Running and the first update brings left_ to 0, which
        // ends the node.
        return --left_ <= 0 ? Result() : engine::NodeStatus::Running;
    }

private:
    engine::NodeStatus Result() const {
        return result_ == "Failure" ? engine::NodeStatus::Failure : engine::NodeStatus::Success;
    }
    std::string label_;
    std::string result_ = "Success";
    int ticks_ = 0;
    int left_ = 0;
};

LUMORA_REGISTER_NODE(game::ScriptedStepAction, Action, "Scripted Step", "", "Action");

class ContinueSequenceTest : public testing::GraphFixture {
protected:
    // The list outlives a single test, so labels from an earlier one have to be cleared.
    void SetUp() override { Ran().clear(); }
};

TEST_F(ContinueSequenceTest, AMiddleChildThatFailsStillRunsTheLastAndTheSequenceSucceeds) {
    auto* agent = Run(R"({"type": "BehaviorGraph", "root": {"type": "ContinueSequence",
        "children": [{"type": "ScriptedStepAction", "label": "first", "ticks": 1},
                     {"type": "ScriptedStepAction", "label": "middle", "result": "Failure"},
                     {"type": "ScriptedStepAction", "label": "last", "ticks": 1}]}})");

    agent->Tick();  // first starts and runs
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Waiting);
    // A child that ends during an update is followed by the next in the same tick, but one that
    // ends at its start is only passed on the following tick. That is why the root is Running here
    // and Waiting while a child is busy.
    agent->Tick();  // first succeeds; middle starts and fails at once
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Running);
    agent->Tick();  // middle has ended: last starts
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Waiting);
    agent->Tick();  // last succeeds

    EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "middle", "last"}));
    EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success);
}

TEST_F(ContinueSequenceTest, ItSucceedsWhateverItsChildrenAnswerAndAtOnceWithoutChildren) {
    struct Case {
        const char* children;
        int ticks;
    };
    // Each child that fails at its start takes one tick, and one more tick finishes the sequence:
    // two children need 2 + 1 = 3, and an empty list needs 1.
    const Case cases[] = {
        {"[]", 1},
        {R"([{"type": "ScriptedStepAction", "result": "Failure"}])", 2},
        {R"([{"type": "ScriptedStepAction", "result": "Failure"},
             {"type": "ScriptedStepAction", "result": "Failure"}])",
         3},
    };
    for (const Case& c : cases) {
        auto* agent = Run(std::string(R"({"type": "BehaviorGraph", "root": {"type":
            "ContinueSequence", "children": )") +
                          c.children + "}}");
        for (int i = 0; i < c.ticks; ++i)
            agent->Tick();
        EXPECT_EQ(RootStatus(agent), engine::NodeStatus::Success) << c.children;
    }
}

TEST_F(ContinueSequenceTest, ItIsRegisteredAsTheContinueFlowComposite) {
    const engine::NodeTypeInfo* info = engine::NodeRegistry::Get().Find("ContinueSequence");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->kind, engine::NodeKind::Composite);
    EXPECT_EQ(info->displayName, "Continue");
    EXPECT_EQ(info->description, "Execute all children regardless any succeeds or fails");
    EXPECT_EQ(info->icon, "Icons/Continue");
    EXPECT_EQ(info->category, "Flow");
}

}  // namespace
}  // namespace game
