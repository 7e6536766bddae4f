/*
 * Steps through the children by index and moves on when one has ended, without looking at how it
 * ended. Each call starts at most one child.
 */
#include "game/behaviors/flow/ContinueSequence.h"

#include "engine/behavior/NodeRegistry.h"

namespace game {

engine::NodeStatus ContinueSequence::StartCurrent() {
    const engine::NodeStatus status = children[current_]->Start();
    // The child's own result is dropped here, so a failure at the start does not stop the
    // sequence.
    return engine::HasEnded(status) ? engine::NodeStatus::Running : engine::NodeStatus::Waiting;
}

engine::NodeStatus ContinueSequence::OnStart() {
    // A repeated run begins again at the first child.
    current_ = 0;
    if (children.empty()) return engine::NodeStatus::Success;
    return StartCurrent();
}

engine::NodeStatus ContinueSequence::OnUpdate() {
    engine::BehaviorNode& child = *children[current_];
    if (!engine::HasEnded(child.Update())) return engine::NodeStatus::Waiting;
    // With three children this ends the node at index 2, before the index could pass the list.
    if (current_ + 1 == children.size()) return engine::NodeStatus::Success;
    ++current_;
    return StartCurrent();
}

[[maybe_unused]] const bool registeredContinue = [] {
    auto info = engine::NodeRegistry::Node<ContinueSequence>(
        "ContinueSequence", engine::NodeKind::Composite, "Continue", "", "Flow");
    info.description = "Execute all children regardless any succeeds or fails";
    info.icon = "Icons/Continue";
    return engine::NodeRegistry::Get().Register(std::move(info));
}();

}  // namespace game
