// One step of a quest: a shared asset that household objects mark done when the player's action
// succeeds and undo when it is taken back. A step may stand in several quests; its done flag is
// shared by all of them. The run-time state (done flag, owning quest) lives only in memory.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

namespace game {

class QuestConfig;

class QuestStepConfig : public engine::Asset {
public:
    // Raised by the quest runner when a quest reaches this step.
    engine::Event<> onStepStart;
    engine::Event<> onStepDone;
    engine::Event<> onStepReset;

    // Sets the done flag, then lets the runner advance every active quest waiting for this step.
    void Done();
    // Only when done: clears the flag (with its reset event), then lets the runner move back
    // every active quest whose current step requires this one.
    void ResetStep();
    // Clears the flag and raises onStepReset.
    void SelfReset();
    // Clears the flag without any event.
    void ResetExternal();
    void StartStep();
    void Init(QuestConfig* mainQuest, int index);
    void Clear();

    const std::string& StepDescription() const { return _stepDescription; }
    void SetStepDescription(std::string value) { _stepDescription = std::move(value); }
    bool NeedResetOnStartQuest() const { return _needResetOnStartQuest; }
    void SetNeedResetOnStartQuest(bool value) { _needResetOnStartQuest = value; }
    bool IsDone() const { return _isDone; }
    void SetIsDone(bool value) { _isDone = value; }
    // The quest that most recently adopted the step; null once that quest completes.
    QuestConfig* MainQuest() const { return _mainQuest; }
    void SetMainQuest(QuestConfig* quest) { _mainQuest = quest; }
    int StepIndex() const { return _stepIndex; }
    void SetStepIndex(int value) { _stepIndex = value; }

    void Reflect(engine::Fields& f) override;

private:
    std::string _stepDescription;
    bool _needResetOnStartQuest = true;
    bool _isDone = false;
    QuestConfig* _mainQuest = nullptr;  // assets live as long as the world
    int _stepIndex = 0;
};

}  // namespace game
