/*
 * Implements the flow nodes as small state machines that a parent ticks. Sequence, Selector and
 * Repeat share OrderedComposite: Begin rewinds to the first child and Run advances from there,
 * with the stop status, final status and looping passed in by each node. Composites answer Waiting
 * while a child is busy, and leaf nodes answer Running. The registrations at the end make the
 * types available by name.
 */
#include "engine/behavior/FlowNodes.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "engine/core/Time.h"

namespace engine {

NodeStatus OrderedComposite::Run(std::optional<NodeStatus> stopOn, NodeStatus whenDone, bool loop) {
    // An empty list ends at once, even when looping; this also keeps the index below in range.
    if (children.empty()) return whenDone;
    // Children that end at once run on within the same tick, up to one pass over the list.
    for (size_t steps = 0; steps < children.size(); ++steps) {
        BehaviorNode& child = *children[current_];
        // startNext_ tells a child whose turn has just come from one already under way. With
        // children A, B and C, where A and B succeed in Start and C keeps running, one call starts
        // all three and returns Waiting with current_ at 2; the next tick only updates C.
        const NodeStatus status = startNext_ ? child.Start() : child.Update();
        startNext_ = false;
        if (!HasEnded(status)) return NodeStatus::Waiting;
        if (stopOn && status == *stopOn) return status;
        startNext_ = true;
        if (++current_ == children.size()) {
            if (!loop) return whenDone;
            // Wrapping round gives up the rest of the tick. Without that, a Repeat whose children
            // all end at once could run through them again in the same tick; here the first child
            // is started again on the next one.
            current_ = 0;
            return NodeStatus::Waiting;
        }
    }
    return NodeStatus::Waiting;
}

NodeStatus OrderedComposite::Begin(std::optional<NodeStatus> stopOn, NodeStatus whenDone,
                                   bool loop) {
    current_ = 0;
    startNext_ = true;
    return Run(stopOn, whenDone, loop);
}

NodeStatus SequenceNode::OnStart() {
    return Begin(NodeStatus::Failure, NodeStatus::Success, false);
}

NodeStatus SequenceNode::OnUpdate() {
    return Run(NodeStatus::Failure, NodeStatus::Success, false);
}

NodeStatus SelectorNode::OnStart() {
    return Begin(NodeStatus::Success, NodeStatus::Failure, false);
}

NodeStatus SelectorNode::OnUpdate() {
    return Run(NodeStatus::Success, NodeStatus::Failure, false);
}

NodeStatus RepeatNode::OnStart() {
    return Begin(std::nullopt, NodeStatus::Success, true);
}

NodeStatus RepeatNode::OnUpdate() {
    return Run(std::nullopt, NodeStatus::Success, true);
}

void BranchNode::Bind(NodeBinder& b) {
    b.Constant("invert", invert_);
}

NodeStatus BranchNode::OnStart() {
    chosen_ = nullptr;
    bool yes = false;
    // Without a condition `yes` stays false, whatever invert_ says, so the second child is taken.
    if (condition) {
        condition->OnStart();
        yes = condition->IsTrue() != invert_;
        condition->OnEnd();
    }
    const size_t index = yes ? 0 : 1;
    // A true answer with no children fails, while a false answer with fewer than two children
    // succeeds.
    if (index >= children.size()) return yes ? NodeStatus::Failure : NodeStatus::Success;
    chosen_ = children[index].get();
    const NodeStatus status = chosen_->Start();
    // The child's Running becomes Waiting, so only the child itself reports Running.
    return HasEnded(status) ? status : NodeStatus::Waiting;
}

NodeStatus BranchNode::OnUpdate() {
    if (!chosen_) return NodeStatus::Success;
    const NodeStatus status = chosen_->Update();
    return HasEnded(status) ? status : NodeStatus::Waiting;
}

void BranchNode::OnEnd() {
    chosen_ = nullptr;
}

void WaitNode::Bind(NodeBinder& b) {
    b.Constant("seconds", seconds_);
}

NodeStatus WaitNode::OnStart() {
    // The deadline is fixed once at the start: starting at 12.0 with 1.5 seconds gives 13.5. As
    // OnStart answers Running, even a wait of 0 seconds lasts until the first Update.
    until_ = Time::time() + seconds_;
    return NodeStatus::Running;
}

NodeStatus WaitNode::OnUpdate() {
    return Time::time() >= until_ ? NodeStatus::Success : NodeStatus::Running;
}

void BoolCondition::Bind(NodeBinder& b) {
    b("Value", value_);
}

void WaitForEventNode::Bind(NodeBinder& b) {
    b.AssetField("channel", channel_);
    b.Variables("variables", variables_);
    if (!channel_) b.Error("channel", "WaitForEvent needs a channel");
}

NodeStatus WaitForEventNode::OnStart() {
    // Cleared on each start, since a Repeat can run the node again and an old message must not
    // count.
    received_ = false;
    if (!channel_) return NodeStatus::Failure;
    // The callback only sets a flag; the node's status changes at its next Update.
    handler_ = channel_->CreateEventHandler(variables_, [this] { received_ = true; });
    channel_->RegisterListener(handler_);
    return NodeStatus::Running;
}

NodeStatus WaitForEventNode::OnUpdate() {
    return received_ ? NodeStatus::Success : NodeStatus::Running;
}

void WaitForEventNode::OnEnd() {
    // Runs after success, after an early Stop and after a failed start. In the last case there is
    // no handler, hence the test.
    if (channel_ && handler_) channel_->UnregisterListener(handler_);
    handler_.reset();
}

LUMORA_REGISTER_NODE_AS(engine::SequenceNode, "Sequence", Composite, "Sequence", "", "Flow");
LUMORA_REGISTER_NODE_AS(engine::SelectorNode, "Selector", Composite, "Try In Order", "", "Flow");
LUMORA_REGISTER_NODE_AS(engine::RepeatNode, "Repeat", Composite, "Repeat", "", "Flow");
LUMORA_REGISTER_NODE_AS(engine::BranchNode, "Branch", Composite, "Branch", "", "Flow");
// No explicit name is given, so the key is the type name without namespaces, BoolCondition; "Is
// True" is just the display name.
LUMORA_REGISTER_CONDITION(engine::BoolCondition, "Is True", "[Value] is true", "Conditions");
LUMORA_REGISTER_NODE_AS(engine::WaitNode, "Wait", Action, "Wait", "Wait [seconds]", "Action");
LUMORA_REGISTER_NODE_AS(engine::WaitForEventNode, "WaitForEvent", Action, "Wait For Event",
                        "Wait for [channel]", "Events");

}  // namespace engine
