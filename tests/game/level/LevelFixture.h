// A world with a game manager (its saved tree in memory), the configuration manager holding three
// authored levels, the quest runner and the level manager.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/data/UserLevelData.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game::testing {

// Level 0 has quests 1 and 2 and quest 3, which waits for both; level 1 has quest 12; level 2
// has quest 21. Each quest has one step, but quest 1 has two.
inline const char* kTestLevels = R"({"assets": [
    {"id": "s1a", "type": "QuestStepConfig", "StepDescription": "Wash the bottle"},
    {"id": "s1b", "type": "QuestStepConfig", "StepDescription": "Fill the bottle"},
    {"id": "s2", "type": "QuestStepConfig", "StepDescription": "Mop the floor"},
    {"id": "s3", "type": "QuestStepConfig", "StepDescription": "Feed the baby"},
    {"id": "s12", "type": "QuestStepConfig", "StepDescription": "Water the plants"},
    {"id": "s21", "type": "QuestStepConfig", "StepDescription": "Cook dinner"},
    {"id": "sPet", "type": "QuestStepConfig", "StepDescription": "Feed the dog"},
    {"id": "q1", "type": "QuestConfig", "QuestName": "Bottle", "MoneyReward": 10,
     "steps": [{"stepConfig": {"asset": "#s1a"}}, {"stepConfig": {"asset": "#s1b"}}]},
    {"id": "q2", "type": "QuestConfig", "QuestName": "Floor", "steps": [{"stepConfig": {"asset": "#s2"}}]},
    {"id": "q3", "type": "QuestConfig", "QuestName": "Meal", "steps": [{"stepConfig": {"asset": "#s3"}}]},
    {"id": "q12", "type": "QuestConfig", "QuestName": "Garden", "steps": [{"stepConfig": {"asset": "#s12"}}]},
    {"id": "q21", "type": "QuestConfig", "QuestName": "Dinner", "steps": [{"stepConfig": {"asset": "#s21"}}]},
    {"id": "qPet", "type": "QuestConfig", "QuestName": "Dog", "steps": [{"stepConfig": {"asset": "#sPet"}}]},
    {"id": "lq1", "type": "LevelQuestConfig", "levelQuestId": 1, "trackId": 10, "mainQuest": {"asset": "#q1"}},
    {"id": "lq2", "type": "LevelQuestConfig", "levelQuestId": 2, "trackId": 20, "mainQuest": {"asset": "#q2"}},
    {"id": "lq3", "type": "LevelQuestConfig", "levelQuestId": 3, "trackId": 30, "mainQuest": {"asset": "#q3"},
     "requiredQuests": [{"asset": "#lq1"}, {"asset": "#lq2"}],
     "rewards": [{"reward": {"asset": "config/reward/Star.json"}, "quantity": 3}]},
    {"id": "lq12", "type": "LevelQuestConfig", "levelQuestId": 12, "trackId": 120, "mainQuest": {"asset": "#q12"}},
    {"id": "lq21", "type": "LevelQuestConfig", "levelQuestId": 21, "trackId": 210, "mainQuest": {"asset": "#q21"}},
    {"id": "morning", "type": "LevelConfig", "quests": [{"asset": "#lq1"}, {"asset": "#lq2"}, {"asset": "#lq3"}],
     "npcData": {"needFather": true, "needSister": true, "sisterInitAction": "Study",
                 "fatherInitAction": "Working", "overrideSisterClothes": true,
                 "sisterSkin": {"asset": "config/skin/SisterSkins.json#sister_school_uniform"}}},
    {"id": "afternoon", "type": "LevelConfig", "quests": [{"asset": "#lq12"}], "timeOfDay": "Afternoon"},
    {"id": "evening", "type": "LevelConfig", "quests": [{"asset": "#lq21"}], "timeOfDay": 2},
    {"id": "group", "type": "LevelConfigGroup",
     "levels": [{"asset": "#morning"}, {"asset": "#afternoon"}, {"asset": "#evening"}]},
    {"id": "empty", "type": "LevelConfigGroup"},
    {"id": "gameplay", "type": "GameplayConfig", "questStepsNeedResetOnStartLevel": [{"asset": "#sPet"}]},
    {"id": "game", "type": "GameConfig", "levelConfigGroup": {"asset": "#group"},
     "gameplayConfig": {"asset": "#gameplay"}},
    {"id": "gameWithoutLevels", "type": "GameConfig", "levelConfigGroup": {"asset": "#empty"}}]})";

// Gives each test a small world in memory with the singletons the level code needs. SetUp stops
// short of LevelManager::Init, so a test can first change the saved data or the configuration and
// then start the level itself.
class LevelFixture : public ::testing::Test {
protected:
    // The path exists only in the test content. Single assets are addressed as path#id, for
    // example config/levels/Test.json#morning.
    static constexpr const char* kFile = "config/levels/Test.json";

    void SetUp() override {
        // The log settings and recent entries are static and outlive a test, so they are set here,
        // and TearDown turns stderr output on again.
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        // Has to come before UseGameConfig and Get, which load from this path.
        world.content().AddFile(kFile, kTestLevels);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        // Start-up would go on to load the gameplay scene; only the saved tree is wanted here.
        gm->SetEnabled(false);
        // A fresh tree puts the saved level at 0 with no quest recorded as done, whatever the game
        // manager held before.
        gm->data = GameData{};
        quests = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        cfg = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        // The configuration manager must exist by now because the helper writes into it. An ASSERT
        // that fails inside the helper only leaves the helper, so SetUp would carry on after it.
        UseGameConfig("game");
        levels = LevelManager::Instance();
        ASSERT_NE(levels, nullptr);
        // Notes each level as the manager announces it, so tests can check how many loads took
        // place and in what order.
        levels->onLevelLoaded.Add(this, [this](LevelConfig* config) { loaded.push_back(config); });
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Swaps the game configuration in use, also in the middle of a test. The id names a GameConfig
    // in kTestLevels, so "gameWithoutLevels" leads to the group that has no levels.
    void UseGameConfig(const std::string& id) {
        auto game = world.content().Load<GameConfig>(std::string(kFile) + "#" + id);
        ASSERT_TRUE(game.ok()) << game.ErrorText();
        cfg->gameCfg = game.value;
    }

    // Loads an asset of the test file by its id. Tests compare the returned pointer with the one
    // the level manager announces, so they rely on repeated loads giving the same object.
    template <class T>
    T* Get(const std::string& id) {
        auto result = world.content().Load<T>(std::string(kFile) + "#" + id);
        // An ASSERT needs a void function, so a failed load is recorded with EXPECT and the
        // function still returns what the result holds.
        EXPECT_TRUE(result.ok()) << result.ErrorText();
        return result.value.get();
    }
    QuestConfig* Quest(const std::string& id) { return Get<QuestConfig>(id); }
    QuestStepConfig* Step(const std::string& id) { return Get<QuestStepConfig>(id); }

    // A reference into the live tree: what a test writes here before Init is the state the level
    // starts from.
    UserLevelData& Saved() { return gm->data.userLevelData; }
    // Asks the quest runner itself, so a quest counts as active from the moment it is added until
    // it is removed.
    bool Active(const std::string& questId) { return quests->CheckQuestStillExist(Quest(questId)); }
    // Names of the active quests, in order.
    std::vector<std::string> ActiveNames() {
        std::vector<std::string> names;
        // The order is kept because tests compare the whole list, which also catches an extra or
        // repeated quest.
        for (const auto& q : quests->ActiveQuests())
            names.push_back(q->QuestName());
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::TestWorld world;
    // This pointer and the three below are set in SetUp and do not own what they point to.
    GameManager* gm = nullptr;
    QuestManager* quests = nullptr;
    ConfigManager* cfg = nullptr;
    LevelManager* levels = nullptr;
    // One entry for each load, so loading the same level twice gives two entries.
    std::vector<LevelConfig*> loaded;
};

}  // namespace game::testing
