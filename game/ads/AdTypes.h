// The ad kinds and load states the ad code reports, and the game's placement names.
#pragma once

#include "game/packages/analytics/AnalyticsTypes.h"

namespace game {

// The analytics package's kinds: the ad code reports in them.
using vantor::analytics::AdsStatus;
using vantor::analytics::AdsType;

// The placements the game names; a placement is a plain string.
struct AdPlacement {
    static constexpr const char* Pose = "Pose";
    static constexpr const char* LivestreamMomClothes = "LiveStream_Mom_Clothes";
    static constexpr const char* BabyClothes = "Baby_Clothes";
    static constexpr const char* SisterClothes = "Sister_Clothes";
    static constexpr const char* HusbandClothes = "Husband_Clothes";
    static constexpr const char* PetClothes = "Pet_Clothes";
    static constexpr const char* BreakAdsReward = "BreakAdsReward";
    static constexpr const char* UnlockPet = "UnlockPet";
    static constexpr const char* RechargeEnergy = "RechargeEnergy";
    static constexpr const char* BreakAds = "BreakAds";
    static constexpr const char* QuestDone = "QuestDone";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* AfterRewardUI = "AfterRewardUI";
    static constexpr const char* ChangeClothes = "ChangeClothes";
    static constexpr const char* ShoppingOnline = "ShoppingOnline";
    static constexpr const char* SkipLivestream = "SkipLivestream";
    static constexpr const char* TvUI = "TvUI";
    // The chest room's three keys again.
    static constexpr const char* ChestRoomKeys = "ChestRoomKeys";
    // The reward popups' rewarded buttons.
    static constexpr const char* SkipDailyRewardDay = "SkipDailyRewardDay";
    static constexpr const char* SpinLuckyWheelAds = "SpinLuckyWheelAds";
    static constexpr const char* ClaimOnlineGiftAds = "ClaimOnlineGiftAds";
    static constexpr const char* ClaimOfflineRewardAds = "ClaimOfflineRewardAds";
    static constexpr const char* UpRankToNextTier = "UpRankToNextTier";
};

}  // namespace game
