/*
 * Keeps the level and the finished quests, and reports each level set to analytics when a reporter
 * is present.
 */
#include "game/data/UserLevelData.h"

#include "game/data/IAnalyticsReports.h"

namespace game {

void UserLevelData::SetLevel(int value) {
    level_ = value;
    if (IAnalyticsReports* reports = IAnalyticsReports::Current()) reports->ReportLevelReach(value);
}

std::string UserLevelData::GetLevelQuestId(int id, int level) {
    // The separator keeps pairs apart: quest 1 on level 23 gives "1_23", quest 12 on level 3 gives
    // "12_3".
    return std::to_string(id) + "_" + std::to_string(level);
}

bool UserLevelData::IsLevelQuestComplete(int id, int level) {
    return levelQuestsDoneMap[GetLevelQuestId(id, level)];
}

void UserLevelData::CompleteLevelQuest(int id, int level) {
    levelQuestsDoneMap[GetLevelQuestId(id, level)] = true;
}

}  // namespace game
