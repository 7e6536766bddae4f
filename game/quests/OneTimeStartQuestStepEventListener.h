// Like QuestStepEventListener, but once the step has been done and then undone, a new start of
// the step stays silent until ClearResetFlag.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace game {

class QuestStepConfig;

class OneTimeStartQuestStepEventListener : public engine::Behaviour {
public:
    engine::AssetRef<QuestStepConfig> questStep;
    engine::Slot<> onStepStart;
    engine::Slot<> onStepDone;
    engine::Slot<> onStepReset;

    void ClearResetFlag();
    bool IsReset() const { return _isReset; }
    bool DoneOnce() const { return _doneOnce; }

    void Reflect(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStepStart();
    void HandleStepDone();
    void HandleStepReset();

    bool _isReset = false;
    bool _doneOnce = false;
};

}  // namespace game
