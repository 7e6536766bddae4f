/*
 * Turns what happens in the game into transcript lines, by two routes. Callbacks on the log, the
 * scene manager, the quest and level managers and the event hub print at the moment of the event.
 * The level and the open panels are instead compared with what the last call saw. Poll serves
 * both: it attaches to managers that have appeared and then compares, so it has to be called again
 * and again. Detach takes the listeners off again, with this object as their key.
 */
#include "app/headless/GameEvents.h"

#include <algorithm>
#include <string>

#include "app/headless/Transcript.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"

namespace lumora {

namespace {

// A quest without a name is shown by its asset path, so that the line still tells which one it is.
std::string NameOf(const game::QuestConfig* quest) {
    if (!quest) return "(no quest)";
    return quest->QuestName().empty() ? quest->path() : quest->QuestName();
}

std::string LogPrefix(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return "warning: ";
        case engine::LogLevel::Error:
            return "error: ";
        default:
            return "log: ";
    }
}

game::GameManager* ExistingGameManager() {
    return game::GameManager::HasInstance() ? game::GameManager::Instance() : nullptr;
}

}  // namespace

GameEvents::GameEvents(Transcript& transcript) : transcript_(transcript) {
    // The log needs no manager, so it is heard from construction on, before the first Poll. The
    // callback uses this object, so the destructor removes it by the id kept here.
    logListener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        transcript_.Event(LogPrefix(entry.level) + entry.text);
    });
}

GameEvents::~GameEvents() {
    Detach();
    engine::Log::RemoveListener(logListener_);
}

void GameEvents::Detach() {
    if (quests_) {
        quests_->onAddNewQuest.Remove(this);
        quests_->onCompleteStep.Remove(this);
        quests_->onCompleteQuest.Remove(this);
        quests_->onRemoveCompletedQuest.Remove(this);
    }
    if (levels_) levels_->onLevelLoaded.Remove(this);
    if (hub_) {
        hub_->OnMoneyChange.Remove(this);
        hub_->onStarCollected.Remove(this);
    }
    // As in Poll, sceneLoaded is touched only while there is a current world; without one the flag
    // is simply cleared.
    if (sceneListener_ && engine::World::Current())
        engine::SceneManager::sceneLoaded().Remove(this);
    sceneListener_ = false;
}

void GameEvents::Poll() {
    if (!engine::World::Current()) return;
    // The scene manager is used through static calls, so there is no reference to test; this flag
    // is what keeps the listener from being added on each Poll.
    if (!sceneListener_) {
        engine::SceneManager::sceneLoaded().Add(
            this, [this](engine::Scene* scene, engine::LoadSceneMode mode) {
                OnSceneLoaded(scene, mode);
            });
        sceneListener_ = true;
    }
    // The stored reference marks the quest manager as attached. It is set together with the
    // listeners, so later calls skip the block and no event is printed twice. The level manager
    // and the hub below follow the same pattern.
    if (!quests_) {
        if (game::QuestManager* quests = game::QuestManager::Instance()) {
            quests_ = quests;
            quests->onAddNewQuest.Add(this, [this](game::QuestConfig* q) { OnQuestAdded(q); });
            quests->onCompleteStep.Add(this, [this](game::QuestStepConfig* s) { OnStepDone(s); });
            quests->onCompleteQuest.Add(this, [this](game::QuestConfig* q) { OnQuestComplete(q); });
            quests->onRemoveCompletedQuest.Add(this,
                                               [this](game::QuestConfig* q) { OnQuestRemoved(q); });
        }
    }
    if (!levels_ && game::LevelManager::HasInstance()) {
        levels_ = game::LevelManager::Instance();
        if (levels_) {
            levels_->onLevelLoaded.Add(this, [this](game::LevelConfig* c) { OnLevelLoaded(c); });
        }
    }
    if (!hub_ && game::EventGlobalManager::HasInstance()) {
        hub_ = game::EventGlobalManager::Instance();
        if (hub_) {
            hub_->OnMoneyChange.Add(this, [this](bool changed) { OnMoneyChange(changed); });
            hub_->onStarCollected.Add(this, [this] { OnStarCollected(); });
        }
    }
    // Level and panels are found by comparison, not by a listener, so a panel that opens and
    // closes again between two calls leaves no line.
    CheckLevel();
    CheckPanels();
}

// Builds a label for each panel now shown and compares the labels with those of the last call.
// Closed lines go out before shown lines, so swapping one screen for another reads in that order.
// Because the kind is part of the label, a panel that moves from one list to another is reported
// as closed and shown. Equal labels are not counted: a second copy opened later gives no line.
void GameEvents::CheckPanels() {
    if (!game::GUIManager::HasInstance()) return;
    game::GUIManager* gui = game::GUIManager::Instance();
    std::vector<std::string> now;
    const auto add = [&now](const char* kind, const std::vector<game::UIPanel*>& panels) {
        for (const game::UIPanel* p : panels) {
            const game::UiPanelType id = p->GetId();
            now.push_back(std::string(kind) + " " + std::string(engine::NameOf(id)) + "(" +
                          std::to_string(static_cast<int>(id)) + ")");
        }
    };
    add("screen", gui->screenStack());
    add("popup", gui->showingPopups());
    add("notice", gui->showingNotifications());
    for (const std::string& panel : shownPanels_)
        if (std::find(now.begin(), now.end(), panel) == now.end())
            transcript_.Event(panel + " closed");
    for (const std::string& panel : now)
        if (std::find(shownPanels_.begin(), shownPanels_.end(), panel) == shownPanels_.end())
            transcript_.Event(panel + " shown");
    // Becomes the baseline for the next call, so this must come after both comparisons.
    shownPanels_ = std::move(now);
}

void GameEvents::CheckLevel() {
    game::GameManager* gm = ExistingGameManager();
    if (!gm) return;
    const int level = gm->data.userLevelData.Level();
    // The field starts at -1, so the first reading only sets the baseline. The stored level counts
    // from 0 and is printed from 1: a change from 2 to 3 prints level 4.
    if (lastLevel_ >= 0 && level != lastLevel_) {
        transcript_.Event("level up: level " + std::to_string(level + 1));
    }
    // Updated on each call, so a rise already reported through OnQuestRemoved is not reported
    // again by the next Poll.
    lastLevel_ = level;
}

void GameEvents::OnQuestAdded(game::QuestConfig* quest) {
    // The manager is asked at the time of the event; a quest that it does not report as existing
    // gets the mark.
    const bool active = quests_ && quests_->CheckQuestStillExist(quest);
    transcript_.Event("quest added: " + NameOf(quest) + (active ? "" : " (already complete)"));
}

void GameEvents::OnStepDone(game::QuestStepConfig* step) {
    if (!step) return;
    std::string text = "step done: " + step->StepDescription();
    if (game::QuestConfig* quest = step->MainQuest()) text += " [" + NameOf(quest) + "]";
    transcript_.Event(text);
}

void GameEvents::OnQuestComplete(game::QuestConfig* quest) {
    const int reward = quest ? quest->MoneyReward() : 0;
    transcript_.Event("quest complete: " + NameOf(quest) + " (reward " + std::to_string(reward) +
                      ")");
}

void GameEvents::OnQuestRemoved(game::QuestConfig* quest) {
    transcript_.Event("quest removed: " + NameOf(quest));
    // The level runner hears the removal too and may have raised the level already.
    CheckLevel();
}

void GameEvents::OnLevelLoaded(game::LevelConfig* config) {
    game::GameManager* gm = ExistingGameManager();
    const int level = gm ? gm->data.userLevelData.Level() : 0;
    transcript_.Event("level loaded: level " + std::to_string(level + 1) + " (" +
                      (config ? config->path() : std::string("none")) + ")");
}

void GameEvents::OnMoneyChange(bool changed) {
    // The event says only whether the money changed, so the balance is read from the game data
    // here; without a game manager it prints as a question mark.
    game::GameManager* gm = ExistingGameManager();
    const std::string balance = gm ? std::to_string(gm->data.user.money) : "?";
    transcript_.Event(changed ? "money changed: " + balance
                              : "money unchanged: not enough money (balance " + balance + ")");
}

void GameEvents::OnStarCollected() {
    game::GameManager* gm = ExistingGameManager();
    transcript_.Event("stars changed: " +
                      (gm ? std::to_string(gm->data.user.progressCollectible) : std::string("?")));
}

void GameEvents::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    transcript_.Event("scene loaded: " + (scene ? scene->name() : std::string("?")));
}

}  // namespace lumora
