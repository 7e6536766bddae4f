// The graph's own flow nodes:
//   Sequence    runs its children in order; fails at the first that fails
//   Selector    runs its children in order; succeeds at the first that succeeds
//   Repeat      runs its children in order again and again (never ends by itself)
//   Branch      starts its first child when the condition is true (with "invert", false),
//               else its second (or succeeds without one); the child's result is its own
//   Wait        succeeds after "seconds" of game time
//   BoolCondition  a condition: the bool variable "Value" is true
//   WaitForEvent  listens to "channel" from its start; on a message the channel writes into
//               "variables", and the node succeeds
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/behavior/BehaviorEventChannel.h"
#include "engine/behavior/BehaviorGraph.h"

namespace engine {

// Runs children one after another; a child ending with `stopOn` ends it early with that status.
class OrderedComposite : public BehaviorComposite {
protected:
    NodeStatus Begin(std::optional<NodeStatus> stopOn, NodeStatus whenDone, bool loop);
    NodeStatus Run(std::optional<NodeStatus> stopOn, NodeStatus whenDone, bool loop);
    size_t current_ = 0;
    bool startNext_ = true;
};

class SequenceNode : public OrderedComposite {
protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;
};

class SelectorNode : public OrderedComposite {
protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;
};

class RepeatNode : public OrderedComposite {
protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;
};

class BranchNode : public BehaviorComposite, public ConditionSlot {
public:
    void Bind(NodeBinder& b) override;

protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;
    void OnEnd() override;

private:
    bool invert_ = false;
    BehaviorNode* chosen_ = nullptr;
};

class WaitNode : public BehaviorNode {
public:
    void Bind(NodeBinder& b) override;

protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;

private:
    float seconds_ = 1;
    float until_ = 0;
};

class BoolCondition : public BehaviorCondition {
public:
    void Bind(NodeBinder& b) override;
    bool IsTrue() override { return value_.Get(); }

private:
    BlackboardValue<bool> value_;
};

class WaitForEventNode : public BehaviorNode {
public:
    void Bind(NodeBinder& b) override;

protected:
    NodeStatus OnStart() override;
    NodeStatus OnUpdate() override;
    void OnEnd() override;

private:
    AssetRef<BehaviorEventChannel> channel_;
    std::vector<BlackboardHandle> variables_;
    std::shared_ptr<BehaviorEventHandler> handler_;
    bool received_ = false;
};

}  // namespace engine
