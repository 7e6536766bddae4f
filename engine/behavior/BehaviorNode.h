// The nodes of a behaviour graph. An action is a node without children; a composite runs its
// children; a condition answers a question for the flow nodes that branch on it.
//
// A parent drives a child through Start, Update and Stop: Start calls OnStart, Update calls
// OnUpdate while the node has not ended, and OnEnd runs once when it ends (Success or Failure)
// or is stopped early. The defaults: OnStart answers Running, OnUpdate Success.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/NodeStatus.h"

namespace engine {

class BehaviorGraphAgent;
class GameObject;
class NodeBinder;

class BehaviorNode {
public:
    virtual ~BehaviorNode() = default;

    NodeStatus Start();
    NodeStatus Update();
    // Ends a node that has not ended (its running children first); nothing otherwise.
    void Stop();

    NodeStatus status() const { return status_; }
    bool started() const { return started_; }
    bool IsRunning() const { return started_ && !HasEnded(status_); }

    // The registered type name and the display name the graph shows.
    const std::string& typeName() const { return typeName_; }
    const std::string& displayName() const { return displayName_; }
    // The agent running the graph and its object; null for a tree built alone.
    BehaviorGraphAgent* agent() const { return agent_; }
    GameObject* self() const;

    // Reads the node's inputs and constants from its authored form.
    virtual void Bind(NodeBinder&) {}
    // A composite's children; null for an action.
    virtual std::vector<std::unique_ptr<BehaviorNode>>* Children() { return nullptr; }
    // The deepest node now running under this one (itself for a running action).
    BehaviorNode* ActiveLeaf();

protected:
    virtual NodeStatus OnStart() { return NodeStatus::Running; }
    virtual NodeStatus OnUpdate() { return NodeStatus::Success; }
    virtual void OnEnd() {}

private:
    friend class BehaviorGraph;
    void Finish();

    std::string typeName_;
    std::string displayName_;
    BehaviorGraphAgent* agent_ = nullptr;
    NodeStatus status_ = NodeStatus::Running;
    bool started_ = false;
};

class BehaviorComposite : public BehaviorNode {
public:
    std::vector<std::unique_ptr<BehaviorNode>>* Children() override { return &children; }
    std::vector<std::unique_ptr<BehaviorNode>> children;
};

class BehaviorCondition {
public:
    virtual ~BehaviorCondition() = default;
    virtual void Bind(NodeBinder&) {}
    virtual void OnStart() {}
    virtual bool IsTrue() = 0;
    virtual void OnEnd() {}

    BehaviorGraphAgent* agent() const { return agent_; }

private:
    friend class BehaviorGraph;
    BehaviorGraphAgent* agent_ = nullptr;
};

}  // namespace engine
