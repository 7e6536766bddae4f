// The channel that tells the pets' graphs a pet quest started: (pet type, quest type). The
// graph's "Start Pet Quest" node writes the pair into its variables and carries on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/behavior/BehaviorEventChannel.h"
#include "game/behaviors/BlackboardTypes.h"

namespace game {

class StartPetQuestEvent : public engine::BehaviorEventChannel {
public:
    struct Handler : engine::BehaviorEventHandler {
        std::function<void(PetType, PetQuestType)> call;
    };

    void SendEventMessage(PetType petType, PetQuestType questType);
    // The first variable read as a PetType, the second as a PetQuestType (None for one of
    // another kind or missing).
    void SendEventMessage(const std::vector<engine::BlackboardHandle>& variables) override;
    // Writes the pet type into the first variable and the quest type into the second, each
    // only when the variable is of that kind, then calls `callback`.
    std::shared_ptr<engine::BehaviorEventHandler> CreateEventHandler(
        std::vector<engine::BlackboardHandle> variables, std::function<void()> callback) override;
    void RegisterListener(const std::shared_ptr<engine::BehaviorEventHandler>& handler) override;
    void UnregisterListener(const std::shared_ptr<engine::BehaviorEventHandler>& handler) override;

    size_t ListenerCount() const { return handlers_.size(); }

private:
    std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace game
