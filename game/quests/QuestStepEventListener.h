// Turns a step's start, done and reset into authored responses of a scene object while enabled.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class QuestStepConfig;

class QuestStepEventListener : public engine::Behaviour {
public:
    engine::AssetRef<QuestStepConfig> questStep;
    engine::Slot<> onStepStart;
    engine::Slot<> onStepDone;
    engine::Slot<> onStepReset;

    void Reflect(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStepStart() { onStepStart.Invoke(); }
    void HandleStepDone() { onStepDone.Invoke(); }
    void HandleStepReset() { onStepReset.Invoke(); }
};

}  // namespace game
