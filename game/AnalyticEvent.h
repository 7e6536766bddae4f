// The names of the game's own analytics events.
#pragma once

namespace game {

// Keeps the event names that AnalyticManager's tracking methods draw on in one place. The strings
// are what gets reported, and they don't always mirror the identifiers: BreakAdsReward sends
// "Break_Ads_Reward_Item". Renaming an identifier changes no report; editing a string starts a
// different event.
struct AnalyticEvent {
    static constexpr const char* SelectContent = "select_content";
    static constexpr const char* BreakAdsShow = "Break_Ads_Show";
    static constexpr const char* BreakAdsInter = "Break_Ads_Inter";
    static constexpr const char* BreakAdsReward = "Break_Ads_Reward_Item";
    static constexpr const char* BreakAdsInterComeback = "Comeback_After_BreakAds_Inter";
    static constexpr const char* BreakAdsRewardComeback = "Comeback_After_BreakAds_Reward";
    static constexpr const char* switchRoleShow = "Switch_Role_Show";
    static constexpr const char* switchRoleNoThanks = "Switch_Role_No_Thanks";
    static constexpr const char* switchRoleSwitched = "Switch_Role_Switched";
    static constexpr const char* CompleteQuest = "complete_quest";
    static constexpr const char* CompleteStep = "complete_step";
};

}  // namespace game
