#include "game/data/UserLevelData.h"

namespace game {

namespace {

// The analytics facade's level-reached report.
void ReportLevelReached(int /*level*/) {}

}  // namespace

void UserLevelData::SetLevel(int value) {
    level_ = value;
    ReportLevelReached(value);
}

std::string UserLevelData::GetLevelQuestId(int id, int level) {
    return std::to_string(id) + "_" + std::to_string(level);
}

bool UserLevelData::IsLevelQuestComplete(int id, int level) {
    return levelQuestsDoneMap[GetLevelQuestId(id, level)];
}

void UserLevelData::CompleteLevelQuest(int id, int level) {
    levelQuestsDoneMap[GetLevelQuestId(id, level)] = true;
}

}  // namespace game
