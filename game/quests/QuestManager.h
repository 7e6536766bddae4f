// The quest runner: keeps the active quests, advances them when a step is done, moves them back
// when a required step is undone, completes and removes them, and tracks the focus quest.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class QuestConfig;
class QuestStepConfig;

class QuestManager : public engine::Behaviour {
public:
    // The single runner of the current world, or null.
    static QuestManager* Instance();

    engine::Event<QuestConfig*> onAddNewQuest;
    engine::Event<QuestConfig*> onRemoveCompletedQuest;
    engine::Event<QuestConfig*> onCompleteQuest;
    engine::Event<QuestStepConfig*> onCompleteStep;
    // Null when no quest is in focus.
    engine::Event<QuestConfig*> onUpdateFocusQuest;
    engine::Event<QuestStepConfig*> onQuestStepDone;

    // Quests completed during the current step handling, waiting for removal.
    std::vector<engine::AssetRef<QuestConfig>> completedQuests;

    const std::vector<engine::AssetRef<QuestConfig>>& ActiveQuests() const { return _activeQuests; }
    QuestConfig* FocusQuest() const { return _focusQuest.get(); }

    void AddQuest(QuestConfig* quest);
    void AddQuestsRange(const std::vector<engine::AssetRef<QuestConfig>>& quests);
    void TryDoneStep(QuestStepConfig* step);
    void TryResetStep(QuestStepConfig* step);
    void UpdateFocusQuest(QuestConfig* quest);
    void RemoveCompletedQuest(QuestConfig* quest);
    void ForceRemoveQuest(QuestConfig* quest);
    void CompleteQuest(QuestConfig* quest);
    void CompleteStep(QuestStepConfig* step);
    bool CheckQuestStillExist(const QuestConfig* quest) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // Step handling may nest (an event handler marks another step done); completed quests leave
    // the active list only when the outermost handling ends.
    void BeginHandling() { ++_handlingDepth; }
    void EndHandling();
    void RemovePendingQuests();
    bool PendingRemoval(const QuestConfig* quest) const;

    std::vector<engine::AssetRef<QuestConfig>> _activeQuests;
    engine::AssetRef<QuestConfig> _focusQuest;
    int _handlingDepth = 0;
    bool _removingPending = false;
};

}  // namespace game
