// What a behaviour-graph node answers when it starts or is updated.
#pragma once

namespace engine {

// Running: not done, updated again next tick. Waiting: not done, a composite waiting on the child
// it runs. Success and Failure end the node.
enum class NodeStatus { Running, Success, Failure, Waiting };

inline bool HasEnded(NodeStatus status) {
    return status == NodeStatus::Success || status == NodeStatus::Failure;
}

const char* NodeStatusName(NodeStatus status);

}  // namespace engine
