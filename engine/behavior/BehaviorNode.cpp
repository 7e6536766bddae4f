/*
 * Runs a node's life cycle on two fields: started_, set by the first Start and never cleared here,
 * and status_, the last answer of the OnStart or OnUpdate hook. Stop and ActiveLeaf walk down
 * through Children(), so they work for any composite.
 */
#include "engine/behavior/BehaviorNode.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/GameObject.h"

namespace engine {

const char* NodeStatusName(NodeStatus status) {
    switch (status) {
        case NodeStatus::Running:
            return "Running";
        case NodeStatus::Success:
            return "Success";
        case NodeStatus::Failure:
            return "Failure";
        case NodeStatus::Waiting:
            return "Waiting";
    }
    return "?";
}

GameObject* BehaviorNode::self() const {
    return agent_ ? agent_->gameObject() : nullptr;
}

NodeStatus BehaviorNode::Start() {
    started_ = true;
    status_ = OnStart();
    if (HasEnded(status_)) Finish();
    return status_;
}

NodeStatus BehaviorNode::Update() {
    if (!started_) return Start();
    // An ended node keeps its answer and runs no hook until Start is called again.
    if (HasEnded(status_)) return status_;
    status_ = OnUpdate();
    if (HasEnded(status_)) Finish();
    return status_;
}

void BehaviorNode::Stop() {
    if (!IsRunning()) return;
    if (auto* children = Children()) {
        // Children that never started or have already ended return at once, so the whole list can
        // be walked.
        for (auto& child : *children)
            child->Stop();
    }
    // Set before Finish, so IsRunning() is already false inside OnEnd.
    status_ = NodeStatus::Failure;
    Finish();
}

void BehaviorNode::Finish() {
    OnEnd();
}

BehaviorNode* BehaviorNode::ActiveLeaf() {
    if (!IsRunning()) return nullptr;
    if (auto* children = Children()) {
        for (auto& child : *children) {
            if (BehaviorNode* leaf = child->ActiveLeaf()) return leaf;
        }
    }
    return this;
}

}  // namespace engine
