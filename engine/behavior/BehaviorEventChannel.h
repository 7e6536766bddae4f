// An event channel that graphs listen to: code sends a message, and each handler a graph node
// made writes the message into its blackboard variables and carries on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/behavior/BlackboardValue.h"
#include "engine/core/Asset.h"

namespace engine {

struct BehaviorEventHandler {
    virtual ~BehaviorEventHandler() = default;
};

class BehaviorEventChannel : public Asset {
public:
    // A handler that, on each message, writes it into `variables` and calls `callback`.
    virtual std::shared_ptr<BehaviorEventHandler> CreateEventHandler(
        std::vector<BlackboardHandle> variables, std::function<void()> callback) = 0;
    // Handlers of another channel's kind are ignored.
    virtual void RegisterListener(const std::shared_ptr<BehaviorEventHandler>& handler) = 0;
    virtual void UnregisterListener(const std::shared_ptr<BehaviorEventHandler>& handler) = 0;
    // A message from the graph: read from `variables`.
    virtual void SendEventMessage(const std::vector<BlackboardHandle>& variables) = 0;
};

}  // namespace engine
