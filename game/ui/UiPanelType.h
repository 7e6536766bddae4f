/*
 * Numbers the panels and gives the numbers their names through LUMORA_ENUM. The enum and the
 * macro's list hold the same names in the same order, so a new panel has to be added to both.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

// Panel ids; the word in a name decides the panel's layer.
enum class UiPanelType : int {
    // The id UIPanel::GetId returns unless a panel class overrides it.
    None = 0,
    // The values are written out, so adding or moving an entry leaves the other ids as they were.
    // Because the name decides the layer, renaming an entry can move its panel to another one.
    MainScreen = 1,
    PopupSetting = 2,
    PopupRate = 3,
    PopupTutorial = 4,
    PopupNoInternet = 5,
    PopupNotification = 6,
    PlayScreen = 7,
    DemoPopup = 8,
    DemoBottomPopup = 9,
    DemoSidePopup = 10,
    ScreenDemoShop = 11,
    PopupOnlineReward = 12,
    PopupLuckyWheel = 13,
    PopupOfflineReward = 14,
    PopupChestRoom = 15,
    PopupDailyReward = 16,
    PopupLeaderboard = 17,
    PopupConsent = 18,
    PopupInterAdsNotif = 19,
    PopupOnlineShopping = 20,
    ScreenLevelComplete = 21,
    PopupChangeClothes = 22,
    PopupTelevision = 23,
    PopupLivestream = 24,
    PopupTeaching = 25,
    PopupBreakAds = 26,
    PopupQuestStepReward = 27,
    PopupFadeTransition = 28,
    PopupQuestComplete = 29,
    PopupBabyGrow = 30,
    PopupChooseRole = 31,
    PopupUnlockPet = 32,
    PopupTeaBreak = 33,
    PopupDartGame = 34,
    PopupEnergyCooldown = 35,
    // The highest id; the values run from 0 to 36 without a gap.
    SdkPlaceHolder = 36,
};
LUMORA_ENUM(UiPanelType, None, MainScreen, PopupSetting, PopupRate, PopupTutorial, PopupNoInternet,
            PopupNotification, PlayScreen, DemoPopup, DemoBottomPopup, DemoSidePopup,
            ScreenDemoShop, PopupOnlineReward, PopupLuckyWheel, PopupOfflineReward, PopupChestRoom,
            PopupDailyReward, PopupLeaderboard, PopupConsent, PopupInterAdsNotif,
            PopupOnlineShopping, ScreenLevelComplete, PopupChangeClothes, PopupTelevision,
            PopupLivestream, PopupTeaching, PopupBreakAds, PopupQuestStepReward,
            PopupFadeTransition, PopupQuestComplete, PopupBabyGrow, PopupChooseRole, PopupUnlockPet,
            PopupTeaBreak, PopupDartGame, PopupEnergyCooldown, SdkPlaceHolder)

}  // namespace game
