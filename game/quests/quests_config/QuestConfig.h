// A quest: an ordered chain of steps, its category and money reward. The quest keeps the quest
// runner's state while the game runs (the current step); nothing of it is saved.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/rendering/RenderAssets.h"
#include "game/quests/quests_config/QuestStepData.h"

namespace game {

class QuestCategoryConfig;
class QuestStepConfig;

class QuestConfig : public engine::Asset {
public:
    std::vector<QuestStepData> steps;
    engine::AssetRef<engine::SpriteAsset> questIcon;
    // Shown when the quest completes.
    std::string completeDes;

    engine::Event<> onQuestStart;
    engine::Event<> onQuestCompleted;

    const std::string& QuestName() const { return _questName; }
    void SetQuestName(std::string value) { _questName = std::move(value); }
    QuestCategoryConfig* Category() const { return _category.get(); }
    void SetCategory(QuestCategoryConfig* value) { _category = value; }
    int MoneyReward() const { return _moneyReward; }
    void SetMoneyReward(int value) { _moneyReward = value; }
    // Steps listed in the quest panel, counted when the quest is added.
    int NumberQuestsDisplay() const { return _numberQuestsDisplay; }
    void SetNumberQuestsDisplay(int value) { _numberQuestsDisplay = value; }
    // Index into steps; steps.size() once complete.
    int CurrentStepIndex() const { return _currentStepIndex; }

    // The first entry holding `step`, or null.
    QuestStepData* GetStepDataAtConfig(const QuestStepConfig* step);
    bool ContainStep(const QuestStepConfig* step) const;

    // The step machine; the quest runner drives it.
    void AwakeQuest();
    void StartQuest();
    bool StartAfterLastDoneStep();
    void StartCurrentStep();
    void NextStep();
    void OnStepDone(QuestStepConfig* step, bool& isDone);
    void OnStepReset(QuestStepConfig* step);
    bool CheckRequiredStepsDone(const QuestStepData* stepData) const;
    void CompleteQuest();

    void Reflect(engine::Fields& f) override;

private:
    int IndexOfStep(const QuestStepConfig* step) const;
    bool ValidIndex() const;
    // The first not-done required step of `entry` that has a place in this quest, or -1.
    int FirstOpenRequirement(const QuestStepData& entry);
    // Picks the walk up again from the first step when nothing later may start.
    void Restart();
    void ReportForeignRequirement(const QuestStepConfig* required);
    // Authoring errors are logged once each.
    void ReportProblem(const std::string& message);

    std::string _questName;
    engine::AssetRef<QuestCategoryConfig> _category;
    int _moneyReward = 0;
    int _currentStepIndex = 0;
    int _numberQuestsDisplay = 0;
    std::set<std::string> _reportedProblems;
    // Steps whose Done this quest is handling, innermost last (handling may nest).
    std::vector<const QuestStepConfig*> _handlingSteps;
};

}  // namespace game
