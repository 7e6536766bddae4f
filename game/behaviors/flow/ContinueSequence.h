// Runs its children in order, one after another, whatever each of them answers, and then
// succeeds.
#pragma once

#include "engine/behavior/BehaviorNode.h"

namespace game {

class ContinueSequence : public engine::BehaviorComposite {
protected:
    engine::NodeStatus OnStart() override;
    engine::NodeStatus OnUpdate() override;

private:
    // Starts the current child: Running when it ended at once, Waiting while it runs.
    engine::NodeStatus StartCurrent();

    size_t current_ = 0;
};

}  // namespace game
