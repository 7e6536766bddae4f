/*
 * Walks a quest through its steps by moving _currentStepIndex. StartQuest, and later each accepted
 * OnStepDone, look for the last done step whose successor may start; failing that, the walk
 * restarts at index 0 and passes over done steps. StartCurrentStep either starts the step at the
 * index or moves back to a requirement still open. Passing the last entry completes the quest,
 * which queues itself with the runner. AwakeQuest has to run before StartQuest, as it resets steps
 * whose done flags the search reads.
 */
#include "game/quests/quests_config/QuestConfig.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// An empty entry never counts as a done step to resume after; reaching it skips it.
bool EntryDone(const QuestStepData& entry) {
    return entry.stepConfig && entry.stepConfig->IsDone();
}

std::string Describe(const QuestStepConfig* step) {
    if (!step) return "(none)";
    return "\"" + step->StepDescription() + "\"";
}

}  // namespace

QuestStepData* QuestConfig::GetStepDataAtConfig(const QuestStepConfig* step) {
    for (QuestStepData& entry : steps) {
        if (entry.stepConfig.get() == step) return &entry;
    }
    return nullptr;
}

bool QuestConfig::ContainStep(const QuestStepConfig* step) const {
    return IndexOfStep(step) >= 0;
}

int QuestConfig::IndexOfStep(const QuestStepConfig* step) const {
    if (!step) return -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].stepConfig.get() == step) return static_cast<int>(i);
    }
    return -1;
}

bool QuestConfig::ValidIndex() const {
    return _currentStepIndex >= 0 && _currentStepIndex < static_cast<int>(steps.size());
}

void QuestConfig::AwakeQuest() {
    _numberQuestsDisplay = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QuestStepConfig* step = steps[i].stepConfig.get();
        // Owner and index are set before the reset, so a listener of onStepReset already sees
        // them.
        if (step) step->Init(this, static_cast<int>(i));
        if (steps[i].isShowing) ++_numberQuestsDisplay;
        if (step && step->NeedResetOnStartQuest()) step->SelfReset();
    }
}

void QuestConfig::StartQuest() {
    onQuestStart.Invoke();
    if (!StartAfterLastDoneStep()) Restart();
    // Also true for a quest with no steps: index 0 is not below size 0, so it is removed without
    // completing. A quest that completed while starting is merely queued again.
    if (_currentStepIndex >= static_cast<int>(steps.size())) {
        if (QuestManager* runner = QuestManager::Instance()) runner->ForceRemoveQuest(this);
    }
}

// Searches from the end, so open steps before a done one are skipped unless the next step requires
// them. With four steps, 0 and 2 done, index 2 leads to step 3. If step 3 requires step 1, and
// step 1 requires nothing, the search falls through to index 0 and starts step 1. A done last step
// has no successor and completes the quest.
bool QuestConfig::StartAfterLastDoneStep() {
    const int count = static_cast<int>(steps.size());
    for (int i = count - 1; i >= 0; --i) {
        const QuestStepData* next = i + 1 < count ? &steps[i + 1] : nullptr;
        if (EntryDone(steps[i]) && CheckRequiredStepsDone(next)) {
            _currentStepIndex = i;
            NextStep();
            return true;
        }
    }
    return false;
}

void QuestConfig::Restart() {
    _currentStepIndex = 0;
    StartCurrentStep();
}

// An open requirement from outside the quest counts here, though FirstOpenRequirement ignores it;
// such a step is reached by walking forward, as after Restart.
bool QuestConfig::CheckRequiredStepsDone(const QuestStepData* stepData) const {
    if (!stepData) return true;
    return std::all_of(stepData->requiredSteps.begin(), stepData->requiredSteps.end(),
                       [](const engine::AssetRef<QuestStepConfig>& required) {
                           return !required || required->IsDone();
                       });
}

void QuestConfig::NextStep() {
    engine::Log::Info("Next step!!");
    ++_currentStepIndex;
    if (_currentStepIndex < static_cast<int>(steps.size())) {
        StartCurrentStep();
    } else {
        CompleteQuest();
    }
}

int QuestConfig::FirstOpenRequirement(const QuestStepData& entry) {
    for (const auto& required : entry.requiredSteps) {
        if (!required || required->IsDone()) continue;
        const int position = IndexOfStep(required.get());
        if (position < 0) {
            // No place to move back to: the requirement cannot hold the quest.
            ReportForeignRequirement(required.get());
            continue;
        }
        return position;
    }
    return -1;
}

void QuestConfig::StartCurrentStep() {
    // Moving back to open requirements; a step seen twice means the requirements form a loop.
    std::vector<int> visited;
    while (ValidIndex()) {
        QuestStepData& entry = steps[_currentStepIndex];
        QuestStepConfig* step = entry.stepConfig.get();
        if (!step) {
            ReportProblem("Quest \"" + _questName + "\" has an empty step at index " +
                          std::to_string(_currentStepIndex) + "; it is skipped");
            NextStep();
            return;
        }
        if (step->IsDone()) {
            NextStep();
            return;
        }
        const int open = FirstOpenRequirement(entry);
        if (open < 0) {
            step->StartStep();
            return;
        }
        // Recorded before the check, so a step that requires itself is caught as well. If 3
        // requires 1 and 1 requires 3, the walk goes 3, 1, finds 3 in visited and starts step 1.
        visited.push_back(_currentStepIndex);
        if (std::find(visited.begin(), visited.end(), open) != visited.end()) {
            ReportProblem("Quest \"" + _questName +
                          "\": its required steps form a loop; the step reached starts without "
                          "them");
            step->StartStep();
            return;
        }
        _currentStepIndex = open;
    }
}

void QuestConfig::OnStepDone(QuestStepConfig* step, bool& isDone) {
    isDone = false;
    if (!ValidIndex() || !step) return;
    QuestStepConfig* current = steps[_currentStepIndex].stepConfig.get();
    if (current != step) {
        // A quest left waiting on a step that is already done moves on with any of its steps.
        if (_handlingSteps.empty() && current && current->IsDone() && ContainStep(step)) {
            _handlingSteps.push_back(step);
            if (!StartAfterLastDoneStep()) Restart();
            _handlingSteps.pop_back();
        }
        // During handling, another step marked done by a listener only keeps its flag. If step 1's
        // listener finishes step 2, the nested call returns here, and the outer search then finds
        // 2 done and goes on to step 3.
        return;
    }
    // The same step marked done again by one of its own listeners is already being handled.
    if (std::find(_handlingSteps.begin(), _handlingSteps.end(), step) != _handlingSteps.end()) {
        return;
    }
    isDone = true;
    _handlingSteps.push_back(step);
    if (QuestManager* runner = QuestManager::Instance()) runner->CompleteStep(step);
    step->onStepDone.Invoke();
    engine::Log::Info("Quest - Step done: " + step->StepDescription());
    // When no later step may start yet, resume from the first open step instead of waiting on
    // this one, which no further Done would match.
    if (!StartAfterLastDoneStep()) Restart();
    _handlingSteps.pop_back();
}

void QuestConfig::OnStepReset(QuestStepConfig* step) {
    if (!ValidIndex() || !step) return;
    QuestStepData& entry = steps[_currentStepIndex];
    const bool required =
        std::any_of(entry.requiredSteps.begin(), entry.requiredSteps.end(),
                    [step](const engine::AssetRef<QuestStepConfig>& r) { return r.get() == step; });
    if (!required) return;
    // SelfReset does not go through the runner, so this reset is not offered to other quests.
    if (QuestStepConfig* current = entry.stepConfig.get()) current->SelfReset();
    const int position = IndexOfStep(step);
    if (position >= 0) {
        // If step 3 requires step 1 and 1 is undone, the index goes from 3 to 1. Once 1 is done
        // again, the search finds step 2 still done and returns to 3.
        _currentStepIndex = position;
    } else {
        ReportForeignRequirement(step);
    }
    StartCurrentStep();
}

void QuestConfig::CompleteQuest() {
    // Owners are cleared before the event, so its listeners find MainQuest null; the done flags
    // stay.
    for (QuestStepData& entry : steps) {
        if (entry.stepConfig) entry.stepConfig->Clear();
    }
    onQuestCompleted.Invoke();
    QuestManager* runner = QuestManager::Instance();
    if (runner) {
        // Queued first, because runner->CompleteQuest removes the queued quests at once when no
        // step is being handled.
        runner->completedQuests.push_back(this);
        runner->CompleteQuest(this);
    }
    engine::Log::Info("Quest - Complete quest: " + _questName);
}

void QuestConfig::ReportForeignRequirement(const QuestStepConfig* required) {
    ReportProblem("Quest \"" + _questName + "\" requires step " + Describe(required) +
                  ", which is not one of its steps; the requirement is ignored");
}

void QuestConfig::ReportProblem(const std::string& message) {
    if (_reportedProblems.insert(message).second) engine::Log::Error(message);
}

void QuestConfig::Reflect(engine::Fields& f) {
    engine::Asset::Reflect(f);
    f("QuestName", _questName)("Category", _category)("MoneyReward", _moneyReward);
    f("steps", steps)("questIcon", questIcon)("completeDes", completeDes);
}

LUMORA_REGISTER_ASSET(QuestConfig);

}  // namespace game
