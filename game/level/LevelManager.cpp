/*
 * Drives level progress as a loop around the quest runner. LoadLevel picks the config for the
 * saved level number and offers its open quests; each quest the runner removes comes back through
 * HandleQuestRemoved, which saves it and may raise the level number. A delayed routine then either
 * offers newly unlocked quests or loads the next level. A null _currentLevelConfig is the signal
 * between those two steps that a load is due.
 */
#include "game/level/LevelManager.h"

#include <climits>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/GameData.h"
#include "game/data/IAnalyticsReports.h"
#include "game/data/IConfigTables.h"
#include "game/data/IGameDataOwner.h"
#include "game/data/IInteractRecord.h"
#include "game/data/UserLevelData.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelConfigGroup.h"
#include "game/level/LevelQuestConfig.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/LMDebug.h"
#include "game/utilities/Yielders.h"
#include "game/utils/AudioAssistant.h"

namespace game {

LevelConfigGroup* LevelManager::Levels() {
    IConfigTables* tables = IConfigTables::Current();
    return tables ? tables->Levels() : nullptr;
}

UserLevelData* LevelManager::LevelData() {
    IGameDataOwner* gm = IGameDataOwner::Current();
    return gm ? &gm->Data().userLevelData : nullptr;
}

void LevelManager::Reflect(engine::Fields& f) {
    f("interactData", interactData);
}

void LevelManager::Start() {
    ListenToQuests();
}

void LevelManager::OnDestroy() {
    // The quest runner may already be gone at teardown, in which case there is nothing to
    // unsubscribe from.
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->onRemoveCompletedQuest.Remove(this, &LevelManager::HandleQuestRemoved);
        quests->onCompleteStep.Remove(this, &LevelManager::CompleteStep);
    }
}

void LevelManager::ListenToQuests() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) {
        engine::Log::Warning("LevelManager: no quest runner");
        return;
    }
    // Adding twice is refused, so Init may make sure of it before Start has run.
    quests->onRemoveCompletedQuest.Add(this, &LevelManager::HandleQuestRemoved);
    quests->onCompleteStep.Add(this, &LevelManager::CompleteStep);
}

// The order matters: the interaction record is emptied and the listed steps are reset before
// LoadLevel offers quests, so the new quests do not start from the last run's state.
void LevelManager::Init() {
    if (auto* record = dynamic_cast<IInteractRecord*>(interactData.get())) record->Clear();
    // A level quest finished while it is being added must already be recorded.
    ListenToQuests();
    IConfigTables* tables = IConfigTables::Current();
    if (const auto* steps = tables ? tables->QuestStepsNeedResetOnStartLevel() : nullptr) {
        for (const auto& step : *steps) {
            if (step) step->ResetExternal();
        }
    }
    LoadLevel();
}

void LevelManager::LoadLevel() {
    UserLevelData* data = LevelData();
    LevelConfigGroup* group = Levels();
    if (!data) {
        engine::Log::Warning("LevelManager.LoadLevel: no game data");
    } else if (!group) {
        engine::Log::Warning("LevelManager.LoadLevel: no level configuration");
    } else {
        const int level = data->Level();
        LevelConfig* config = nullptr;
        if (!group->TryGetLevel(level, config)) {
            LMDebug::Log("Out of level");
        } else if (!config) {
            engine::Log::Error("LevelManager.LoadLevel: level " + std::to_string(level) +
                               " has no configuration");
        } else {
            // Set before the event and the offers, because HandleQuestRemoved needs it to record a
            // quest that finishes during either.
            _currentLevelConfig = config;
            // Listeners run before quests are offered; on the first load LevelNpcManager spawns
            // the family here.
            onLevelLoaded.Invoke(config);
            UpdateMainQuests(config, level);
        }
    }
    // Music starts on every path, even when no level could be loaded.
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayRandomMusic();
}

void LevelManager::UpdateMainQuests(LevelConfig* config, int level) {
    if (!config) return;
    QuestManager* quests = QuestManager::Instance();
    UserLevelData* data = LevelData();
    if (!quests || !data) {
        engine::Log::Warning("LevelManager.UpdateMainQuests: no quest runner or game data");
        return;
    }
    // The list is filtered by saved completion only, so it can include quests that are still
    // running.
    quests->AddQuestsRange(config->GetCurrentMainQuests(*data, level));
}

void LevelManager::HandleQuestRemoved(QuestConfig* quest) {
    UserLevelData* data = LevelData();
    if (!data) return;
    // Read once before any change, so the quest is recorded and the level is judged under the same
    // number even though SetLevel follows.
    const int level = data->Level();
    if (LevelConfig* current = _currentLevelConfig.get()) {
        LevelQuestConfig* levelQuest = nullptr;
        if (current->TryGetLevelQuest(quest, levelQuest)) {
            data->CompleteLevelQuest(levelQuest->levelQuestId, level);
        }
        // Checked after the quest is recorded, so the last open quest finishes the level in this
        // same call.
        if (current->IsLevelComplete(*data, level)) {
            // Finishing saved level 4 stores 5 and reports 6. At INT_MAX both numbers stay put
            // instead of overflowing.
            data->SetLevel(level < INT_MAX ? level + 1 : level);
            // Analytics counts levels from 1: the level now played is the one reached.
            if (IAnalyticsReports* reports = IAnalyticsReports::Current())
                reports->ReportLevelReach(data->Level() < INT_MAX ? data->Level() + 1 : INT_MAX);
            _currentLevelConfig = nullptr;
        }
    }
    // Started for every removed quest, also one outside the level, since the routine itself
    // decides what to do. If two quests are removed within the 2 s, two routines run.
    StartRoutine(OfferQuestsLater());
}

engine::Routine LevelManager::OfferQuestsLater() {
    co_await Yielders::Get(2);
    // Decided when the wait ends: the first routine after a level change loads the next level,
    // any later one finds it loaded and only offers what is open.
    if (LevelConfig* current = _currentLevelConfig.get()) {
        // The level number is read again here, after the wait, as it may have changed since the
        // routine was started.
        if (UserLevelData* data = LevelData()) UpdateMainQuests(current, data->Level());
    } else {
        LoadLevel();
    }
}

// Only reports the step and changes no saved progress. It goes from the step to the first active
// quest containing it, then to that quest's level quest for the trackId; a quest outside the
// current level is not reported.
void LevelManager::CompleteStep(QuestStepConfig* step) {
    if (!step) return;
    LMDebug::Log("Complete step: " + step->StepDescription());
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    QuestConfig* owner = nullptr;
    for (const auto& quest : quests->ActiveQuests()) {
        if (quest && quest->ContainStep(step)) {
            owner = quest.get();
            break;
        }
    }
    if (!owner) {
        LMDebug::Log("Do not contain quest has step: " + step->StepDescription());
        return;
    }
    LevelConfig* current = _currentLevelConfig.get();
    LevelQuestConfig* levelQuest = nullptr;
    if (!current || !current->TryGetLevelQuest(owner, levelQuest)) return;
    if (IAnalyticsReports* reports = IAnalyticsReports::Current())
        reports->ReportCompleteStep(step->StepIndex(), levelQuest->trackId);
}

LUMORA_REGISTER_COMPONENT(LevelManager);

}  // namespace game
