// Runs the saved level: offers its open quests to the quest runner, records each finished level
// quest in the saved tree, raises the level number when all are done and loads the next level in
// place 2 s later. StartLevel reaches it through Init().
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/utilities/LMSingleton.h"

namespace game {

class LevelConfig;
class LevelConfigGroup;
class QuestConfig;
class QuestStepConfig;
struct UserLevelData;

class LevelManager : public LMSingleton<LevelManager> {
public:
    engine::Event<LevelConfig*> onLevelLoaded;
    // The shared interaction record (an asset of the player's rank), emptied at each level start.
    engine::AssetRef<engine::Asset> interactData;

    // The loaded level, or null between a level's completion and the next load.
    LevelConfig* CurrentLevelConfig() const { return _currentLevelConfig.get(); }

    // Called by GameManager::StartLevel.
    void Init();
    void LoadLevel();
    void UpdateMainQuests(LevelConfig* config, int level);
    void HandleQuestRemoved(QuestConfig* quest);
    void CompleteStep(QuestStepConfig* step);

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void ListenToQuests();
    engine::Routine OfferQuestsLater();
    // The configured levels, or null.
    LevelConfigGroup* Levels();
    // The saved level progress, or null without a game manager.
    UserLevelData* LevelData();

    engine::AssetRef<LevelConfig> _currentLevelConfig;
};

}  // namespace game
