/*
 * Holds the lookups and the range check of the progress record, and fills gaps in its maps.
 */
#include "game/data/UserData.h"

#include <algorithm>

namespace game {

void UserData::SetKeyCount(int value) {
    // Out-of-range values are pulled in, not refused: 5 becomes 3 and -1 becomes 0.
    keyCount_ = std::clamp(value, 0, MaxKeyCount);
}

LevelWinRateData& UserData::GetLevelWinRateData(int level) {
    return levelWinRateDataMap[level];
}

bool UserData::IsTutComplete(const std::string& id) const {
    return std::find(trackedTutFunnelIds.begin(), trackedTutFunnelIds.end(), id) !=
           trackedTutFunnelIds.end();
}

void UserData::VerifyData() {
    // The nested inventory is completed from here, so one call covers both records.
    inventoryData.VerifyData();
    for (const auto& type : engine::EnumEntries<SkinType>())
        skinTabViewMap.TryAdd(type.value, false);
}

}  // namespace game
