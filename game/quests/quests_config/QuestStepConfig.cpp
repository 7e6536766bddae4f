/*
 * Holds a step's done flag and passes changes of it to the quest runner. Done and ResetStep change
 * the flag first and call the runner after, since the quests read IsDone to choose where to go;
 * without a runner the change stays and a warning is logged. onStepDone is raised not here but by
 * each quest that was waiting on the step.
 */
#include "game/quests/quests_config/QuestStepConfig.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/QuestManager.h"

namespace game {

void QuestStepConfig::Done() {
    _isDone = true;
    QuestManager* runner = QuestManager::Instance();
    if (!runner) {
        engine::Log::Warning("QuestStepConfig.Done: no quest runner for step \"" +
                             _stepDescription + "\"");
        return;
    }
    runner->TryDoneStep(this);
}

void QuestStepConfig::ResetStep() {
    if (!_isDone) return;
    SelfReset();
    QuestManager* runner = QuestManager::Instance();
    if (!runner) {
        engine::Log::Warning("QuestStepConfig.ResetStep: no quest runner for step \"" +
                             _stepDescription + "\"");
        return;
    }
    runner->TryResetStep(this);
}

void QuestStepConfig::SelfReset() {
    _isDone = false;
    onStepReset.Invoke();
}

void QuestStepConfig::ResetExternal() {
    _isDone = false;
}

void QuestStepConfig::StartStep() {
    onStepStart.Invoke();
}

void QuestStepConfig::Init(QuestConfig* mainQuest, int index) {
    _mainQuest = mainQuest;
    _stepIndex = index;
}

// Keeps the done flag and the index, so a step shared with another quest still counts as done
// there.
void QuestStepConfig::Clear() {
    _mainQuest = nullptr;
}

void QuestStepConfig::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("StepDescription", _stepDescription)("NeedResetOnStartQuest", _needResetOnStartQuest);
}

LUMORA_REGISTER_ASSET(QuestStepConfig);
LUMORA_REGISTER_OPERATION(QuestStepConfig, Done);
LUMORA_REGISTER_OPERATION(QuestStepConfig, ResetStep);

}  // namespace game
