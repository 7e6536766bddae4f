// The player's progress: money, stars, sessions, claims, tutorials, garden and inventory.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/InventoryData.h"
#include "game/data/LevelWinRateData.h"
#include "game/data/PlantAreaData.h"
#include "game/data/PlantAreaType.h"
#include "game/data/PlantStockData.h"
#include "game/data/SkinType.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

struct UserData {
    static constexpr int MaxKeyCount = 3;

    engine::DateTime lastTimeLogOut = engine::DateTime::Now();
    SerializedDictionary<int, LevelWinRateData> levelWinRateDataMap;
    int money = 0;
    int score = 0;
    std::string name = "Player";
    int luckyWheelProgress = 0;
    bool isConsentUpdated = false;
    engine::DateTime firstTimePlaying = engine::DateTime::Now();
    engine::DateTime lastFreeSpinTime = engine::DateTime::MinValue();
    int dailyRewardClaimedCount = 0;
    engine::DateTime lastDailyRewardClaimTime = engine::DateTime::MinValue();
    std::vector<std::string> trackedTutFunnelIds;
    std::vector<int> showedChooseRoleLevels;
    bool rated = false;
    int totalScoreOffset = 0;
    int sessionPlayed = 0;
    bool controlTutFinished = false;
    bool guideTutFinished = false;
    int babyPlace = 0;
    int progressCollectible = 0;
    bool claimRewardFirstQuest = false;
    bool claimRewardSecondQuest = false;
    SerializedDictionary<SkinType, bool> skinTabViewMap;
    std::vector<std::string> completeQuestSteps;
    SerializedDictionary<PlantAreaType, PlantAreaData> plantAreaMap;
    PlantStockData plantStockData;
    std::vector<std::string> tutDoneKeys;
    std::vector<int> sisterSleepTrackedList;
    InventoryData inventoryData;

    // Chest keys held, always within 0..MaxKeyCount.
    int KeyCount() const { return keyCount_; }
    void SetKeyCount(int value);

    // The level's record, created empty when missing.
    LevelWinRateData& GetLevelWinRateData(int level);
    bool IsTutComplete(const std::string& id) const;

    // Adds every skin slot missing from `skinTabViewMap`, not yet viewed.
    void VerifyData();

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("lastTimeLogOut", self.lastTimeLogOut);
        a("levelWinRateDataMap", self.levelWinRateDataMap);
        a("money", self.money);
        a("score", self.score);
        a("name", self.name);
        a("luckyWheelProgress", self.luckyWheelProgress);
        a("isConsentUpdated", self.isConsentUpdated);
        a("firstTimePlaying", self.firstTimePlaying);
        a("lastFreeSpinTime", self.lastFreeSpinTime);
        a("dailyRewardClaimedCount", self.dailyRewardClaimedCount);
        a("lastDailyRewardClaimTime", self.lastDailyRewardClaimTime);
        a("trackedTutFunnelIds", self.trackedTutFunnelIds);
        a("showedChooseRoleLevels", self.showedChooseRoleLevels);
        a("rated", self.rated);
        a("totalScoreOffset", self.totalScoreOffset);
        a("sessionPlayed", self.sessionPlayed);
        a("controlTutFinished", self.controlTutFinished);
        a("guideTutFinished", self.guideTutFinished);
        a("babyPlace", self.babyPlace);
        a("progressCollectible", self.progressCollectible);
        a("claimRewardFirstQuest", self.claimRewardFirstQuest);
        a("claimRewardSecondQuest", self.claimRewardSecondQuest);
        a("skinTabViewMap", self.skinTabViewMap);
        a("completeQuestSteps", self.completeQuestSteps);
        a("plantAreaMap", self.plantAreaMap);
        a("plantStockData", self.plantStockData);
        a("tutDoneKeys", self.tutDoneKeys);
        a("sisterSleepTrackedList", self.sisterSleepTrackedList);
        a("inventoryData", self.inventoryData);
        a.Property("KeyCount", self, &UserData::KeyCount, &UserData::SetKeyCount);
    }

private:
    int keyCount_ = 0;
};

}  // namespace game
