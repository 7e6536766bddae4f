#include "game/level/LevelManager.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void LevelManager::Init() {}
void LevelManager::LoadLevel() {}
void LevelManager::UpdateMainQuests(LevelConfig*, int) {}
void LevelManager::HandleQuestRemoved(QuestConfig*) {}
void LevelManager::CompleteStep(QuestStepConfig*) {}
void LevelManager::Start() {}
void LevelManager::OnDestroy() {}
void LevelManager::ListenToQuests() {}
engine::Routine LevelManager::OfferQuestsLater() { co_return; }
LevelConfigGroup* LevelManager::Levels() { return nullptr; }
UserLevelData* LevelManager::LevelData() { return nullptr; }

LUMORA_REGISTER_COMPONENT(LevelManager);

}  // namespace game
