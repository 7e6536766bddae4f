// Prints the game's events as they happen, one a line with the game time: quests added, steps
// done, quests complete and removed, levels loaded and reached, money and stars, scenes loaded,
// screens and popups shown and closed, and every line of the engine's log. Attaches to the managers
// as they appear.
#pragma once

#include <string>
#include <vector>
#include "engine/base/Log.h"

#include "engine/core/Ref.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace game {
class EventGlobalManager;
class LevelConfig;
class LevelManager;
class QuestConfig;
class QuestManager;
class QuestStepConfig;
}  // namespace game

namespace lumora {

class Transcript;

class GameEvents {
public:
    explicit GameEvents(Transcript& transcript);
    ~GameEvents();
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    // Listens to the managers that exist now and have not been heard yet, and reports a level
    // reached since the last call. Cheap: call it after every frame and command.
    void Poll();

private:
    void Detach();
    void OnQuestAdded(game::QuestConfig* quest);
    void OnStepDone(game::QuestStepConfig* step);
    void OnQuestComplete(game::QuestConfig* quest);
    void OnQuestRemoved(game::QuestConfig* quest);
    void OnLevelLoaded(game::LevelConfig* config);
    void OnMoneyChange(bool changed);
    void OnStarCollected();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void CheckLevel();
    void CheckPanels();

    Transcript& transcript_;
    engine::Log::ListenerId logListener_ = -1;
    engine::Ref<game::QuestManager> quests_;
    engine::Ref<game::LevelManager> levels_;
    engine::Ref<game::EventGlobalManager> hub_;
    bool sceneListener_ = false;
    int lastLevel_ = -1;
    std::vector<std::string> shownPanels_;  // "screen PlayScreen(7)", "popup ..."
};

}  // namespace lumora
