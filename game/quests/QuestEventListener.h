// Turns a quest's start and completion into authored responses of a scene object while enabled.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class QuestConfig;

class QuestEventListener : public engine::Behaviour {
public:
    engine::AssetRef<QuestConfig> quest;
    engine::Slot<> onQuestStart;
    engine::Slot<> onQuestCompleted;

    void Reflect(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleQuestStart() { onQuestStart.Invoke(); }
    void HandleQuestCompleted() { onQuestCompleted.Invoke(); }
};

}  // namespace game
