// The player's progress: money, stars, sessions, claims, tutorials, garden and inventory.
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "game/data/InventoryData.h"
#include "game/data/LevelWinRateData.h"
#include "game/data/PlantAreaData.h"
#include "game/data/PlantAreaType.h"
#include "game/data/PlantStockData.h"
#include "game/data/SerializedDictionary.h"
#include "game/data/SkinType.h"

namespace game {

// One value type that owns its nested records outright, so copying it copies the whole progress.
// The member initialisers describe a new player, and Reflect names what is stored; a new saved
// member needs both a field and a line there.
struct UserData {
    // Upper bound that SetKeyCount enforces for direct calls and for values set through the
    // reflected property.
    static constexpr int MaxKeyCount = 3;

    // Starts at the construction time, so a new record shows no time away.
    engine::DateTime lastTimeLogOut = engine::DateTime::Now();
    // Keyed by level number; entries appear on first request, so a level without one has not been
    // asked for yet.
    SerializedDictionary<int, LevelWinRateData> levelWinRateDataMap;
    int money = 0;
    int score = 0;
    std::string name = "Player";
    int luckyWheelProgress = 0;
    bool isConsentUpdated = false;
    // The answer the player gave when asked for consent (meaningful once isConsentUpdated).
    bool consentAgreed = false;
    engine::DateTime firstTimePlaying = engine::DateTime::Now();
    // The earliest date means no free spin has been taken yet.
    engine::DateTime lastFreeSpinTime = engine::DateTime::MinValue();
    int dailyRewardClaimedCount = 0;
    // Like the free spin, starts at the earliest date to mean never claimed.
    engine::DateTime lastDailyRewardClaimTime = engine::DateTime::MinValue();
    // The ids that IsTutComplete searches; tutDoneKeys is a separate list it does not consult.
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
    // Slot to whether its tab was viewed; VerifyData supplies the missing slots as false.
    SerializedDictionary<SkinType, bool> skinTabViewMap;
    std::vector<std::string> completeQuestSteps;
    SerializedDictionary<PlantAreaType, PlantAreaData> plantAreaMap;
    PlantStockData plantStockData;
    std::vector<std::string> tutDoneKeys;
    std::vector<int> sisterSleepTrackedList;
    // Has its own VerifyData, which this record's VerifyData runs first.
    InventoryData inventoryData;

    // Chest keys held, always within 0..MaxKeyCount.
    int KeyCount() const { return keyCount_; }
    // Clamps instead of failing, so a caller adding a key at the limit gets no sign that the count
    // stayed the same.
    void SetKeyCount(int value);

    // The level's record, created empty when missing.
    LevelWinRateData& GetLevelWinRateData(int level);
    // A linear search of the tracked ids; an unknown id gives false.
    bool IsTutComplete(const std::string& id) const;

    // Adds every skin slot missing from `skinTabViewMap`, not yet viewed.
    void VerifyData();

    // The quoted names are the keys of the stored record, so they must stay the same even if a
    // member is renamed in code.
    void Reflect(engine::Fields& f) {
        f("lastTimeLogOut", lastTimeLogOut);
        f("levelWinRateDataMap", levelWinRateDataMap);
        f("money", money);
        f("score", score);
        f("name", name);
        f("luckyWheelProgress", luckyWheelProgress);
        f("isConsentUpdated", isConsentUpdated);
        f("consentAgreed", consentAgreed);
        f("firstTimePlaying", firstTimePlaying);
        f("lastFreeSpinTime", lastFreeSpinTime);
        f("dailyRewardClaimedCount", dailyRewardClaimedCount);
        f("lastDailyRewardClaimTime", lastDailyRewardClaimTime);
        f("trackedTutFunnelIds", trackedTutFunnelIds);
        f("showedChooseRoleLevels", showedChooseRoleLevels);
        f("rated", rated);
        f("totalScoreOffset", totalScoreOffset);
        f("sessionPlayed", sessionPlayed);
        f("controlTutFinished", controlTutFinished);
        f("guideTutFinished", guideTutFinished);
        f("babyPlace", babyPlace);
        f("progressCollectible", progressCollectible);
        f("claimRewardFirstQuest", claimRewardFirstQuest);
        f("claimRewardSecondQuest", claimRewardSecondQuest);
        f("skinTabViewMap", skinTabViewMap);
        f("completeQuestSteps", completeQuestSteps);
        f("plantAreaMap", plantAreaMap);
        f("plantStockData", plantStockData);
        f("tutDoneKeys", tutDoneKeys);
        f("sisterSleepTrackedList", sisterSleepTrackedList);
        f("inventoryData", inventoryData);
        // Goes through the getter and setter because the field is private and bounded: a stored 7
        // comes in as 3.
        f.Property(
            "KeyCount", [this] { return KeyCount(); }, [this](int value) { SetKeyCount(value); });
    }

private:
    // Private so that SetKeyCount stays the only way to change it from outside and the range
    // holds.
    int keyCount_ = 0;
};

}  // namespace game
