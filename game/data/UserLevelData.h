// Level progress: the current level and the level quests already done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct UserLevelData {
    // "{quest id}_{level}" -> done.
    SerializedDictionary<std::string, bool> levelQuestsDoneMap;
    std::vector<int> startedLevels;
    float timePlayCurrentLevel = 0.0f;

    int Level() const { return level_; }
    // Also reports the level reached to analytics, including while the save is read.
    void SetLevel(int value);

    static std::string GetLevelQuestId(int id, int level);
    // A missing key is recorded as not done, so the next save writes it.
    bool IsLevelQuestComplete(int id, int level);
    void CompleteLevelQuest(int id, int level);

    void Reflect(engine::Fields& f) {
        f("levelQuestsDoneMap", levelQuestsDoneMap);
        f("startedLevels", startedLevels);
        f("timePlayCurrentLevel", timePlayCurrentLevel);
        f.Property(
            "Level", [this] { return Level(); }, [this](int value) { SetLevel(value); });
    }

private:
    int level_ = 0;
};

}  // namespace game
