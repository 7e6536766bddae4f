// The package's event names.
#pragma once

#include <optional>
#include <string>

#include "game/packages/analytics/AnalyticsTypes.h"

namespace vantor::analytics {

// These names are the contract with whoever reads the events, so changing a literal splits its
// history in two. CloudService lower-cases names on the way out, so capitals here would be lost
// there.
struct EventName {
    static constexpr const char* EarnCurrency = "vantor_earn_currency";
    static constexpr const char* SpendCurrency = "vantor_spend_currency";
    static constexpr const char* AdButtonClicked = "vantor_ad_button_clicked";
    // CloudService sends this for AdsActionType::Completed, with the ad's value and duration.
    static constexpr const char* AdHidden = "vantor_ad_hidden";
    static constexpr const char* AdDisplayed = "vantor_ad_displayed";
    static constexpr const char* AdRewardReceived = "vantor_ad_reward_received";
    static constexpr const char* TutorialComplete = "vantor_tutorial_complete";
    static constexpr const char* TutorialStart = "vantor_tutorial_start";
    static constexpr const char* LevelStart = "vantor_level_start";
    static constexpr const char* LevelWin = "vantor_level_win";
    // In CloudService this covers a quit level as well as a lost one.
    static constexpr const char* LevelLose = "vantor_level_lose";
    // Goes out as a custom event through LevelHelper, not through a progress record.
    static constexpr const char* FirstWinRate = "vantor_first_winrate";
    static constexpr const char* SessionStart = "vantor_session_start";
    static constexpr const char* VantorId = "vantor_id";

    // The currency event of a flow; none for Unknown (an argument out of range).
    static std::optional<std::string> GetCurrencyEventName(FlowType flow);
};

}  // namespace vantor::analytics
