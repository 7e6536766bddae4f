/*
 * Carries quests from being added to being removed. AddQuest prepares, lists and starts a quest; a
 * step's Done or ResetStep then arrives through TryDoneStep or TryResetStep, which offer the step
 * to the quests still active. A quest that finishes puts itself into completedQuests and calls
 * CompleteQuest. Queued quests are removed once _handlingDepth is back at zero, so they stay
 * listed until the whole walk has ended.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/SingletonState.h"

namespace game {

QuestManager* QuestManager::Instance() {
    auto* slot = detail::FindSlotOf<QuestManager>();
    return slot ? slot->instance.get() : nullptr;
}

void QuestManager::Awake() {
    auto* slot = detail::SlotOf<QuestManager>();
    if (!slot) return;
    // The first runner takes the slot and survives scene loads; a later one destroys its own
    // object and leaves the slot alone.
    if (slot->instance && slot->instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    slot->instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void QuestManager::OnDestroy() {
    // A pending removal cannot outlive the runner.
    completedQuests.clear();
}

void QuestManager::AddQuestsRange(const std::vector<engine::AssetRef<QuestConfig>>& quests) {
    for (const auto& quest : quests)
        AddQuest(quest.get());
}

void QuestManager::AddQuest(QuestConfig* quest) {
    if (!quest) {
        engine::Log::Warning("QuestManager.AddQuest: no quest");
        return;
    }
    // A quest already active is left alone, so adding it twice does not reset its steps.
    if (CheckQuestStillExist(quest)) return;
    quest->AwakeQuest();
    // Listed before it starts: a start listener may mark a step done, or the quest may finish at
    // once, and both the walk and the removal look for it in _activeQuests.
    _activeQuests.emplace_back(quest);
    quest->StartQuest();
    // Also when starting already completed and removed the quest: listeners check first.
    onAddNewQuest.Invoke(quest);
}

void QuestManager::TryDoneStep(QuestStepConfig* step) {
    if (!step) return;
    BeginHandling();
    // Handlers of the events below may mark further steps done; they walk their own copy.
    const std::vector<engine::AssetRef<QuestConfig>> walk = _activeQuests;
    for (const auto& quest : walk) {
        if (!quest || !CheckQuestStillExist(quest.get()) || PendingRemoval(quest.get())) continue;
        bool isDone = false;
        quest->OnStepDone(step, isDone);
        // isDone is set per quest, so a step that two quests are waiting for raises this event
        // twice.
        if (isDone) onQuestStepDone.Invoke(step);
    }
    EndHandling();
}

void QuestManager::TryResetStep(QuestStepConfig* step) {
    if (!step) return;
    BeginHandling();
    const std::vector<engine::AssetRef<QuestConfig>> walk = _activeQuests;
    for (const auto& quest : walk) {
        if (!quest || !CheckQuestStillExist(quest.get()) || PendingRemoval(quest.get())) continue;
        quest->OnStepReset(step);
    }
    EndHandling();
}

void QuestManager::EndHandling() {
    // With one Done nested in another the depth goes 1, 2, 1, 0, and only the drop to 0 removes
    // anything.
    if (--_handlingDepth == 0) RemovePendingQuests();
}

void QuestManager::RemovePendingQuests() {
    // Removal events may complete more quests; the loop below picks them up in order.
    if (_removingPending) return;
    _removingPending = true;
    // Walked by index, because a removal event may append to the vector and move its storage.
    for (std::size_t i = 0; i < completedQuests.size(); ++i) {
        QuestConfig* quest = completedQuests[i].get();
        RemoveCompletedQuest(quest);
    }
    completedQuests.clear();
    _removingPending = false;
}

void QuestManager::UpdateFocusQuest(QuestConfig* quest) {
    _focusQuest = quest;
    onUpdateFocusQuest.Invoke(quest);
}

void QuestManager::RemoveCompletedQuest(QuestConfig* quest) {
    if (!quest || !CheckQuestStillExist(quest)) return;
    if (_focusQuest.get() == quest) UpdateFocusQuest(nullptr);
    // Searched after the focus event, whose handlers may change the list and would leave an
    // earlier iterator invalid.
    auto it =
        std::find_if(_activeQuests.begin(), _activeQuests.end(),
                     [quest](const engine::AssetRef<QuestConfig>& q) { return q.get() == quest; });
    if (it != _activeQuests.end()) _activeQuests.erase(it);
    onRemoveCompletedQuest.Invoke(quest);
}

// Takes a quest out without raising onCompleteQuest. A quest queued twice is skipped the second
// time, as RemoveCompletedQuest no longer finds it.
void QuestManager::ForceRemoveQuest(QuestConfig* quest) {
    if (!quest) return;
    completedQuests.emplace_back(quest);
    // Inside step handling the outermost call removes it, after every quest saw the step.
    if (_handlingDepth > 0) return;
    RemovePendingQuests();
}

// Expects the quest to be in completedQuests already, as QuestConfig::CompleteQuest arranges; it
// queues nothing itself.
void QuestManager::CompleteQuest(QuestConfig* quest) {
    onCompleteQuest.Invoke(quest);
    // Completed outside a step's handling (a clean-up, a cheat), no handling ends to remove it.
    if (_handlingDepth == 0) RemovePendingQuests();
}

void QuestManager::CompleteStep(QuestStepConfig* step) {
    onCompleteStep.Invoke(step);
}

bool QuestManager::PendingRemoval(const QuestConfig* quest) const {
    return std::any_of(
        completedQuests.begin(), completedQuests.end(),
        [quest](const engine::AssetRef<QuestConfig>& q) { return q.get() == quest; });
}

bool QuestManager::CheckQuestStillExist(const QuestConfig* quest) const {
    if (!quest) return false;
    return std::any_of(
        _activeQuests.begin(), _activeQuests.end(),
        [quest](const engine::AssetRef<QuestConfig>& q) { return q.get() == quest; });
}

LUMORA_REGISTER_COMPONENT(QuestManager);

}  // namespace game
